#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "master/side.h"
#include "platform/core/form.h"

namespace master {

/// Players reach the client port; only rooms reach the internal one.
enum class Port { Client, Internal };

/// One request as it came in. Every reader refuses it with Code::BadFields when its field is missing or malformed.
struct Request {
    static constexpr std::size_t kLongestId = 512;

    Port port = Port::Client;
    std::string path;
    /// The query's and the form's fields together.
    platform::Form fields;
    /// The address at which the sender reached this machine, and so can reach its rooms.
    std::string localAddress = "127.0.0.1";

    bool has(std::string_view name) const { return fields.find(name) != nullptr; }
    /// A text that is not empty.
    const std::string& text(std::string_view name, std::size_t longest = kLongestId) const;
    int number(std::string_view name, int least = 0, int most = std::numeric_limits<int>::max()) const;
    bool flag(std::string_view name) const { return number(name, 0, 1) == 1; }
    Side side(std::string_view name) const;
};

}  // namespace master
