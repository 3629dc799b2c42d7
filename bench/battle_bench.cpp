#include "budget.h"
#include "support/test_battle.h"

namespace duskwend::bench {
namespace {

using enum CHAR_CARD_ID;

/// Every troop but those that summon, convert or split, so the count stays what was asked for.
constexpr std::array kArmy{C001_BIG_CROOD, C002_MONKEY, C003_GOLEM,    C004_CHUN_RIDER, C005_SPEAR_LADY,
                           C006_DODO,      C008_SOUSOU, C009_CHAMPION, C011_MUMMY,      C014_KONDRILL, C012_CONCACON, C013_CAPTAIN_TURTLE, C016_EWE, C017_POC_POM, C018_DADA_OH};
constexpr int kRankWidth = 10;
constexpr int kWarmUpFrames = 240;
constexpr int kMeasuredFrames = 600;

/// Two armies around the trader. The trader is healed and the fallen are replaced between frames, so the fight goes on.
class EndlessFight {
public:
    explicit EndlessFight(int troops) : perSide_(troops / 2) { battle_.start({.map = 1}); }

    double millisecondsPerFrame() {
        for (int frame = 0; frame < kWarmUpFrames; ++frame) timeFrame();
        double total = 0;
        for (int frame = 0; frame < kMeasuredFrames; ++frame) total += timeFrame();
        return total / kMeasuredFrames;
    }

private:
    double timeFrame() {
        battle_.trader().f_Public_Common_Heal(battle_.trader()._totalHP());
        for (const JOB_TYPE side : {JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER}) keepUp(side);
        return milliseconds([&] { battle_.step(); });
    }

    void keepUp(JOB_TYPE side) {
        const std::vector<NodeRef>& army = battle_.screen().f_Public_GameObject_GetSideList(side);
        for (int place = static_cast<int>(army.size()); place < perSide_; ++place) {
            const float depth = static_cast<float>(place / kRankWidth) * 1.2f;
            const Vec3 offset(place % kRankWidth - 4.5f, 0, side == JOB_TYPE::ATTACKER ? 8 + depth * 0.5f : 6 - depth);
            battle_.screen().f_Public_Replay_Spawn(side, {kArmy[spawned_++ % kArmy.size()], 0},
                                                   battle_.trader().node().position() + offset, true);
        }
    }

    TestBattle battle_;
    int perSide_;
    std::size_t spawned_ = 0;
};

MEASUREMENT(HeadlessBattle) {
    reportAtMost("A headless frame with 40 fighting troops", EndlessFight(40).millisecondsPerFrame(), 0.5, "ms");
    reportAtMost("A headless frame with 200 fighting troops", EndlessFight(200).millisecondsPerFrame(), 4, "ms");
}

MEASUREMENT(MapLoad) {
    for (int map = 1; map <= 3; ++map) {
        TestBattle battle;
        const double time = milliseconds([&] { battle.start({.map = map}); });
        reportAtMost(fmt::format("From a cold start to the trader on map {}", map), time, 300, "ms");
    }
}

}  // namespace
}  // namespace duskwend::bench
