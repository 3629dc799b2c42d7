// What a seated player sends its room: the input is one packet from the host, which may hold several messages or
// broken ones. The battle goes on between inputs, and a room whose battle has ended is set up anew.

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
    match->room.makeCurrent();
    match->host->sendPacket(platform::net::Bytes(data, data + size));
    match->step();
    return 0;
}
