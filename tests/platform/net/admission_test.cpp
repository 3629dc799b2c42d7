// The door's bounds at their edge: what one round lets in of each kind of stranger.

#include <gmock/gmock.h>

#include "platform/net/admission.h"

namespace platform::net {
namespace {

using PlaceState = Admission::PlaceState;

constexpr std::uint32_t kHostsCode = 0x97bb1275, kGuestsCode = 0x5dc621d9;
constexpr std::uint32_t kHousehold = 0x7F000002, kElsewhere = 0x7F000003;

class AdmissionTest : public testing::Test {
protected:
    AdmissionTest() { door.expectCodes({kHostsCode, kGuestsCode}); }

    /// A connect that takes a place, which the host then holds in the making.
    void takePlace(Address from, std::uint32_t code) {
        ASSERT_TRUE(door.letsIn(from, Admission::Connect{++lastConnectId, code}, held, now));
        held.push_back({{from, lastConnectId}, PlaceState::Making});
    }
    /// How many of so many datagrams from there the door lets in.
    int letIn(Address from, int datagrams, std::optional<std::uint32_t> connectCode = std::nullopt) {
        int taken = 0;
        for (int count = 0; count < datagrams; ++count) {
            std::optional<Admission::Connect> connect;
            if (connectCode) connect = Admission::Connect{++lastConnectId, *connectCode};
            taken += door.letsIn(from, connect, held, now) ? 1 : 0;
        }
        return taken;
    }

    Admission door{true};
    std::vector<Admission::Held> held;
    std::uint32_t lastConnectId = 0;
    Admission::Clock::time_point now = Admission::Clock::now();
};

TEST_F(AdmissionTest, EachPlaceInTheMakingHasItsOwnDatagramsARound) {
    const Address flooder{kHousehold, 4000}, guest{kHousehold, 4001};
    takePlace(flooder, kHostsCode);
    takePlace(guest, kGuestsCode);
    EXPECT_EQ(letIn(flooder, 1000), Admission::kPlaceDatagramsARound);
    EXPECT_EQ(letIn(guest, Admission::kPlaceDatagramsARound + 1), Admission::kPlaceDatagramsARound)
        << "what the flooder spent is not the guest's";
    door.startRound();
    EXPECT_EQ(letIn(flooder, 1000), Admission::kPlaceDatagramsARound);
    EXPECT_EQ(letIn({kHousehold, 4002}, 1000), 0) << "a socket without a place";
}

TEST_F(AdmissionTest, ConnectsWithoutAPlaceShareTheirAddressAndCodesDatagramsARound) {
    // ENet refuses every one of them, so that they hold no place and each may take one: only this bound holds them.
    EXPECT_EQ(letIn({kHousehold, 4000}, 1000, kHostsCode), Admission::kStrangersDatagramsARound);
    for (std::uint16_t port = 4001; port < 4009; ++port) EXPECT_EQ(letIn({kHousehold, port}, 1, kHostsCode), 0);
    EXPECT_EQ(letIn({kHousehold, 4009}, Admission::kStrangersDatagramsARound + 1, kGuestsCode),
              Admission::kStrangersDatagramsARound)
        << "the other seat's code";
    EXPECT_EQ(letIn({kElsewhere, 4000}, 1, kHostsCode), 1) << "another address";
    EXPECT_EQ(letIn({kHousehold, 4010}, 1000, kHostsCode ^ 1), 0) << "a code a bit off takes nothing";
    door.startRound();
    EXPECT_EQ(letIn({kHousehold, 4011}, 1, kHostsCode), 1);
}

TEST_F(AdmissionTest, WithoutCodesTheConnectsOfAnAddressShareOneBoundWhateverTheyCarry) {
    door.expectCodes({});
    int taken = 0;
    for (std::uint32_t code = 0; code < 1000; ++code) taken += letIn({kHousehold, 4000}, 1, code);
    EXPECT_EQ(taken, Admission::kStrangersDatagramsARound);
}

}  // namespace
}  // namespace platform::net
