#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/component.h"

namespace platform {

/// The light of a scene, on any of its nodes. A scene without one is lit like a clear noon.
class Lighting : public Component {
public:
    Light light;

    void configure(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace platform
