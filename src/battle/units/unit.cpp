/*
 * Lets callers hit, heal, query and spawn units without knowing whether they hold a troop or the
 * trader. The tag on a node decides which it is, and the matching controller is then fetched from
 * that same node. Volumes seen by zones are first climbed back to their unit's root. Spawning
 * either builds the troop locally or passes the request to the game server controller, depending
 * on whether the battle is online.
 */
#include "battle/units/unit.h"

#include "battle/net/game_server_controller.h"
#include "battle/session/action_phase.h"
#include "battle/session/battle_context.h"
#include "battle/session/trader_controller.h"
#include "battle/units/character_controller.h"
#include "platform/physics/collider.h"
#include "shell/convertor.h"
#include "shell/resource_controller.h"

namespace duskwend {
namespace {

constexpr float k_SummonHalfAngle = 45;
constexpr int k_SummonAngleSteps = 10;

bool f_HasTag(const Node& node, TAG_INDEX tag) {
    return cConvertor::f_Convert_Tag_To_StringAndCheck(node.tag(), tag);
}

/// Troops and the trader answer to the same names without sharing a class.
template <class Visit>
auto f_Visit(NodeRef unit, Visit visit) {
    // The tag must be tested first, because it decides which controller is fetched. Both branches
    // must return the same type, as `auto` is deduced from them.
    if (f_Unit_IsTrader(*unit)) return visit(*unit->get<cTraderController>());
    return visit(*unit->get<cCharacterController>());
}

}  // namespace

// Climbs from the zone to "triggers" and from there to the root, the reverse of k_MainZonePath. A
// volume of another name gives an absent node at the first step.
NodeRef f_Unit_OfMainZone(const Node& volume) {
    const NodeRef triggers = volume.name() == k_MainZoneName ? volume.parent() : NodeRef();
    return triggers ? triggers->parent() : NodeRef();
}

cCharacterController* f_Unit_Troop(NodeRef unit) {
    return unit ? unit->tryGet<cCharacterController>() : nullptr;
}

bool f_Unit_IsTrader(const Node& unit) {
    return f_HasTag(unit, TAG_INDEX::TRADER);
}

std::optional<JOB_TYPE> f_Unit_TroopSide(const Node& node) {
    if (f_HasTag(node, TAG_INDEX::ATTACKER)) return JOB_TYPE::ATTACKER;
    if (f_HasTag(node, TAG_INDEX::PROTECTOR)) return JOB_TYPE::PROTECTOR;
    return std::nullopt;
}

// The sides are not symmetrical: a trader node fails the attacker test and passes for the
// protector, although f_Unit_TroopSide gives it no side.
bool f_Unit_BelongsTo(const Node& node, JOB_TYPE side) {
    if (side == JOB_TYPE::ATTACKER) return f_HasTag(node, TAG_INDEX::ATTACKER);
    return f_HasTag(node, TAG_INDEX::PROTECTOR) || f_Unit_IsTrader(node);
}

short f_Unit_Index(NodeRef unit) {
    // The trader is caught here because f_Unit_Troop yields null for it, which would turn its 0
    // into -1.
    if (unit && f_Unit_IsTrader(*unit)) return 0;
    const cCharacterController* troop = f_Unit_Troop(unit);
    return troop ? troop->_charIndex() : short{-1};
}

float f_Unit_MainZoneRadius(const Node& unit) {
    return unit.find(k_MainZonePath)->get<platform::CapsuleCollider>()->radius();
}

Vec3 f_Unit_ChestOffset(const Node& unit) {
    return unit.find("model")->localPosition() + platform::kUp;
}

// `owner` reaches troops only; the trader's damage call has no place for it.
void f_Unit_Hit(NodeRef unit, const DAMAGE_INFO& damageInfo, NodeRef owner) {
    if (f_Unit_IsTrader(*unit)) {
        unit->get<cTraderController>()->f_Common_TakeDamage(damageInfo);
    } else {
        unit->get<cCharacterController>()->f_Public_Common_TakeDamage(damageInfo, owner);
    }
}

void f_Unit_Heal(NodeRef unit, int hp) {
    f_Visit(unit, [&](auto& controller) { controller.f_Public_Common_Heal(hp); });
}

bool f_Unit_IsHurt(NodeRef unit) {
    return f_Visit(unit, [](auto& controller) { return controller._isLostHP(); });
}

void f_Unit_ShowCritical(NodeRef unit) {
    f_Visit(unit, [](auto& controller) { controller.f_Public_Effect_Critical(); });
}

void f_Unit_ShowHeal(NodeRef unit) {
    f_Visit(unit, [](auto& controller) { controller.f_Public_Effect_Heal(); });
}

CHARACTER_SETTINGS f_Unit_SummonSettings(JOB_TYPE side, int level) {
    CHARACTER_SETTINGS settings(side);
    settings.m_IsSummonCharacter = true;
    settings.m_CharacterLevel = level;
    return settings;
}

std::vector<Vec3> f_Unit_SummonSpotsAhead(Vec3 position, Vec3 forward, float radius, int total) {
    return GS_ActionPhase::Instance()->f_Public_Find_SummonPosition(position, forward, radius, total,
                                                                    -k_SummonHalfAngle, k_SummonHalfAngle,
                                                                    k_SummonAngleSteps, LAYER_INDEX::GROUND);
}

NodeRef f_Unit_Spawn(CHAR_CARD_ID card, Vec3 position, const CHARACTER_SETTINGS& settings) {
    // Offline, the troop exists at once and gets its settings before the caller sees it.
    if (!f_Battle_IsOnline()) {
        const NodeRef troop =
            cResourceController::Instance()->f_InstantiateAt(f_Battle_Card(card).m_PrefabName, position);
        troop->get<cCharacterController>()->f_Public_Set_CharacterSettings(settings);
        return troop;
    }
    // A client ends here with an absent node, so callers must test the result before using it.
    if (!platform::net::isServerActive()) return {};
    return cNetworkGameServerController::Instance()->f_Public_ClientRequest_SpawnCard(card, position, settings);
}

}  // namespace duskwend
