// duskwend-room: the game without window or sound, as the judge of one online match. The master server starts it.

#include <random>

#include "apps/component_types.h"
#include "battle/net/game_server_controller.h"
#include "platform/animation/animator.h"
#include "platform/core/error.h"
#include "platform/core/settings.h"
#include "platform/net/network.h"
#include "platform/services/device.h"
#include "platform/time/frame_pacer.h"
#include "shell/main.h"

namespace duskwend {
namespace {

/// The room has no picture to keep smooth. Waking half as often, each frame runs the two fixed steps it owes, so troops
/// still think and meet sixty times a second; what is halved is the cost of waking up, reading the network and walking
/// the frame's rounds. Walking and animation take steps of a thirtieth, and a hit lands within that of its moment.
constexpr double k_RoomFramesPerSecond = 30;

int runRoom(std::vector<std::string> commandLine) {
    // Whoever runs it by hand wants to hear this before any word about missing settings.
    if (commandLine.size() <= 2) throw platform::Error(cNetworkGameServerController::k_Usage);

    platform::World room(std::random_device{}());
    registerComponentTypes(room.componentTypes());
    room.provide<platform::Settings>(std::make_shared<platform::Settings>(platform::Settings::load()));
    room.provide<platform::Device>(std::make_shared<platform::Device>(std::move(commandLine)));
    room.service<platform::AnimationSystem>().setPosing(false);
    room.loadSceneNow("start");
    cMain::Instance()->f_Public_SelectServerRole();

    // The master server is waiting for the port, so the start-up takes its steps without a pause.
    while (!room.hasQuit() && cMain::Instance()->m_DetailState != cMain::DETAIL_STATE::IN_SCENE) room.step(0);
    // Between frames the room reads what arrives rather than sleep, so that no flood fills its socket and pushes the
    // players' datagrams out.
    platform::net::Network& network = room.service<platform::net::Network>();
    const auto readUntilDue = [&](platform::FramePacer::RealClock::time_point due) { network.waitUntil(due); };
    for (platform::FramePacer pacer(k_RoomFramesPerSecond); !room.hasQuit();)
        room.step(pacer.waitForFrame(readUntilDue));
    return room.exitCode();
}

}  // namespace
}  // namespace duskwend

int main(int argc, char** argv) {
    try {
        return duskwend::runRoom({argv, argv + argc});
    } catch (const std::exception& failure) {
        platform::log::error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
