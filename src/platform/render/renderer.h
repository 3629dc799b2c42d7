#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace platform {

struct DrawList;

/// Anything that is seen in the 3D scene: a Model, a Decal or a ParticleSystem. It is drawn while it is live, so
/// `setEnabled` switches it on and off.
class Renderer : public Component {
public:
    /// Both multiply the material's tint, and both can be animated.
    Color tint{1};
    float opacity = 1;

    /// A plain one, without a name, until another is set.
    const Material& material() const;
    /// By its name in `materials/`; throws an Error when there is no such material.
    void setMaterial(const std::string& name);

    /// Adds what there is to see to the frame.
    virtual void collect(DrawList& list) = 0;

    void configure(Fields& fields) override;
    std::span<float> animatable(std::string_view property) override;
    void onEnable() override;
    void onDisable() override;

protected:
    Color shownTint() const { return material().tint * tint * Color(1, 1, 1, opacity); }

private:
    std::shared_ptr<const Material> material_;
};

}  // namespace platform
