#pragma once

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
};

Network& network();

}  // namespace platform::net
