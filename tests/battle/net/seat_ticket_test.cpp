#include <gmock/gmock.h>

#include "battle/net/seat_ticket.h"

namespace duskwend {
namespace {

/// The example of docs/match-protocol.md, worked out apart from this code.
constexpr const char* k_Example =
    "eyJyb29tIjoicjciLCJzaWRlIjoidGhpZWYiLCJhaWQiOiJib2IiLCJsZXZlbCI6MCwicmFuayI6MCwiY2FyZHMiOltbMCwxMywyXV19."
    "fa8d4d4426f7fe404668feb1a0a0652676699b2f07bae0e41d68a13bf5ef5ec7";

TEST(SeatTicket, OpensTheDocumentedExampleUnderItsPasswordAlone) {
    const std::optional<SEAT_TICKET> ticket = f_OpenSeatTicket(k_Example, "fifteen-letters");
    ASSERT_TRUE(ticket.has_value());
    EXPECT_EQ(ticket->m_RoomID, "r7");
    EXPECT_EQ(ticket->m_JobType, JOB_TYPE::ATTACKER);
    EXPECT_EQ(ticket->m_AliasID, "bob");
    EXPECT_EQ(ticket->m_PlayerLevel, 0);
    EXPECT_EQ(ticket->m_PlayerRank, 0);
    EXPECT_THAT(ticket->m_Cards, testing::ElementsAre(CARD_LEVEL_DATA{CHAR_CARD_ID::C014_KONDRILL, 2}));

    EXPECT_FALSE(f_OpenSeatTicket(k_Example, "fifteen-letterz"));
}

}  // namespace
}  // namespace duskwend
