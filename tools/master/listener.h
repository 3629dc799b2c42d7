#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "master/request.h"

namespace httplib {
class Server;
}

namespace master {

/// One HTTP port, served by threads of its own until this object goes.
class Listener {
public:
    /// Gives the answer's JSON text, or nothing for an unknown path. Called from several threads at once.
    using Handler = std::function<std::optional<std::string>(const Request&)>;

    /// Takes the port (0 for any free one), or throws. Connections queue up until serve() is called.
    Listener(Port role, const std::string& address, int port);
    ~Listener();

    int port() const { return port_; }
    void serve(Handler handler);

private:
    Port role_;
    int port_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

}  // namespace master
