#pragma once

#include <memory>

#include "platform/http/client.h"

namespace platform::http {

/// Real HTTP, and HTTPS with verified certificates. It follows no redirect and sets no time limit of its own.
class CurlClient final : public Client {
public:
    CurlClient();
    ~CurlClient() override;

    std::shared_ptr<const Transfer> send(const Request& request) override;
    void run(Phase phase) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::http
