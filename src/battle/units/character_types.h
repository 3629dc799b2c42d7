#pragma once

#include "data/card_id.h"
#include "shell/battle_types.h"
#include "shell/prelude.h"

namespace duskwend {

enum class MOVE_ZONE { GROUND, AIR, UNDER_GROUND, WATER };

/// What a troop can hit.
enum class ATTACK_ZONE { GROUND, GROUND_AND_AIR };

enum class ATTACK_TYPE { MELEE, RANGE };

/// The numbers travel in the troop's synchronised state.
enum class CHARACTER_GENERAL_STATE {
    NONE,
    SPAWN,
    IDLE,
    DELAYING_AFTER_ATTACK,
    MOVING_TO_PROTECT_TRADER,
    MOVING_TO_PROTECT_TRADER_FROM_BELL,
    PROTECTING_TRADER,
    MOVING_TO_ENEMY,
    DEAD,
    ATTACKING_1,      ///< The swing, up to the hit.
    ATTACKING_2,      ///< The follow-through.
    CASTING_SKILL_1,  ///< The cast, up to its effect.
    CASTING_SKILL_2,
    UNKNOWN,  ///< A troop kind is running states of its own.
};

/// The marked moments of the troops' and the trader's animations. Content gives them by name or by number.
enum class ANIMATOR_EVENT_TYPE {
    END_OF_SPAWN,
    END_OF_ATTACK,
    END_OF_CAST_SKILL,
    END_OF_DEAD,
    END_ANIM,
    ATTACK,
    CAST_SKILL,
    END_OF_CHARGE_START,
    CHARGE_ATTACK,
};

/// What a spawner tells a new troop.
struct CHARACTER_SETTINGS {
    CHARACTER_SETTINGS() = default;
    explicit CHARACTER_SETTINGS(JOB_TYPE charJobType) : m_CharacterJobType(charJobType) {}

    /// Raised or converted by another unit: it was not paid for and cannot hide.
    bool m_IsSummonCharacter = false;
    bool m_IsBotCharacter = false;
    /// -1 leaves it to the deck in play.
    int m_CharacterLevel = -1;
    /// Full health unless above 0.
    int m_CharacterCurrentHP = -1;
    JOB_TYPE m_CharacterJobType = JOB_TYPE::PROTECTOR;

    bool operator==(const CHARACTER_SETTINGS&) const = default;
};

/// What the room tells the clients about a troop.
struct SYNC_VARS {
    int m_CurrentHP = 0;
    Vec3 m_Position{0};
    /// Zero while the troop's agent is off.
    Vec3 m_Destination{0};
    Vec3 m_EulerAngles{0};
    short m_State = 0;

    bool operator==(const SYNC_VARS&) const = default;
};

/// One hit, and the card it comes from.
struct DAMAGE_INFO {
    DAMAGE_INFO() = default;
    DAMAGE_INFO(int damage, CARD_LEVEL_DATA cardLevelData) : m_CardLevelData(cardLevelData), m_Damage(damage) {}

    CARD_LEVEL_DATA m_CardLevelData;
    int m_Damage = 0;
};

}  // namespace duskwend
