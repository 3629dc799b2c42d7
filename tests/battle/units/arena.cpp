/*
 * Sets up a battle for the unit tests and gives them ways to place, hurt and watch troops. The
 * battle starts with a trader whose speed is set to 0, and the old speed is kept until a test
 * gives it back. Placing goes through the game's own drop rules and wounds through its damage
 * call. The helpers that wait step the battle until a condition holds or a time limit ends, so
 * battle time passes inside them.
 */
#include "battle/units/arena.h"

#include "battle/session/battle_context.h"
#include "battle/session/drop_rules.h"
#include "data/data_manager.h"
#include "platform/animation/animator.h"

namespace duskwend {

ArenaTest::ArenaTest(JOB_TYPE playerSide) {
    battle.start({.side = playerSide});
    traderSpeed_ = std::exchange(battle.trader().m_MoveSpeed, 0);
}

const Json& ArenaTest::card(CARD_ID cardID) {
    return f_Battle_Card(cardID).m_Node._json();
}

void ArenaTest::changeCard(CARD_ID cardID, std::string_view key, Json value) {
    // Works on a copy, since card gives a reference into the very node that is replaced below.
    Json changed = card(cardID);
    changed.set(key, std::move(value));
    cDataManager::Instance()->m_CardManager.m_CardPropertiesInfoDictionary[cardID].m_Node = cCardNode(changed);
}

int ArenaTest::wounds(NodeRef unit) {
    if (const auto* trader = unit->tryGet<cTraderController>()) return trader->_totalHP() - trader->_currentHP();
    const cCharacterProperties& stats = f_Unit_Troop(unit)->_properties();
    return stats.m_TotalHP - stats.m_CurrentHP;
}

void ArenaTest::wound(Troop troop, int damage) {
    // A poison spell with an empty node as its source, so the victim learns of no troop to turn
    // on.
    troop->f_Public_Common_TakeDamage({damage, {SPELL_CARD_ID::S006_POISON, 0}}, {});
}

Troop ArenaTest::spawn(JOB_TYPE side, CHAR_CARD_ID troop, Vec3 position, int level) {
    // The place must be one for which the drop rules give a spawn point, as the result is used
    // unchecked.
    return battle.spawn(side, troop, *f_Drop_SpawnPoint(troop, position), level)->get<cCharacterController>();
}

Troop ArenaTest::dummy(JOB_TYPE side, Vec3 position, CHAR_CARD_ID troop) {
    const Troop made = spawn(side, troop, position, f_Battle_Card(troop).m_MaxLevel);
    // Set before landing, so that the troop does not start to walk in the meantime.
    made->f_Public_Common_MoveSpeedArea(true, 0, made->node());
    land(made);
    made->node().find("model")->get<platform::Animator>()->setEnabled(false);
    return made;
}

NodeRef ArenaTest::cast(JOB_TYPE side, SPELL_CARD_ID spell, Vec3 position, int level) {
    battle.screen().f_Public_Replay_Spawn(side, {spell, level}, position, true);
    // Relies on the new spell being the last child of the root, so it must be read before anything
    // else is spawned.
    return battle.scene().root().children().back();
}

void ArenaTest::land(Troop troop) {
    ASSERT_TRUE(battle.runUntil([&] { return troop->_generalState() != State::SPAWN; }, 2));
}

void ArenaTest::letTraderWalk() {
    battle.trader().m_MoveSpeed = traderSpeed_;
}

// Compares the wounds at each look, so blows between two looks merge into one, while healing only
// lowers the mark. Wounds of 0, 10, 4 and 12 give 10 and 8. After 30 seconds it returns what it
// has, perhaps fewer than asked for.
std::vector<int> ArenaTest::nextHits(NodeRef unit, std::size_t count) {
    std::vector<int> hits;
    int known = wounds(unit);
    const auto noteHit = [&] {
        const int before = std::exchange(known, wounds(unit));
        if (known > before) hits.push_back(known - before);
        return hits.size() >= count;
    };
    battle.runUntil(noteHit, 30);
    return hits;
}

bool ArenaTest::becomes(Troop troop, State state, double seconds) {
    return battle.runUntil([&] { return troop->_generalState() == state; }, seconds);
}

std::vector<Troop> ArenaTest::troopsOf(JOB_TYPE side, std::optional<CARD_ID> cardID) {
    std::vector<Troop> found;
    for (const NodeRef& unit : battle.screen().f_Public_GameObject_GetSideList(side)) {
        const Troop troop = f_Unit_Troop(unit);
        if (troop && !troop->_isDead() && (!cardID || troop->_cardID() == *cardID)) found.push_back(troop);
    }
    return found;
}

std::vector<std::string> ArenaTest::nodesSince(const UnitList& before) {
    std::vector<std::string> names;
    for (const NodeRef& node : topLevelNodes()) {
        if (!f_List_Contains(before, node) && !node->name().starts_with("sound_")) names.push_back(node->name());
    }
    return names;
}

}  // namespace duskwend
