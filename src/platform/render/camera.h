#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

struct View;

/// An orthographic camera that looks along its node's forward and fills the screen.
class Camera : public Component {
public:
    /// Half the height of the picture, in units of the world.
    float size = 21;
    /// The picture grows until at least this much width is in it, whatever shape the window is given.
    float minWidth = 0;
    /// What is drawn lies between these distances before the camera. The near one may be behind it.
    float nearPlane = -30;
    float farPlane = 300;

    /// Pixels from the bottom left, and the distance before the camera.
    Vec3 worldToScreen(Vec3 point) const;
    /// The ray through a pixel. It starts at the near plane, so it meets everything that the pixel shows.
    Ray screenToRay(Vec2 pixel) const;
    View view() const;

    void configure(Fields& fields) override;
    std::span<float> animatable(std::string_view property) override;
    void onEnable() override;
    void onDisable() override;

private:
    Vec2 halfSize() const;
};

}  // namespace platform
