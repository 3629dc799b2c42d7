#include <gmock/gmock.h>

#include "battle/net/seat_ticket.h"

namespace duskwend {
namespace {

/// The example of docs/match-protocol.md, worked out apart from this code.
constexpr const char* k_Example =
    "eyJyb29tIjoicjciLCJzaWRlIjoidGhpZWYiLCJhaWQiOiJib2IiLCJuYW1lIjoiQm9iIiwibGV2ZWwiOjAsInJhbmsiOjAsImNhcmRzIjpbWzAsMT"
    "MsMl1dfQ==."
    "e9073c437a2d9b0d4e352d35e93bce4e56b6a91d4736a109f2f16d5a468064da";

TEST(SeatTicket, OpensTheDocumentedExampleUnderItsPasswordAlone) {
    const std::optional<SEAT_TICKET> ticket = f_OpenSeatTicket(k_Example, "fifteen-letters");
    ASSERT_TRUE(ticket.has_value());
    EXPECT_EQ(ticket->m_RoomID, "r7");
    EXPECT_EQ(ticket->m_JobType, JOB_TYPE::ATTACKER);
    EXPECT_EQ(ticket->m_AliasID, "bob");
    EXPECT_EQ(ticket->m_PlayerName, "Bob");
    EXPECT_EQ(ticket->m_PlayerLevel, 0);
    EXPECT_EQ(ticket->m_PlayerRank, 0);
    EXPECT_THAT(ticket->m_Cards, testing::ElementsAre(CARD_LEVEL_DATA{CHAR_CARD_ID::C014_KONDRILL, 2}));

    EXPECT_FALSE(f_OpenSeatTicket(k_Example, "fifteen-letterz"));
}

}  // namespace
}  // namespace duskwend
