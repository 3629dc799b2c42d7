/*
 * Checks opening a seat ticket and making and reading a seat's connect code against results
 * written out as constants. Ticket and code both depend on one password: the ticket yields its
 * fields only under it, and the code is derived from the room, the side and the password. Reading
 * a code back needs neither room nor password, just the text.
 */
#include <gmock/gmock.h>

#include "battle/net/seat_ticket.h"

namespace duskwend {
namespace {

/// The examples of docs/match-protocol.md, worked out apart from this code.
constexpr const char* k_Password = "our-rooms-and-master-share-this!";
constexpr const char* k_Example =
    "eyJyb29tIjoicjciLCJzaWRlIjoidGhpZWYiLCJhaWQiOiJib2IiLCJuYW1lIjoiQm9iIiwibGV2ZWwiOjAsInJhbmsiOjAsImNhcmRzIjpbWzAsMT"
    "MsMl1dfQ==."
    "b2554dac3b8760066d6999ff625356d51ec2ebea0342247ceb38d172bfedf527";

TEST(SeatTicket, OpensTheDocumentedExampleUnderItsPasswordAlone) {
    const std::optional<SEAT_TICKET> ticket = f_OpenSeatTicket(k_Example, k_Password);
    ASSERT_TRUE(ticket.has_value());
    EXPECT_EQ(ticket->m_RoomID, "r7");
    EXPECT_EQ(ticket->m_JobType, JOB_TYPE::ATTACKER);
    EXPECT_EQ(ticket->m_AliasID, "bob");
    EXPECT_EQ(ticket->m_PlayerName, "Bob");
    EXPECT_EQ(ticket->m_PlayerLevel, 0);
    EXPECT_EQ(ticket->m_PlayerRank, 0);
    EXPECT_THAT(ticket->m_Cards, testing::ElementsAre(CARD_LEVEL_DATA{CHAR_CARD_ID::C014_KONDRILL, 2}));

    // This password differs from k_Password in its last character alone, and even so no ticket may
    // come back.
    EXPECT_FALSE(f_OpenSeatTicket(k_Example, "our-rooms-and-master-share-this?"));
}

TEST(ConnectCode, IsTheDocumentedOneForEachSeatAndReadsOnlyInItsOwnForm) {
    EXPECT_EQ(f_ConnectCode("r7", JOB_TYPE::PROTECTOR, k_Password), 0x97bb1275u);
    EXPECT_EQ(f_ConnectCode("r7", JOB_TYPE::ATTACKER, k_Password), 0x5dc621d9u);
    EXPECT_NE(f_ConnectCode("r8", JOB_TYPE::ATTACKER, k_Password), 0x5dc621d9u);

    EXPECT_EQ(f_ReadConnectCode("5dc621d9"), 0x5dc621d9u);
    // Zero is a valid code, so a failed read has to be nullopt and not 0.
    EXPECT_EQ(f_ReadConnectCode("00000000"), 0u);
    // A code is exactly eight lowercase hex digits. The last three have eight characters too, but
    // carry a sign, a space or an 0x prefix, which strtoul would accept.
    for (const char* malformed : {"", "5dc621d", "5dc621d90", "5DC621D9", "-dc621d9", " 5dc621d", "0x5dc621"}) {
        EXPECT_EQ(f_ReadConnectCode(malformed), std::nullopt) << malformed;
    }
}

}  // namespace
}  // namespace duskwend
