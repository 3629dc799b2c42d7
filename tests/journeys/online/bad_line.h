#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "platform/http/client.h"

namespace duskwend {

/// Puts a slow line that loses packets between a client and its room. It stands in for the world's HTTP client, in
/// order to swap the port in the answer to a search for that of a relay.
class BadLine final : public platform::http::Client {
public:
    /// Both apply in each direction.
    static constexpr double kLoss = 0.1;
    static constexpr std::chrono::milliseconds kDelay{150};

    explicit BadLine(platform::http::Client& http) : http_(http) {}

    std::shared_ptr<const platform::http::Transfer> send(const platform::http::Request& request) override;
    void run(platform::Phase phase) override;

private:
    int openRelay(int roomPort);

    platform::http::Client& http_;
    std::shared_ptr<const platform::http::Transfer> search_;
    std::shared_ptr<platform::http::Transfer> detour_;
    std::jthread relay_;
};

}  // namespace duskwend
