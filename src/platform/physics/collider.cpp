/*
 * Turns the shape a collider reads from its fields into world-space geometry. `solid()` has the
 * concrete type's `addShape` build it, and keeps the result until the node's world matrix changes
 * or `reshape` drops it. Spheres and capsules build their solid from the same `roundShape` that
 * contacts take directly, so both agree on their size. Enabling enters a collider in `Physics`,
 * disabling takes it out again.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/physics/outline.h"
#include "platform/physics/physics.h"
#include "platform/scene/fields.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

Vec3 placed(const Mat4& toWorld, const Vec3& point) {
    return Vec3(toWorld * Vec4(point, 1));
}

// A matrix column is where the node's unit axis lands, so its length is the scale along that axis
// however the node is turned.
float scaleAlong(const Mat4& toWorld, int axis) {
    return glm::length(Vec3(toWorld[axis]));
}

/// A corner is [x, z] at the piece's height, or [x, y, z].
std::vector<Vec3> readOutline(const Json& piece) {
    Fields fields(piece);
    float height = 0;
    std::vector<std::vector<float>> corners;
    fields.read("height", height);
    fields.read("outline", corners);
    fields.rejectUnread();

    std::vector<Vec3> outline;
    for (const auto& corner : corners) {
        if (corner.size() != 2 && corner.size() != 3) fields.reject("outline", "needs corners [x, z] or [x, y, z]");
        outline.emplace_back(corner.front(), corner.size() == 3 ? corner[1] : height, corner.back());
    }
    outline = clockwiseOutline(outline);
    // The triangles are thrown away; filling serves here only to test the outline.
    if (fillOutline(outline).empty()) fields.reject("outline", "crosses itself or encloses nothing");
    return outline;
}

}  // namespace

// With radius 0.5 on a node scaled by (1, 3, 2), a ball's radius becomes 1.5 and a capsule's 1.
// The y scale of an upright capsule only moves its ends apart.
Capsule RoundShape::placed(const Mat4& toWorld) const {
    const float scale = isBall ? std::max({scaleAlong(toWorld, 0), scaleAlong(toWorld, 1), scaleAlong(toWorld, 2)})
                               : std::max(scaleAlong(toWorld, 0), scaleAlong(toWorld, 2));
    // The qualifier is needed because the member `placed` hides the free function.
    return {platform::placed(toWorld, from), platform::placed(toWorld, to), radius * scale};
}

const Solid& Collider::solid() const {
    const Mat4& toWorld = node().worldMatrix();
    if (!isShaped_ || toWorld != shapedAt_) {
        solid_.clear();
        addShape(solid_, toWorld);
        shapedAt_ = toWorld;
        isShaped_ = true;
    }
    return solid_;
}

void Collider::configure(Fields& fields) {
    fields.read("group", group_);
    fields.read("senses", senses_);
}

void Collider::onEnable() {
    physics().add(*this);
}

void Collider::onDisable() {
    physics().remove(*this);
}

// The solid is rebuilt when next asked for. `Physics` holds its own copy of the round shape and
// must be told, but only while the collider is entered there, which a serial other than 0 shows.
void Collider::reshape() {
    isShaped_ = false;
    if (serial_ != 0) physics().reshape(*this);
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    reshape();
}

void SphereCollider::configure(Fields& fields) {
    Collider::configure(fields);
    fields.read("center", center_);
    fields.read("radius", radius_);
}

void SphereCollider::addShape(Solid& solid, const Mat4& toWorld) const {
    const Capsule ball = roundShape()->placed(toWorld);
    solid.addCapsule(ball.from, ball.to, ball.radius);
}

std::optional<RoundShape> SphereCollider::roundShape() const {
    return RoundShape{center_, center_, radius_, true};
}

void CapsuleCollider::configure(Fields& fields) {
    Collider::configure(fields);
    fields.read("center", center_);
    fields.read("radius", radius_);
    fields.read("height", height_);
}

void CapsuleCollider::addShape(Solid& solid, const Mat4& toWorld) const {
    const Capsule capsule = roundShape()->placed(toWorld);
    solid.addCapsule(capsule.from, capsule.to, capsule.radius);
}

std::optional<RoundShape> CapsuleCollider::roundShape() const {
    // Height 2 and radius 0.5 put the ends 0.5 from the centre. A height below twice the radius
    // gives 0, which leaves a sphere of that radius.
    const Vec3 toCap = kUp * std::max(0.f, height_ / 2 - radius_);
    return RoundShape{center_ - toCap, center_ + toCap, radius_, false};
}

void BoxCollider::configure(Fields& fields) {
    Collider::configure(fields);
    fields.read("center", center_);
    fields.read("size", size_);
}

void BoxCollider::addShape(Solid& solid, const Mat4& toWorld) const {
    // The column carries the node's turn and scale: size 2 at scale 3 puts the face 3 from the
    // centre.
    const auto toFace = [&](int axis) { return Vec3(toWorld[axis]) * (size_[axis] / 2); };
    solid.addBox(placed(toWorld, center_), toFace(0), toFace(1), toFace(2));
}

void TerrainCollider::configure(Fields& fields) {
    Collider::configure(fields);
    fields.read("bottom", bottom_);
    for (const auto& [name, piece] : fields.take("pieces").members()) {
        try {
            if (!piece.isNull()) outlines_.push_back(readOutline(piece));
        } catch (const Error& error) {
            throw Error("piece \"{}\": {}", name, error.what());
        }
    }
    if (outlines_.empty()) fields.reject("pieces", "must name at least one piece");
}

void TerrainCollider::addShape(Solid& solid, const Mat4& toWorld) const {
    // Each outline is copied, because its corners are overwritten with world positions while
    // `outlines_` must stay in the node's space for the next rebuild.
    for (std::vector<Vec3> outline : outlines_) {
        for (Vec3& corner : outline) corner = placed(toWorld, corner);
        solid.addPrism(outline, placed(toWorld, kUp * bottom_).y);
    }
}

}  // namespace platform
