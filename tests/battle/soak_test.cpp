// Whole battles between scripted players with all 25 cards, watched for troops that get stuck.

#include <map>
#include <set>

#include "battle/units/character_controller.h"
#include "platform/physics/collider.h"
#include "support/scripted_battle.h"
#include "support/test_battle.h"

namespace duskwend {
namespace {

using enum CHARACTER_GENERAL_STATE;

/// Longer than any animation or rest, and than a Root holds a charge up.
constexpr float kLongestPassingState = 12;
// Slack in world units on top of the two radii in isPassing, so a walker that halts just short of
// its reach is still reported.
constexpr float kNearlyInReach = 0.2f;
constexpr int kBattles = 24;

/// Notes each troop that stays in a state that should end by itself, or walks to a target that is as good as in reach.
class StuckWatch {
public:
    // Looks at both sides' troops by the battle's own clock, so the limit counts simulated seconds
    // and not the time the test takes.
    void operator()(TestBattle& battle) {
        for (const JOB_TYPE side : {JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER}) {
            for (const NodeRef& unit : battle.screen().f_Public_GameObject_GetSideList(side)) {
                look(*f_Unit_Troop(unit), battle.clock().now());
            }
        }
    }

    std::set<std::string> findings;

private:
    // Since a troop reports something other than -1, its first look replaces this default and its
    // timer starts at that moment, not at 0.
    struct Stay {
        short state = -1;
        float since = 0;
    };

    // Standing idle and guarding or walking to the trader may last for any time. The other states
    // count as passing, DEAD among them, so a corpse that stays in the side list is reported too.
    // A walk to an enemy counts only in the cases below.
    static bool isPassing(const cCharacterController& troop) {
        const CHARACTER_GENERAL_STATE state = troop._generalState();
        if (state != MOVING_TO_ENEMY)
            return state != IDLE && state != PROTECTING_TRADER && state != MOVING_TO_PROTECT_TRADER;
        if (!troop._enemy()) return true;
        const auto attackZone = troop.node().find("triggers/trigger_attack_zone")->get<platform::CapsuleCollider>();
        // Height is left out, so a target above or below the troop still counts as near. With an
        // attack radius of 1.5 and a target radius of 0.5, a walker closer than 2.2 is expected to
        // stop and strike.
        const Vec3 way = troop._enemy()->position() - troop.node().position();
        return glm::length(Vec2(way.x, way.z)) <
               attackZone->radius() + f_Unit_MainZoneRadius(*troop._enemy()) + kNearlyInReach;
    }

    void look(const cCharacterController& troop, float now) {
        Stay& stay = stays_[troop._charIndex()];
        const short state = troop.f_Public_Virtual_GetState();
        // An unlimited state restarts the timer at each look, so its age stays 0. A passing state
        // entered at 10 s is reported by the first look after 22 s.
        if (state != stay.state || !isPassing(troop)) stay = {state, now};
        if (now - stay.since > kLongestPassingState) {
            // The text holds no time or index, so a troop that is stuck for hundreds of looks
            // leaves one entry in the set.
            findings.insert(fmt::format("{} stays in state {}", troop._cardID()._memberName(), state));
        }
    }

    std::map<short, Stay> stays_;
};

TEST(Soak, BattlesWithEveryCardEndCleanly) {
    StrictLog logged;
    // Each battle has its own watch, because stays are kept by character index and the findings
    // must belong to one seed. The vector has its full size from the start, so the references
    // taken below stay valid.
    std::vector<StuckWatch> watches(kBattles);
    std::vector<ScriptedBattle> battles;
    for (int i = 0; i < kBattles; ++i) {
        // Gives seeds 1 to 24, eight battles on each of maps 1 to 3, and levels 0 to 12. Without
        // std::ref the callback would hold a copy of the watch, and the findings read later would
        // stay empty.
        battles.push_back({.map = 1 + i % 3,
                           .seed = static_cast<std::uint64_t>(i + 1),
                           .rank = kEveryCard,
                           .level = i % 13,
                           .watch = std::ref(watches[i])});
    }

    const std::vector<ScriptedBattle::Result> results = playAll(battles);
    std::set<CARD_ID> played;
    for (int i = 0; i < kBattles; ++i) {
        SCOPED_TRACE(fmt::format("seed {}", battles[i].seed));
        EXPECT_TRUE(results[i].winner);
        EXPECT_THAT(watches[i].findings, testing::IsEmpty());
        for (const ScriptedBattle::Drop& drop : results[i].drops) played.insert(drop.card);
    }
    // Counts over all the battles together, so a single battle need not show each card.
    EXPECT_EQ(played.size(), 25u);
}

TEST(Soak, TheSameSeedGivesTheSameBattle) {
    StrictLog logged;
    const ScriptedBattle battle{.map = 3, .seed = 99, .rank = kEveryCard};
    // Turns a result into text with the end time and each drop in order, so a failure prints the
    // first drop where the two runs part.
    const auto story = [](const ScriptedBattle::Result& result) {
        std::string text = fmt::format("over after {}\n", result.seconds);
        for (const auto& drop : result.drops) {
            text += fmt::format("{} {} at {}, {}\n", drop.time, drop.card._name(), drop.position.x, drop.position.z);
        }
        return text;
    };
    const std::vector<ScriptedBattle::Result> results = playAll({battle, battle});
    EXPECT_EQ(story(results[0]), story(results[1]));
}

TEST(Soak, ASideThatDropsNothingLoses) {
    StrictLog logged;
    // The two battles differ only in the idle side, so a win that came from the map or the seed
    // would fail one of the two checks.
    const std::vector<ScriptedBattle::Result> results =
        playAll({{.rank = 1, .idleSide = JOB_TYPE::PROTECTOR}, {.rank = 1, .idleSide = JOB_TYPE::ATTACKER}});
    EXPECT_EQ(results[0].winner, JOB_TYPE::ATTACKER);
    EXPECT_EQ(results[1].winner, JOB_TYPE::PROTECTOR);
}

}  // namespace
}  // namespace duskwend
