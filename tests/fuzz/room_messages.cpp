// What a seated player sends its room: the first byte says whether the host (even) or the guest (odd) sends, and the
// rest is one packet, which may hold several messages or broken ones. The battle goes on between inputs, and a room
// whose battle has ended is set up anew.

#include "fuzz/support/fuzz_world.h"
#include "fuzz/support/match_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const duskwend::fuzz::QuietLog quiet;
    using namespace duskwend;
    // Never destroyed at exit, where it would outlive the services that it uses.
    static fuzz::SeatedRoom* match = nullptr;
    if (!match || match->isOver()) {
        delete match;
        match = new fuzz::SeatedRoom;
    }
    if (size == 0) return 0;
    match->room.makeCurrent();
    MatchPuppet& sender = data[0] % 2 == 0 ? *match->host : *match->guest;
    sender.sendPacket(platform::net::Bytes(data + 1, data + size));
    match->step();
    return 0;
}
