// What a room sends a client, which keeps its copies of the room's objects from it: the input is one packet from the
// room. A client that has left is sent to a room again.

#include "fuzz/support/fault.h"
#include "fuzz/support/fuzz_world.h"
#include "fuzz/support/match_world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const duskwend::fuzz::QuietLog quiet;
    using namespace duskwend;
    // Never destroyed at exit, where it would outlive the services that it uses.
    static fuzz::ClientInRoom* match = nullptr;
    if (!match || !match->isConnected()) {
        delete match;
        match = new fuzz::ClientInRoom;
        if (!match->isConnected()) fuzz::fault("the client never reached the room");
    }
    match->deliver({data, size});
    return 0;
}
