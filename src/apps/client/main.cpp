// duskwend: the game, in a window.

#include <cstdio>
#include <random>

#include "apps/client/start_up.h"
#include "platform/core/log.h"
#include "platform/core/settings.h"
#include "platform/device/device.h"
#include "platform/device/loudspeaker.h"
#include "platform/scene/world.h"
#include "platform/time/frame_pacer.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr double kFramesPerSecond = 60;

int play(const duskwend::ClientOptions& options) {
    auto settings = std::make_shared<platform::Settings>(platform::Settings::load(options.settingsFile));
    platform::device::Device window({.width = options.width, .height = options.height});
    // The window is declared before the world and the loudspeaker after it. Locals are destroyed
    // in reverse, so the loudspeaker goes first, then the world it was given, and the window last.
    platform::World world(std::random_device{}());
    // startClient needs the Settings in the world already, so this comes before it. The local
    // pointer is empty after the move.
    world.provide<platform::Settings>(std::move(settings));
    world.clock().followSystemClock();
    const platform::device::Loudspeaker loudspeaker(world);
    duskwend::startClient(world, options);

    std::string shownScene;
    for (platform::FramePacer pacer(kFramesPerSecond); !world.hasQuit();) {
        const double seconds = pacer.waitForFrame();
        window.pump(world);
        world.step(seconds);
        window.draw(world);
        // Checked after the draw, so the line is logged once a frame of that scene has been drawn,
        // and again only when the name changes.
        if (shownScene != world.sceneName()) {
            shownScene = world.sceneName();
            platform::log::info("Scene {} is on the screen", shownScene);
        }
    }
    return world.exitCode();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = duskwend::ClientOptions::parse({argv, argv + argc});
        // No options means a bad command line: usage and exit code 2, while a thrown exception
        // ends in 1.
        if (options) return play(*options);
        std::fprintf(stderr, "%s\n", duskwend::ClientOptions::kUsage);
        return kExitUsage;
    } catch (const std::exception& failure) {
        platform::log::error("{}", failure.what());
        return kExitFailure;
    }
}
