#include "budget.h"
#include "platform/device/device.h"
#include "support/test_battle.h"

namespace duskwend::bench {
namespace {

constexpr int kTroopsPerSide = 20;
/// Long enough for the portraits to be drawn, the shaders compiled and the two armies to meet.
constexpr int kWarmUpFrames = 90;
constexpr int kMeasuredFrames = 120;

/// Whole frames of the client, stepped and drawn with the interface, while a mixed army fights around the trader.
double framesPerSecond(platform::device::Device& device, int map) {
    TestBattle battle;
    battle.start({.map = map});
    const Vec3 trader = battle.trader().node().position();
    for (int i = 0; i < kTroopsPerSide; ++i) {
        const auto card = static_cast<CHAR_CARD_ID>(i % static_cast<int>(CHAR_CARD_ID::TOTAL));
        const Vec3 place(i % 5 * 2.5f - 5, 0, i / 5 * 2);
        battle.spawn(JOB_TYPE::PROTECTOR, card, trader + place + Vec3(0, 0, -3));
        battle.spawn(JOB_TYPE::ATTACKER, card, trader + place + Vec3(0, 0, 10));
    }
    const auto play = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            device.pump(battle);
            battle.step();
            device.draw(battle);
        }
        // Waits for the rasteriser, which works behind the caller's back.
        device.snapshot(battle);
    };
    play(kWarmUpFrames);
    return kMeasuredFrames * 1000 / milliseconds([&] { play(kMeasuredFrames); });
}

MEASUREMENT(DrawnBattle) {
    platform::device::Device device({.offscreen = true});
    for (int map = 1; map <= 3; ++map) {
        reportAtLeast(fmt::format("Map {} drawn at 540x960 with 40 troops", map), framesPerSecond(device, map), 60, "frames/s");
    }
}

}  // namespace
}  // namespace duskwend::bench
