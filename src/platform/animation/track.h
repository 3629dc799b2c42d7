#pragma once

#include <vector>

#include "platform/core/json.h"
#include "platform/core/math.h"

namespace platform {

/// How a value travels to a key.
enum class Ease { Smooth, Linear, In, Out, Back, Bounce, Step };

/// The eased counterpart of a progress from 0 to 1.
float ease(Ease kind, float progress);

/// The keys of one property in one state. Times are fractions of the state's length.
class Track {
public:
    /// From a list of [time, value, ease?] keys, or from one value that holds throughout. Throws an Error.
    static Track parse(const Json& description);

    Vec4 sample(float time) const;

private:
    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::Smooth;
    };

    std::vector<Key> keys_;
};

}  // namespace platform
