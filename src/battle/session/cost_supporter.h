#pragma once

#include "battle/session/cost_data.h"
#include "shell/battle_types.h"

namespace duskwend {

/// The energy and cool-downs of both sides. In the room, the "player" is the host's side.
class cAPCostSupporter {
public:
    cAPCostSupporter() = default;
    /// The player's side holds the deck in play.
    explicit cAPCostSupporter(JOB_TYPE playerJobType) : m_APCostData_Player(false), m_PlayerJobType(playerJobType) {}

    cAPCostData& f_Public_GetAPCostData(JOB_TYPE jobType) {
        return jobType == m_PlayerJobType ? m_APCostData_Player : m_APCostData_Enemy;
    }

    cAPCostData m_APCostData_Player{true};
    cAPCostData m_APCostData_Enemy{true};
    JOB_TYPE m_PlayerJobType = JOB_TYPE::PROTECTOR;
};

}  // namespace duskwend
