/*
 * Turns a compiler's type name into a short readable one, falling back to the raw name when
 * demangling fails.
 */
#include "platform/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string typeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string full = readable ? readable.get() : type.name();
    // "game::Door" gives "Door"; without a colon, rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    return full.substr(full.rfind(':') + 1);
}

}  // namespace platform
