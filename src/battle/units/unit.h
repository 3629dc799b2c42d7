#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/units/character_types.h"

// A unit is a troop or the trader, given by its root node. Both are built alike: a "model", a main zone two levels
// below the root by which everything else notices them, and a child "dummy_alive" that they lose when they die.
// These helpers let an attack, a spell or a zone treat the two as one.

namespace duskwend {

class cCharacterController;

using UnitList = std::vector<NodeRef>;

inline constexpr std::string_view k_MainZoneName = "trigger_main_zone";
inline constexpr std::string_view k_MainZonePath = "triggers/trigger_main_zone";
inline constexpr std::string_view k_AliveMarkName = "dummy_alive";

/// The unit whose main zone this is; absent for any other volume.
NodeRef f_Unit_OfMainZone(const Node& volume);
/// Null for the trader, for an absent unit and for anything else that is no troop.
cCharacterController* f_Unit_Troop(NodeRef unit);
bool f_Unit_IsTrader(const Node& unit);
/// The side of a troop or of one of its zones; the trader has none.
std::optional<JOB_TYPE> f_Unit_TroopSide(const Node& node);
/// The trader counts among the protectors.
bool f_Unit_BelongsTo(const Node& node, JOB_TYPE side);
/// The unit's number in the battle: 0 for the trader, -1 for anything that is no unit.
short f_Unit_Index(NodeRef unit);
float f_Unit_MainZoneRadius(const Node& unit);
/// From a unit's feet to where projectiles leave it and aim at it.
Vec3 f_Unit_ChestOffset(const Node& unit);

/// `owner` is the troop that struck; absent for a spell.
void f_Unit_Hit(NodeRef unit, const DAMAGE_INFO& damageInfo, NodeRef owner);
void f_Unit_Heal(NodeRef unit, int hp);
bool f_Unit_IsHurt(NodeRef unit);
void f_Unit_ShowCritical(NodeRef unit);
void f_Unit_ShowHeal(NodeRef unit);

/// The settings of a troop that another unit or a spell brings onto the field.
CHARACTER_SETTINGS f_Unit_SummonSettings(JOB_TYPE side, int level);
/// Where a troop raises `total` others: on the ground, on an arc in front of it.
std::vector<Vec3> f_Unit_SummonSpotsAhead(Vec3 position, Vec3 forward, float radius, int total);
/// Spawns a troop here, or through the room in an online battle, where clients get an absent node.
NodeRef f_Unit_Spawn(CHAR_CARD_ID card, Vec3 position, const CHARACTER_SETTINGS& settings);

inline bool f_List_Contains(const UnitList& list, NodeRef entry) {
    return entry && std::ranges::find(list, entry) != list.end();
}

inline void f_List_AddOnce(UnitList& list, NodeRef entry) {
    if (!f_List_Contains(list, entry)) list.push_back(entry);
}

}  // namespace duskwend
