// The forgiving JSON reader, which reads every answer of the master and the local save.

#include "platform/core/json.h"
#include "fuzz/support/fault.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::Json value = platform::Json::parse(text);
    // What it read must write out and read back as the same value.
    const std::string written = value.dump();
    if (platform::Json::parse(written).dump() != written) duskwend::fuzz::fault("a value reads back otherwise");
    return 0;
}
