/*
 * Draws a picture from a JSON description by turning it into a draw list for the window's scene
 * renderer. The view is read first, because the backdrop and the outline width are derived from
 * it; then come the models, each with its pose and material. The list is drawn into a target of
 * its own, read back, cleaned of premultiplied alpha, given round corners and halved. Fields that
 * nobody has read are rejected, both for the whole and for each model.
 */
#include "platform/device/portrait.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/assets/named_file.h"
#include "platform/device/scene_renderer.h"
#include "platform/device/window.h"
#include "platform/render/material.h"
#include "platform/render/part_reading.h"
#include "platform/render/portrait_file.h"
#include "platform/render/pose.h"
#include "platform/scene/world.h"

namespace platform::device {
namespace {

constexpr int kLargestSide = 2048;
constexpr int kRays = 14;

View readView(Fields& fields, const Vec2& size) {
    Vec3 target(0, 1, 0);
    float height = 3, pitch = 12, heading = 200;
    fields.read("look", target);
    fields.read("height", height);
    fields.read("pitch", pitch);
    fields.read("heading", heading);
    const Quat turn = fromEuler({pitch, heading, 0});
    // The height sets the scale and the width follows the picture's shape: 200 by 240 at a height
    // of 3 gives half sizes of 1.25 and 1.5.
    return {target, turn * kRight, turn * kUp, turn * kForward, size / size.y * height / 2.0f};
}

void addModel(DrawList& list, Assets& assets, const Json& values, float outlineWidth) {
    Fields fields(values);
    std::string name, materialName = "blue";
    fields.read("model", name);
    fields.read("material", materialName);
    Pose pose;
    for (const auto& [property, value] : fields.take("pose").members()) {
        const std::span<float> numbers = pose.numbers(property);
        Vec3 posed;
        // An empty span means that the pose has no such property.
        if (numbers.empty() || !decode(value, posed)) throw Error("cannot pose \"{}\" as {}", property, value.dump());
        // Copies only as many of the three decoded numbers as the property has room for.
        std::copy_n(&posed.x, numbers.size(), numbers.begin());
    }
    const Mat4 move = readMove(fields);
    // Has to follow readMove(), whose fields would otherwise count as unread.
    fields.rejectUnread();

    const auto mesh = assets.load<CloseMesh>(name);
    const auto material = assets.load<Material>(materialName);
    // The number of joints so far is noted before the pose is applied with the same list, so these
    // two steps must keep their order.
    list.models.push_back({mesh, list.joints.size(), material->side, material->tint, Color(0), outlineWidth});
    pose.apply(*mesh, move, list.joints);
}

/// A sunburst: `inner` in the middle, `outer` at the corners.
void addBackdrop(DrawList& list, const Color& inner, const Color& outer) {
    const View& view = list.view;
    // Half the diagonal, so that a circle of this radius passes through the corners of the view.
    const float reach = glm::length(view.halfSize);
    const FlatBatch::Frame frame{view.eye, view.right * reach, view.up * reach};
    const std::vector<Vec2> circle = circleOutline(kRays * 2);
    list.light.backdrop = outer;
    list.groundMarks.addFigure(frame, circle, {{0, inner}, {0.35f, inner}, {1, outer}});
    for (std::size_t i = 0; i < circle.size(); i += 2) {
        // The far edge of a ray is straight and cuts inside the circle, so the tips lie a tenth
        // further out to keep that edge beyond the corners.
        const auto tip = [&](const Vec2& point) { return view.eye + (frame.x * point.x + frame.y * point.y) * 1.1f; };
        // Starting and ending at the eye makes the quad a triangle. Stepping by two points leaves
        // a gap after each ray.
        list.groundMarks.addQuad({view.eye, tip(circle[i]), tip(circle[i + 1]), view.eye}, {1, 1, 1, 0.12f});
    }
}

/// Takes the alpha out of the colours again, and clears what lies outside the rounded corners.
void finish(Bitmap& picture, float cornerRadius) {
    const Vec2 half = Vec2(picture.width, picture.height) / 2.0f;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t* pixel = picture.at(x, y);
            // Zero alpha would divide by zero, and full alpha changes nothing. A channel of 64 at
            // alpha 128 becomes 64 * 255 / 128 = 127.
            for (int c = 0; c < 3 && pixel[3] > 0 && pixel[3] < 255; ++c)
                pixel[c] = std::min(pixel[c] * 255 / pixel[3], 255);
            // Both parts are positive only within a corner's square. In a 100 by 100 picture with
            // a radius of 10, the first pixel gives (9.5, 9.5), whose length of 13.4 clears it.
            // With a radius of zero no pixel qualifies.
            const Vec2 beyond = glm::abs(Vec2(x, y) + 0.5f - half) - half + cornerRadius;
            if (beyond.x > 0 && beyond.y > 0 && glm::length(beyond) > cornerRadius) pixel[3] = 0;
        }
    }
}

}  // namespace

Bitmap renderPortrait(const Json& description, int zoom) {
    Assets& assets = world().assets();
    const Json whole = completePortrait(assets, description);
    Fields fields(whole);
    Vec2 size(200, 240);
    float corners = 0, outlinePixels = 3;
    fields.read("size", size);
    fields.read("corners", corners);
    fields.read("outline", outlinePixels);
    // The limit holds for the size in the source, before `zoom` and the doubling below.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSide)
        fields.reject("size", "is out of range");

    DrawList list;
    list.view = readView(fields, size);
    list.light.toSun = {-0.5f, 0.6f, -0.62f};
    list.light.backdrop = Color(0);
    // A single colour serves as both the inner and the outer one. Without any, the backdrop stays
    // transparent.
    if (std::vector<Color> colours; fields.read("backdrop", colours) && !colours.empty()) {
        addBackdrop(list, colours.front(), colours.back());
    }
    // Converts pixels of the final picture into units of the scene: 3 pixels at a height of 3
    // units over 240 pixels make 0.0375.
    const float outlineWidth = outlinePixels * list.view.halfSize.y * 2 / size.y;
    for (const Json& model : fields.take("models").items()) addModel(list, assets, model, outlineWidth);
    fields.rejectUnread();

    // Drawn at twice the size and halved, for smooth edges.
    const gl::TargetGuard guard;
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    const int density = zoom * 2;
    const gl::RenderTarget target(static_cast<int>(size.x) * density, static_cast<int>(size.y) * density);
    target.bind();
    Window::currentSceneRenderer().draw(list);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    Bitmap picture = target.read();
    // The picture still has its full density here, so the radius is scaled to match.
    finish(picture, corners * static_cast<float>(density));
    return picture.halved();
}

}  // namespace platform::device
