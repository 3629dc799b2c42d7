// The forgiving JSON reader, which reads every answer of the master and the local save.

#include "platform/core/json.h"
#include "fuzz/support/fault.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::Json value = platform::Json::parse(text);
    // What it read must write out and read back as the same value; a whole number and a real of the same value are
    // the same, so the real -0 may come back as the whole 0.
    if (!(platform::Json::parse(value.dump()) == value)) duskwend::fuzz::fault("a value reads back otherwise");
    return 0;
}
