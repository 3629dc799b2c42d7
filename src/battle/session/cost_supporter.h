#pragma once

#include "battle/session/cost_data.h"
#include "shell/battle_types.h"

namespace duskwend {

/// The energy and cool-downs of both sides. In the room, the "player" is the host's side.
class cAPCostSupporter {
public:
    /// Takes the player's side and deck from the data hub.
    cAPCostSupporter();

    cAPCostData& f_Public_GetAPCostData(JOB_TYPE jobType) {
        return jobType == m_PlayerJobType ? m_APCostData_Player : m_APCostData_Enemy;
    }

    cAPCostData m_APCostData_Player;
    cAPCostData m_APCostData_Enemy;
    JOB_TYPE m_PlayerJobType;
};

}  // namespace duskwend
