#pragma once

#include <initializer_list>
#include <iterator>

#include "platform/core/form.h"
#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/crypto/bytes.h"

namespace duskwend {

/// Damages good input a little, so that most of it still gets past the first checks. What it puts in is drawn from the
/// values that code tends to forget: the ends of each range, nothing at all, far too much, and the wrong kind.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    platform::Bytes bytes(platform::Bytes bytes);
    std::string text(std::string_view text);
    /// Still JSON, with a few values changed, dropped or repeated.
    platform::Json json(platform::Json value);
    /// As a rule the former, and now and then broken as text.
    std::string jsonText(std::string_view text);
    platform::Form form(const platform::Form& form);

    int number();
    float real();
    std::string word();

    int below(std::size_t count) { return random_.range(0, static_cast<int>(count)); }
    float between(float low, float high) { return random_.range(low, high); }
    bool oneIn(int count) { return below(count) == 0; }
    template <class Items>
    auto pick(const Items& items) {
        return *std::next(std::begin(items), below(std::size(items)));
    }
    template <class Item>
    Item pick(std::initializer_list<Item> items) {
        return items.begin()[below(items.size())];
    }

private:
    void changeOnce(platform::Bytes& bytes);
    void changeOnce(platform::Json& value);
    platform::Json anyValue();

    platform::Random random_;
};

}  // namespace duskwend
