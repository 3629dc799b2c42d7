#pragma once

#include <chrono>
#include <memory>

#include "platform/scene/system.h"

namespace platform::net {

class Client;
class Server;

/// The world's end of a match, if it has one: takes messages in before a frame and sends them out after it.
/// Game code goes through Manager and Behaviour instead.
class Network : public System {
public:
    // Shared, because a handler may end the very peer that is calling it.
    std::shared_ptr<Server> server;
    std::shared_ptr<Client> client;

    void run(Phase phase) override;
    /// Between frames: a server takes in what arrives until then; anything else sleeps.
    void waitUntil(std::chrono::steady_clock::time_point until);
};

Network& network();

}  // namespace platform::net
