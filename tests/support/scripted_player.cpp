/*
 * Decides what a scripted side does next, from what stands around the trader and what its account
 * can pay. `choose` tries the spells first and then a troop, and returns at most one move; paying
 * and spawning are left to the caller. Between calls the player remembers the troop it is saving
 * for and, as a seasoned attacker, the site where its wave gathers. Its chances come from its own
 * seeded generator, so the number and order of draws decide how a seed plays out.
 */
#include "support/scripted_player.h"

#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/session/drop_rules.h"
#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"
#include "platform/physics/physics.h"

namespace duskwend {
namespace {

/// It spends before the bar is full, so that no refill is lost.
constexpr float kFullEnergy = 18;
/// Enemies this near the trader are a threat.
constexpr float kThreatDistance = 11;
/// A bush is used while the trader has this far to go to it.
constexpr float kNearestBush = 6, kFarthestBush = 12;
// How far from the trader a wave gathers when it does not use a bush.
constexpr float kWaveDistance = 8;
/// In energy's worth of troops.
constexpr float kWorthASpell = 6;
// Less than `kWorthASpell`, so the trader alone never draws a spell: troops worth at least 2 must
// be in reach as well.
constexpr float kWorthOfTrader = 4;
constexpr int kTriesForAPlace = 12;

const cTraderController& trader() {
    return *GS_ActionPhase::Instance()->m_TraderController;
}

Vec3 traderPosition() {
    return trader().node().position();
}

Vec3 flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

// Height is left out, so a flyer is as near as the ground below it.
float distanceOverGround(Vec3 a, Vec3 b) {
    return glm::length(flat(a - b));
}

std::optional<Vec3> groundAt(Vec3 point) {
    const auto hit = platform::physics().raycastDown(flat(point), 10, 20, f_LayerMask(LAYER_INDEX::GROUND));
    return hit ? std::optional(hit->point) : std::nullopt;
}

bool hitsFlyers(CARD_ID troop) {
    return f_Battle_Card(troop).m_Node["AZ"].asInt() != 0 && troop != CHAR_CARD_ID::C016_EWE;
}

bool isRanged(CARD_ID troop) {
    return f_Battle_Card(troop).m_Node["AR"].asFloat() > 0;
}

// The cost is shared out over `GC`, or kept whole where the card has none: a cost of 6 with a `GC`
// of 3 makes each troop worth 2. A group half gone is thus worth half.
float priceOf(const cCharacterController& troop) {
    const CARD_PROPERTIES_INFO& card = f_Battle_Card(troop._cardID());
    return static_cast<float>(card.m_Cost) / card.m_Node["GC"].asFloat(1);
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(JOB_TYPE side, std::vector<CARD_ID> deck, std::uint64_t seed, Skill skill)
    : side_(side), skill_(skill), random_(seed) {
    // Both lists keep the deck's order, which for spells is also the order in which they are
    // tried.
    for (const CARD_ID card : deck) (card._isTroop() ? troops_ : spells_).push_back(card);
}

// The first usable spell that finds a worthy target is taken, even if a later one would do more.
// `chooseTroop` must not be called without troops, as it draws from them.
std::optional<Move> ScriptedPlayer::choose(const cAPCostData& account) {
    for (const CARD_ID spell : spells_) {
        if (!account.f_Public_Spell_CanUseSpell(spell)) continue;
        if (const std::optional<Move> move = chooseSpell(spell)) return move;
    }
    return troops_.empty() ? std::nullopt : chooseTroop(account._energyCurrent());
}

/// Those that are alive, in the open and near enough to the trader to matter.
ScriptedPlayer::Troops ScriptedPlayer::troopsOf(JOB_TYPE side) const {
    Troops troops;
    for (const NodeRef& unit : GS_ActionPhase::Instance()->f_Public_GameObject_GetSideList(side)) {
        const cCharacterController* troop = f_Unit_Troop(unit);
        // This goes for both sides, so a player does not count its own hidden troops either, and a
        // wave waiting in a bush does not look like a fight.
        if (!troop || troop->_isDead() || troop->_isInvisible()) continue;
        if (distanceOverGround(unit->position(), traderPosition()) <= kThreatDistance) troops.push_back(troop);
    }
    return troops;
}

// Spells

std::optional<Move> ScriptedPlayer::chooseSpell(CARD_ID spell) const {
    // A spell is only ever centred on the trader or on a troop, never on a point between them.
    std::vector<Vec3> centres{traderPosition()};
    for (const JOB_TYPE side : {JOB_TYPE::PROTECTOR, JOB_TYPE::ATTACKER}) {
        for (const cCharacterController* troop : troopsOf(side)) centres.push_back(troop->node().position());
    }
    // Of equal centres the first is kept, so the trader's place wins a tie.
    const Vec3 best = std::ranges::max(centres, {}, [&](Vec3 centre) { return worthOf(spell, centre); });
    const std::optional<Vec3> ground = groundAt(best);
    if (!ground || worthOf(spell, best) < kWorthASpell) return std::nullopt;
    return Move{spell, *ground};
}

// Adds up the price of the troops inside the radius that this spell would matter to. For
// S001_STONE_RAIN, enemies worth 2 and 3 beside the trader make 9 for an attacker, enough to cast,
// but 5 for a protector, which is not.
float ScriptedPlayer::worthOf(CARD_ID spell, Vec3 centre) const {
    const float radius = f_Battle_Card(spell).m_Node["RAD"].asFloat();
    const auto worthInside = [&](JOB_TYPE side, auto counts) {
        float worth = 0;
        for (const cCharacterController* troop : troopsOf(side)) {
            if (distanceOverGround(troop->node().position(), centre) <= radius && counts(*troop))
                worth += priceOf(*troop);
        }
        return worth;
    };
    const auto any = [](const cCharacterController&) { return true; };
    const auto walks = [](const cCharacterController& troop) { return troop.m_MoveZone == MOVE_ZONE::GROUND; };
    const JOB_TYPE enemy = f_OtherSide(side_);
    const float traderInside = distanceOverGround(traderPosition(), centre) <= radius ? kWorthOfTrader : 0;

    using enum SPELL_CARD_ID;
    switch (spell._spellCardID()) {
        case S001_STONE_RAIN: return worthInside(enemy, any) + (isAttacker() ? traderInside : 0);
        case S002_METEOR: return worthInside(enemy, walks) + (isAttacker() ? traderInside : 0);
        case S004_ROOT: return worthInside(enemy, walks);
        case S003_HEAL:
            // Only the hurt count, and the trader only for its protector.
            return worthInside(side_, [](const cCharacterController& troop) { return troop._isLostHP(); }) +
                   (!isAttacker() && trader()._isLostHP() ? traderInside : 0);
        case S005_ILLUSION:
        case S007_RAGE: return worthInside(side_, [](const cCharacterController& troop) { return troop._hasEnemy(); });
        default: return worthInside(enemy, any);
    }
}

// Troops

std::optional<Move> ScriptedPlayer::chooseTroop(float energy) {
    // The choice stands until the troop is placed, so the player saves up for a dear one instead
    // of always taking what it can pay at once.
    if (!nextTroop_) nextTroop_ = drawTroop();
    if (energy < static_cast<float>(f_Battle_Card(*nextTroop_).m_Cost)) {
        // Running out of energy ends the wave, and the next one picks a new site.
        waveSite_.reset();
        return std::nullopt;
    }

    if (skill_ == Skill::Novice) {
        // Each troop goes where the trader is now, not where the last one gathered.
        waveSite_.reset();
    } else {
        // An attacker needs more troops near the trader than the protector has there; for a
        // protector one attacker is enough.
        const bool isFighting = isAttacker() ? troopsOf(side_).size() > troopsOf(JOB_TYPE::PROTECTOR).size()
                                             : !troopsOf(JOB_TYPE::ATTACKER).empty();
        // In quiet times the player saves up to 18. An attacker's wave, once begun, has a site and
        // passes this test, so it goes on below 18 for as long as it can pay. A protector never
        // has a site and waits for 18 again before each troop.
        if (!isFighting && !waveSite_ && energy < kFullEnergy) return std::nullopt;
    }
    if (isAttacker() && !waveSite_) waveSite_ = chooseWaveSite();

    const auto ground = legalGroundNear(*nextTroop_, isAttacker() ? *waveSite_ : chooseEscortPlace(*nextTroop_));
    if (!ground) {
        // The troop is kept, but an attacker looks for another site at its next move.
        waveSite_.reset();
        return std::nullopt;
    }
    // Emptying `nextTroop_` makes the next call draw again.
    return Move{*std::exchange(nextTroop_, std::nullopt), *ground};
}

/// Any troop of the deck, but one that can shoot upwards while enemy flyers are about.
CARD_ID ScriptedPlayer::drawTroop() {
    std::vector<CARD_ID> choices = troops_;
    const bool facesFlyers = std::ranges::any_of(troopsOf(f_OtherSide(side_)), [](const cCharacterController* troop) {
        return troop->m_MoveZone == MOVE_ZONE::AIR;
    });
    // Narrowed only if something remains, since the draw below needs at least one choice.
    if (facesFlyers && std::ranges::any_of(choices, hitsFlyers)) std::erase_if(choices, std::not_fn(hitsFlyers));
    return choices[random_.range(0, static_cast<int>(choices.size()))];
}

Vec3 ScriptedPlayer::chooseWaveSite() {
    // With a fight going on there is no time to lie in wait, and a novice never does.
    if (skill_ == Skill::Seasoned && troopsOf(side_).empty()) {
        for (const platform::Collider* grass : platform::physics().collidersOn(f_LayerMask(LAYER_INDEX::GRASS))) {
            const Vec3 bush = grass->node().position();
            // The way ahead is measured along z alone, and the first bush in range is taken, not
            // the nearest.
            const float ahead = bush.z - traderPosition().z;
            if (ahead >= kNearestBush && ahead <= kFarthestBush) return bush;
        }
    }
    // Up to 70 degrees to either side of the trader's heading, so the wave meets it from the
    // front.
    const Vec3 bearing = platform::fromEuler({0, random_.range(-70.0f, 70.0f), 0}) * trader()._moveDirection();
    return traderPosition() + bearing * kWaveDistance;
}

// Puts the troop on the line between the trader and its nearest threat, or on the trader's heading
// when there is none. Ranged troops stand behind the trader: with the trader at z 20 and a threat
// straight ahead, they go to 17.5 and the others to 23.
Vec3 ScriptedPlayer::chooseEscortPlace(CARD_ID troop) const {
    Vec3 front = trader()._moveDirection();
    if (const Troops threats = troopsOf(JOB_TYPE::ATTACKER); !threats.empty()) {
        const cCharacterController* nearest = std::ranges::min(threats, {}, [](const cCharacterController* threat) {
            return distanceOverGround(threat->node().position(), traderPosition());
        });
        front = platform::directionOf(flat(nearest->node().position() - traderPosition()));
    }
    return traderPosition() + front * (isRanged(troop) ? -2.5f : 3.0f);
}

std::optional<Vec3> ScriptedPlayer::legalGroundNear(CARD_ID troop, Vec3 wanted) {
    if (!dropZone_) dropZone_ = f_Battle_CreateDropZone(side_);
    // The zone is made once and kept, but the trader has moved since the last call. It has to be
    // in place and active before the first try, and is switched off again whether or not a place
    // was found.
    dropZone_->setPosition(traderPosition());
    dropZone_->setActive(true);

    std::optional<Vec3> found;
    for (int attempt = 0; attempt < kTriesForAPlace && !found; ++attempt) {
        // The square widens with each failure, from 1.2 to either side at first to 4.5 at the
        // twelfth try, so the place stays as near to the wanted one as luck allows.
        const float spread = 1.2f + 0.3f * static_cast<float>(attempt);
        // x is drawn before z for certain, which two arguments of one call would not promise; a
        // seed needs that to give the same places everywhere.
        const float x = random_.range(-spread, spread), z = random_.range(-spread, spread);
        const std::optional<Vec3> ground = groundAt(wanted + Vec3(x, 0, z));
        if (ground && f_Drop_IsTroopAllowed(*ground) && f_Drop_SpawnPoint(troop, *ground)) found = ground;
    }
    dropZone_->setActive(false);
    return found;
}

}  // namespace duskwend
