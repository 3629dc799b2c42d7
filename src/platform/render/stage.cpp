/*
 * Builds one frame's draw list from the rosters of cameras, lights and renderers.
 */
#include "platform/render/stage.h"

#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace platform {

Camera* Stage::camera() {
    Camera* last = nullptr;
    cameras.forEach([&](Camera& camera) { last = &camera; });
    return last;
}

DrawList Stage::collect() {
    DrawList list;
    // Each light overwrites the one before, so the last in the roster wins.
    lightings.forEach([&](const Lighting& lighting) { list.light = lighting.light; });
    const Camera* viewer = camera();
    if (!viewer) return list;
    list.view = viewer->view();
    list.time = world().clock().now();
    renderers.forEach([&](Renderer& renderer) {
        // What a renderer added before it failed stays in this frame's list.
        if (!guarded(renderer, [&] { renderer.collect(list); })) renderer.setEnabled(false);
    });
    return list;
}

}  // namespace platform
