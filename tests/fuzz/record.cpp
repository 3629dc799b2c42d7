// Battle records come from other players by way of the master, as bots and replays. The input is the record's bytes;
// the game reads them as the Base64 text in which they travel.

#include "battle/session/record_format.h"
#include "fuzz/support/fault.h"
#include "fuzz/support/fuzz_world.h"
#include "master/bots.h"
#include "platform/crypto/base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duskwend;
    const std::string text = platform::base64Encode(platform::ByteView(data, size));
    cRecordReader reader(text);
    std::size_t commands = 0;
    while (reader.f_Public_Next()) {
        // Every command takes bytes, so a record cannot hold more than it has bytes.
        if (++commands > size) fuzz::fault("more commands than bytes");
    }
    if (!reader._isEndOfData()) fuzz::fault("reading stopped before the end");
    // The master checks a record's header before it keeps one.
    master::isBattleRecord(text, 1);
    // As text, which need not be Base64 at all.
    cRecordReader asText(fuzz::textOf(data, size));
    while (asText.f_Public_Next()) {
    }
    return 0;
}
