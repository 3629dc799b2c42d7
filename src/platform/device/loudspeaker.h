#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class Mixer;
class World;
}  // namespace platform

namespace platform::device {

/// Gives a world a Mixer and plays it on the default audio device. Without such a device the world stays silent.
class Loudspeaker {
public:
    explicit Loudspeaker(World& world);
    ~Loudspeaker();
    Loudspeaker(const Loudspeaker&) = delete;
    Loudspeaker& operator=(const Loudspeaker&) = delete;

private:
    std::shared_ptr<Mixer> mixer_;
    std::uint32_t device_ = 0;
};

}  // namespace platform::device
