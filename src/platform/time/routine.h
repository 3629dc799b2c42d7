#pragma once

#include <coroutine>
#include <utility>

namespace platform {

/// What a routine waits for. Always at least until the next frame, or the end of this one.
struct Wait {
    enum class Kind { GameTime, UnscaledTime, EndOfFrame };

    Kind kind = Kind::GameTime;
    float seconds = 0;
};

inline Wait nextFrame() {
    return {};
}
inline Wait waitSeconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait waitUnscaled(float seconds) {
    return {Wait::Kind::UnscaledTime, seconds};
}
/// After this frame's layout, before its destruction.
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

/// Work that spans frames, written as a coroutine and handed to Component::startRoutine:
///
///     Routine Door::swing(std::string sound) {
///         co_await waitSeconds(0.5f);
///         while (isBlocked()) co_await nextFrame();
///     }
///
/// Take arguments by value and do not make a capturing lambda a routine: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

}  // namespace platform
