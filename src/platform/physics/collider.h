#pragma once

// Colliders give nodes a shape for rays, contacts and navigation. Nothing bounces; docs/battlefield.md has the fields.
//
// Rays choose colliders by their node's layer. Contacts go by name instead: a collider may belong to one "group", and
// lists the groups it "senses". One that senses something is a trigger volume: the components of its node get
// onTriggerEnter and onTriggerExit for each member of those groups. Sensing is one-way, and pairs that nobody asked
// for cost nothing:
//
//     "trigger_main_zone": { "CapsuleCollider": { "radius": 0.5, "height": 2, "group": "body" } },
//     "trigger_see_zone":  { "SphereCollider":  { "radius": 6, "senses": ["body"] } }

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/solid.h"
#include "platform/scene/component.h"

namespace platform {

/// A sphere or a capsule in its node's space, as a collider of that kind hands it to contacts, which then need not
/// build its solid.
struct RoundShape {
    Vec3 from, to;
    float radius = 0;
    bool isBall = false;  ///< A ball grows with the node's largest scale, a capsule with the larger of x and z.

    Capsule placed(const Mat4& toWorld) const;
};

class Collider : public Component {
public:
    /// The shape in world space, as the node stands now.
    const Solid& solid() const;

    void configure(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

protected:
    virtual void addShape(Solid& solid, const Mat4& toWorld) const = 0;
    virtual std::optional<RoundShape> roundShape() const { return std::nullopt; }
    void reshape();

private:
    friend class Physics;

    struct Contact {
        std::uint64_t serial;
        Handle<Collider> collider;
    };

    std::string group_;
    std::vector<std::string> senses_;

    /// Rises each time any collider is switched on, and so orders contacts; 0 while switched off.
    std::uint64_t serial_ = 0;
    std::size_t groupIndex_ = 0;

    mutable Solid solid_;
    mutable Mat4 shapedAt_{1};
    mutable bool isShaped_ = false;
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

    void configure(Fields& fields) override;

private:
    void addShape(Solid& solid, const Mat4& toWorld) const override;
    std::optional<RoundShape> roundShape() const override;

    Vec3 center_{0};
    float radius_ = 0.5f;
};

/// Stands along the node's y axis; its height includes both caps.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }

    void configure(Fields& fields) override;

private:
    void addShape(Solid& solid, const Mat4& toWorld) const override;
    std::optional<RoundShape> roundShape() const override;

    Vec3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2;
};

class BoxCollider : public Collider {
public:
    void configure(Fields& fields) override;

private:
    void addShape(Solid& solid, const Mat4& toWorld) const override;

    Vec3 center_{0};
    Vec3 size_{1};
};

/// Land as outlines on the ground plan, each filled and standing on the level "bottom". An outline whose corners
/// differ in height is a slope. The node may be moved, scaled and turned about y.
class TerrainCollider : public Collider {
public:
    void configure(Fields& fields) override;

private:
    void addShape(Solid& solid, const Mat4& toWorld) const override;

    /// In the node's space, each clockwise seen from above.
    std::vector<std::vector<Vec3>> outlines_;
    float bottom_ = -1;
};

}  // namespace platform
