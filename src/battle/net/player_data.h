#pragma once

#include <string>

#include "shell/battle_types.h"

namespace duskwend {

/// What a player tells the room about themselves, and the room passes on to the opponent.
struct PLAYER_DATA {
    std::string m_AliasID;
    /// The deck in play as a card list.
    std::string m_SelectedTroops;
    JOB_TYPE m_JobType = JOB_TYPE::PROTECTOR;
    int m_PlayerLevel = 0;
    std::string m_PlayerName;
    /// Total rank points.
    int m_PlayerRank = 0;

    bool operator==(const PLAYER_DATA&) const = default;
};

}  // namespace duskwend
