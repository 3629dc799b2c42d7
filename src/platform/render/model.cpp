#include "platform/render/model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/assets/named_file.h"
#include "platform/core/error.h"
#include "platform/render/draw_list.h"
#include "platform/scene/fields.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr float kFlashSeconds = 0.22f;
/// How far a fully opaque flash squashes the model.
constexpr float kFlinch = 0.25f;
/// How far a clip may carry a model beyond the room it takes at rest, as a multiple of that room.
constexpr float kReach = 1.5f;
/// Shown any larger, the shapes made for a battle would show their corners.
constexpr float kClosePixelsPerUnit = 44;
/// Shown no larger, as in a battle on a small screen, shapes with fewer sides look just as round.
constexpr float kSmallPixelsPerUnit = 24;
/// For a model that shows its side: how much of that colour and how much wider its outline is, and its shadow's
/// opacity.
constexpr float kSideOutlineBrightness = 0.36f;
constexpr float kSideOutlineWidth = 1.15f;
constexpr float kSideShadowOpacity = 0.6f;

}  // namespace

void Model::setModel(std::string name) {
    requireFile(world().assets(), "models", name);
    name_ = std::move(name);
    mesh_.reset();
}

void Model::flash(const Color& colour) {
    flash_ = colour;
    flashedAt_ = world().clock().now();
}

void Model::loadMesh(const View& view) {
    Assets& assets = world().assets();
    const float pixelsPerUnit =
        world().screenSize().y / view.halfSize.y / 2 * glm::length(Vec3(node().worldMatrix()[1]));
    if (pixelsPerUnit <= kSmallPixelsPerUnit) {
        mesh_ = assets.load<SmallMesh>(name_);
        return;
    }
    mesh_ = assets.load<Mesh>(name_);
    if (!mesh_->scenery && pixelsPerUnit > kClosePixelsPerUnit) mesh_ = assets.load<CloseMesh>(name_);
}

void Model::collect(DrawList& list) {
    const Color shown = shownTint();
    if (name_.empty() || shown.a <= 0) return;
    if (!mesh_) loadMesh(list.view);

    const Mat4& toWorld = node().worldMatrix();
    const std::size_t root = list.joints.size();
    const Color flash = flash_ * Color(1, 1, 1, std::max(0.0f, 1 - (list.time - flashedAt_) / kFlashSeconds));
    const Vec3 flinch = 1.0f + Vec3(0.5f, -1, 0.5f) * flash.a * kFlinch;
    pose_.apply(*mesh_, glm::scale(toWorld, flinch), list.joints);
    const Vec3 side = material().side;
    if (mesh_->shadowRadii.x > 0) {
        const Color shade = showsSide ? Color(side * side, kSideShadowOpacity) : kShadowColour;
        list.addShadow(toWorld, mesh_->shadowRadii, shade * Color(1, 1, 1, shown.a), inTheAir);
    }

    const float radius = glm::length(Vec3(toWorld * Vec4(mesh_->bounds.size(), 0))) / 2 * kReach;
    if (!mesh_->scenery && !list.view.sees(list.joints[root] * Vec4(mesh_->bounds.centre(), 1), radius)) return;
    ModelDraw draw{mesh_, root, side, shown, flash, mesh_->outlineWidth};
    if (showsSide) {
        draw.outlineWidth *= kSideOutlineWidth;
        draw.outlineColour = Color(side * side * kSideOutlineBrightness, 1);
    }
    list.models.push_back(std::move(draw));
}

void Model::configure(Fields& fields) {
    Renderer::configure(fields);
    if (std::string name; fields.read("model", name)) setModel(std::move(name));
    fields.read("inTheAir", inTheAir);
    fields.read("showsSide", showsSide);
}

std::span<float> Model::animatable(std::string_view property) {
    const std::span<float> common = Renderer::animatable(property);
    return common.empty() ? pose_.numbers(property) : common;
}

}  // namespace platform
