#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "platform/net/message.h"

namespace platform::net {

class Behaviour;

/// One remote call of a behaviour. Its arguments travel as the receiving method declares them (see Writer::write).
struct Call {
    enum class Kind {
        Command,     ///< From a client to the server, on that client's own player object.
        ClientCall,  ///< From the server to every client's copy of the object.
    };
    using Receive = void (*)(Behaviour&, Reader&);

    Kind kind;
    std::uint32_t id;
    std::string_view name;
    Receive receive;
};

struct CallTable {
    std::string_view className;
    std::vector<Call> calls;
};

template <auto Method>
struct Remote;

template <class Owner, class... Args, void (Owner::*Method)(Args...)>
struct Remote<Method> {
    static Writer encode(const std::decay_t<Args>&... args) {
        Writer writer;
        (writer.write(args), ...);
        return writer;
    }

    /// The method runs only once the whole message has proved sound.
    static void receive(Behaviour& behaviour, Reader& reader) {
        const std::tuple<std::decay_t<Args>...> args{reader.read<std::decay_t<Args>>()...};
        reader.expectEnd();
        std::apply([&](const auto&... values) { (static_cast<Owner&>(behaviour).*Method)(values...); }, args);
    }
};

template <auto Method>
Call command(std::uint32_t id, std::string_view name) {
    return {Call::Kind::Command, id, name, &Remote<Method>::receive};
}

template <auto Method>
Call clientCall(std::uint32_t id, std::string_view name) {
    return {Call::Kind::ClientCall, id, name, &Remote<Method>::receive};
}

}  // namespace platform::net
