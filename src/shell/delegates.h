#pragma once

#include <functional>

namespace duskwend {

using DELEGATE_TRIGGER = std::function<void()>;

/// Called when a flying coin or gem has reached its counter.
using CallBackFunc_EffectGoldDone = std::function<void(int oldValue, int newValue)>;

}  // namespace duskwend
