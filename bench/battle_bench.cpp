// What a battle's frames cost, with and without drawing them, and where they could stall.

#include <unistd.h>

#include <map>

#include "budget.h"
#include "endless_fight.h"
#include "meters.h"
#include "platform/audio/mixer.h"
#include "platform/device/device.h"
#include "support/journey.h"
#include "support/local_master.h"

namespace duskwend::bench {
namespace {

constexpr int kMaps = 3;
constexpr int kArmySizes[] = {10, 40, 100, 200};
constexpr int kUsualArmy = 40;
/// Long enough for the two armies to meet.
constexpr int kApproachFrames = 240;

/// The mean time of so many frames, each of which ends with `draw`.
double timeFrames(EndlessFight& fight, int frames, void (*draw)(platform::World&) = nullptr) {
    double total = 0;
    for (int frame = 0; frame < frames; ++frame) {
        fight.reinforce();
        // Reinforcing stays outside the clock, so that healing the trader and spawning
        // replacements do not count towards the cost of a frame.
        total += milliseconds([&] {
            fight.battle().step();
            if (draw) draw(fight.battle());
        });
    }
    return total / frames;
}

// The processor time can exceed the elapsed time when several threads work at once. The text in
// `edges` is a literal, so nobody has to free it.
struct DrawnFrame {
    double milliseconds;
    /// Over all threads.
    double processorMilliseconds;
    const char* edges;
};

// The armies approach undrawn, then ten drawn frames keep the cost of drawing for the first time
// out of the 240 that are measured.
DrawnFrame drawFight(int troops, int map) {
    constexpr int kWarmUpFrames = 10;
    constexpr int kFrames = 240;
    EndlessFight fight(troops, map);
    timeFrames(fight, kApproachFrames);
    timeFrames(fight, kWarmUpFrames, show);
    // Unlike the clock in timeFrames, this counts the whole process, reinforcing included. A rise
    // of 2.4 s over the 240 frames gives 2.4 * 1000 / 240 = 10 ms a frame.
    const double before = processorSeconds(getpid());
    const double time = timeFrames(fight, kFrames, show);
    return {time, (processorSeconds(getpid()) - before) * 1000 / kFrames,
            offscreenDevice().smoothsEdges() ? "smooth edges" : "edges left hard"};
}

MEASUREMENT(HeadlessBattle) {
    // Armies of 10 and 100 have no limit here, so they are only reported. Asking `contains` first
    // keeps `at` from throwing for them.
    const std::map<int, double> budgets{{40, 0.5}, {200, 4}};
    for (const int troops : kArmySizes) {
        EndlessFight fight(troops, 1);
        timeFrames(fight, kApproachFrames);
        const std::string what = fmt::format("A frame with {} fighting troops", troops);
        const double time = timeFrames(fight, 600);
        budgets.contains(troops) ? reportAtMost(what, time, budgets.at(troops), "ms") : report(what, time, "ms");
    }
}

MEASUREMENT(DrawnBattle) {
    for (int map = 1; map <= kMaps; ++map) {
        const DrawnFrame frame = drawFight(kUsualArmy, map);
        // A mean of 12.5 ms gives 1000 / 12.5 = 80 frames/s. The limit of 60 leaves about 16.7 ms
        // for a frame.
        reportAtLeast(fmt::format("Map {} at 540x960 with {} troops, {}", map, kUsualArmy, frame.edges),
                      1000 / frame.milliseconds, 60, "frames/s");
    }
}

MEASUREMENT(DrawnCrowds) {
    for (const int troops : kArmySizes) {
        const DrawnFrame frame = drawFight(troops, 1);
        report(fmt::format("A frame with {} fighting troops, {}", troops, frame.edges), frame.milliseconds, "ms");
        report("  its processor time, over all threads", frame.processorMilliseconds, "ms");
    }
}

/// Sounds are only synthesised in a world that can play them.
void addSound(TestBattle& battle) {
    battle.provide<platform::Mixer>(std::make_shared<platform::Mixer>(platform::kSampleRate));
}

/// Leaves the window as a player's is before their first battle.
void warmUpWindow() {
    // Declared before the player who is made from it, so that it is destroyed after them.
    const LocalMaster master;
    Journey player(master);
    watchTitleScreen(player);
}

MEASUREMENT(MapLoad) {
    warmUpWindow();
    for (int map = 1; map <= kMaps; ++map) {
        TestBattle battle;
        addSound(battle);
        // The world and its mixer are made before the clock starts, and anew for each map, so that
        // no map is started in the world of the one before.
        const double time = milliseconds([&] {
            battle.start({.map = map});
            show(battle);
        });
        reportAtMost(fmt::format("From a new world to map {} drawn, with its trader", map), time, 300, "ms");
    }
}

MEASUREMENT(FirstDrops) {
    constexpr int kFramesPerCard = 30;
    warmUpWindow();
    TestBattle battle;
    addSound(battle);
    battle.start({.map = 1});
    // Draws the map once here, or its first drawing would be charged to the first card.
    show(battle);

    std::vector<CARD_ID> cards;
    for (int i = 0; i < static_cast<int>(CHAR_CARD_ID::TOTAL); ++i) cards.emplace_back(static_cast<CHAR_CARD_ID>(i));
    for (int i = 0; i < static_cast<int>(SPELL_CARD_ID::TOTAL); ++i) cards.emplace_back(static_cast<SPELL_CARD_ID>(i));
    JOB_TYPE side = JOB_TYPE::PROTECTOR;
    std::vector<double> slowest;
    for (const CARD_ID card : cards) {
        side = f_OtherSide(side);
        slowest.push_back(0);
        for (int frame = 0; frame < kFramesPerCard; ++frame) {
            // Healing before every frame, outside the clock, keeps the damage of one card from
            // adding up with that of the next.
            battle.trader().f_Public_Common_Heal(battle.trader()._totalHP());
            const double time = milliseconds([&] {
                const Vec3 place = battle.trader().node().position() + Vec3(0, 0, 8);
                // The drop is timed together with the frame in which it happens. The 29 frames
                // after it catch work that the card only causes later.
                if (frame == 0) battle.screen().f_Public_Replay_Spawn(side, {card, 0}, place, true);
                battle.step();
                show(battle);
            });
            slowest.back() = std::max(slowest.back(), time);
        }
    }
    std::ranges::sort(slowest);
    // With an even number of cards this takes the upper of the two in the middle: of 40 sorted
    // values, index 20, which is the 21st.
    report("The slowest frame after a card's first drop (median card)", slowest[slowest.size() / 2], "ms");
    report("The slowest frame after a card's first drop (worst card)", slowest.back(), "ms");
}

}  // namespace
}  // namespace duskwend::bench
