#pragma once

#include "battle/units/character_controller.h"
#include "support/test_battle.h"

namespace duskwend {

using enum CHAR_CARD_ID;
using State = CHARACTER_GENERAL_STATE;
using Troop = Handle<cCharacterController>;

inline constexpr JOB_TYPE kProtector = JOB_TYPE::PROTECTOR;
inline constexpr JOB_TYPE kAttacker = JOB_TYPE::ATTACKER;

/// A battle on the practice field, with the trader standing still at the origin until a test lets it go.
class ArenaTest : public BattleTest {
protected:
    /// Level ground out of everyone's sight.
    inline static const Vec3 kClearing{0, 0, 70};
    inline static const Vec3 kBush{7, 0, 30};
    inline static const Vec3 kSwamp{6, 0, 46};

    explicit ArenaTest(JOB_TYPE playerSide = kProtector);

    static Vec3 at(float x, float z) { return kClearing + Vec3(x, 0, z); }
    static const Json& card(CARD_ID cardID);
    static void changeCard(CARD_ID cardID, std::string_view key, Json value);
    static int damageOf(CHAR_CARD_ID troop) { return card(troop)["DMGLVU"][0].asInt(); }
    /// The hit points that a troop or the trader lacks.
    static int wounds(NodeRef unit);
    static int wounds(Troop troop) { return wounds(troop->node()); }
    static void wound(Troop troop, int damage);

    Troop spawn(JOB_TYPE side, CHAR_CARD_ID troop, Vec3 position, int level = 0);
    /// A troop of the top level that has landed and neither moves nor strikes.
    Troop dummy(JOB_TYPE side, Vec3 position, CHAR_CARD_ID troop = C003_GOLEM);
    NodeRef cast(JOB_TYPE side, SPELL_CARD_ID spell, Vec3 position, int level = 0);
    void land(Troop troop);
    void letTraderWalk();
    NodeRef trader() { return battle.trader().node(); }

    /// Runs until the unit has lost hit points so many times, and gives each loss.
    std::vector<int> nextHits(NodeRef unit, std::size_t count);
    bool becomes(Troop troop, State state, double seconds = 10);
    /// The living troops of one card and side.
    std::vector<Troop> troopsOf(JOB_TYPE side, std::optional<CARD_ID> cardID = {});
    UnitList topLevelNodes() { return battle.scene().root().children(); }
    /// The names of the top-level nodes that have come since, sounds aside.
    std::vector<std::string> nodesSince(const UnitList& before);

private:
    float traderSpeed_ = 0;
};

}  // namespace duskwend
