#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace master {

/// The luck of eggs, offers, quests and bots. Secrets come from platform/crypto instead.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    /// Both ends included.
    int between(int least, int most) { return std::uniform_int_distribution(least, most)(engine_); }
    int below(std::size_t count) { return between(0, static_cast<int>(count) - 1); }

    /// The list must not be empty.
    template <class T>
    const T& pick(const std::vector<T>& list) {
        return list[below(list.size())];
    }

    /// Removes a random element from a list that is not empty.
    template <class T>
    T draw(std::vector<T>& list) {
        const auto place = list.begin() + below(list.size());
        T drawn = std::move(*place);
        list.erase(place);
        return drawn;
    }

private:
    std::mt19937 engine_;
};

}  // namespace master
