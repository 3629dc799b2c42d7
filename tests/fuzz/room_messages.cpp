// What a player sends its room. In the first byte, the lowest bit says whether the host (0) or the guest (1) sends,
// and the next whether to a room in battle (0) or to one whose players have only just come in (1). The rest is one
// packet, which may hold several messages or broken ones. A room keeps what earlier inputs did to it, and one whose
// battle has ended or whose player was sent away is set up anew.

#include "fuzz/support/fuzz_world.h"
#include "fuzz/support/match_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duskwend;
    using Stage = fuzz::SeatedRoom::Stage;
    const fuzz::QuietLog quiet;
    if (size == 0) return 0;
    // Never destroyed at exit, where they would outlive the services that they use.
    static fuzz::SeatedRoom* rooms[] = {nullptr, nullptr};
    const bool isFresh = (data[0] & 2) != 0;
    fuzz::SeatedRoom*& match = rooms[isFresh];
    if (!match || match->isOver()) {
        delete match;
        match = new fuzz::SeatedRoom(isFresh ? Stage::Greeted : Stage::InBattle);
    }
    match->room.makeCurrent();
    MatchPuppet& sender = data[0] % 2 == 0 ? *match->host : *match->guest;
    sender.sendPacket(platform::net::Bytes(data + 1, data + size));
    match->step();
    return 0;
}
