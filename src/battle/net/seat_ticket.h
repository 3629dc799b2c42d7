#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/card_id.h"
#include "shell/battle_types.h"

namespace duskwend {

/// The master server's word on a seat in a room: which room, which side and which player, and what that player owns.
/// The player fetches it with the match search and shows it in the greeting; the room believes nothing else about them.
/// docs/match-protocol.md has its form.
struct SEAT_TICKET {
    std::string m_RoomID;
    JOB_TYPE m_JobType = JOB_TYPE::PROTECTOR;
    std::string m_AliasID;
    int m_PlayerLevel = 0;
    /// Total rank points.
    int m_PlayerRank = 0;
    /// Every card that the account owns, at its owned level.
    std::vector<CARD_LEVEL_DATA> m_Cards;
    /// The name that the account goes by, which the opponent is shown.
    std::string m_PlayerName;
};

/// What sealed tickets are for, so that no other text sealed with the internal password passes for one.
inline constexpr const char* k_SeatTicketPurpose = "duskwend-seat";

/// The ticket, or nothing when the text is not one that the master server sealed with this password.
std::optional<SEAT_TICKET> f_OpenSeatTicket(const std::string& text, const std::string& password);

/// What sealed connect codes are for.
inline constexpr const char* k_ConnectCodePurpose = "duskwend-connect";

/// The code that a seat's connection carries in its very first datagram, so that the room can tell, before it gives
/// a place, that the master server sent it: sealed with the internal password for the room and the seat's side.
std::uint32_t f_ConnectCode(const std::string& roomID, JOB_TYPE side, const std::string& password);
/// A code as the search answer writes it, eight lower-case hexadecimal digits; nothing for any other text.
std::optional<std::uint32_t> f_ReadConnectCode(const std::string& text);

}  // namespace duskwend
