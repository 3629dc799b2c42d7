/*
 * Keeps two armies on a map at a steady size. The constructor only starts the battle; the first
 * call of reinforce fills both sides, and later calls make up for losses.
 */
#include "endless_fight.h"

namespace duskwend::bench {
namespace {

using enum CHAR_CARD_ID;

/// Every troop but those that summon, convert or split, so the count stays what was asked for.
constexpr std::array kArmy{C001_BIG_CROOD, C002_MONKEY,         C003_GOLEM,    C004_CHUN_RIDER, C005_SPEAR_LADY,
                           C006_DODO,      C008_SOUSOU,         C009_CHAMPION, C011_MUMMY,      C014_KONDRILL,
                           C012_CONCACON,  C013_CAPTAIN_TURTLE, C016_EWE,      C017_POC_POM,    C018_DADA_OH};
constexpr int kRankWidth = 10;

}  // namespace

// An odd count loses one: 41 troops make 20 a side.
EndlessFight::EndlessFight(int troops, int map) : perSide_(troops / 2) {
    battle_.start({.map = map});
}

void EndlessFight::reinforce() {
    battle_.trader().f_Public_Common_Heal(battle_.trader()._totalHP());
    for (const JOB_TYPE side : {JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER}) reinforce(side);
}

void EndlessFight::reinforce(JOB_TYPE side) {
    const std::vector<NodeRef>& army = battle_.screen().f_Public_GameObject_GetSideList(side);
    for (int place = static_cast<int>(army.size()); place < perSide_; ++place) {
        // The division is between integers, so place 23 stands in rank 2, column 3: depth 2.4 and
        // x -1.5, which puts an attacker at z 9.2 and a protector at 3.6.
        const float depth = static_cast<float>(place / kRankWidth) * 1.2f;
        const Vec3 offset(place % kRankWidth - 4.5f, 0, side == JOB_TYPE::ATTACKER ? 8 + depth * 0.5f : 6 - depth);
        battle_.screen().f_Public_Replay_Spawn(side, {kArmy[spawned_++ % kArmy.size()], 0},
                                               battle_.trader().node().position() + offset, true);
    }
}

}  // namespace duskwend::bench
