#pragma once

#include "platform/render/draw_list.h"
#include "platform/scene/roster.h"

namespace platform {

class Camera;
class Lighting;
class Renderer;

/// The world's live cameras, lights and renderers. Until a device asks for a frame, joining these rosters is all
/// that they cost, which is why the room can run the same templates as the client.
class Stage {
public:
    /// The camera that went live last; null when there is none.
    Camera* camera();

    /// What that camera sees; only the backdrop when there is none. A renderer that fails is reported and disabled.
    DrawList collect();

    Roster<Camera> cameras;
    Roster<Lighting> lightings;
    Roster<Renderer> renderers;

    /// Counts the effects that were started, so that no two look the same.
    std::uint32_t effectsStarted = 0;
};

}  // namespace platform
