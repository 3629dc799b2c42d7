#pragma once

#include <chrono>
#include <thread>

namespace duskwend {

/// A slow line that loses packets, between one client and a UDP port of this machine.
class LossyRelay {
public:
    /// Both apply in each direction.
    static constexpr double kLoss = 0.1;
    static constexpr std::chrono::milliseconds kDelay{150};

    explicit LossyRelay(int roomPort);

    /// What the client connects to instead.
    int port() const { return port_; }

private:
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace duskwend
