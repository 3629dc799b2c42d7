#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/time/clock.h"
#include "platform/time/routine.h"

namespace platform {

class Component;

/// Runs the delayed calls and routines of a world's components, in the order in which they were started.
/// Components reach it through their own `after`, `every`, `startRoutine` and `cancel`.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    /// A period of 0 calls once.
    void call(Component& owner, std::string name, float delay, float period, std::function<void()> action);
    /// Runs the routine up to its first wait.
    void start(Component& owner, std::string name, Routine routine);

    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);
    bool isPending(const Component& owner, std::string_view name) const;

    void runDue();
    void runEndOfFrame();
    /// Frees what has finished, was cancelled or has lost its owner.
    void sweep();

private:
    struct Task {
        Handle<Component> owner;
        std::string name;
        std::function<void()> action;
        Routine routine;
        Wait::Kind kind = Wait::Kind::GameTime;
        double due = 0;
        double period = 0;
        long notBeforeFrame = 0;
        bool finished = false;
    };

    Task& add(Component& owner, std::string name);
    bool isDue(const Task& task) const;
    void fire(Task& task);
    void resume(Task& task);

    const Clock& clock_;
    /// Boxed, because a running task may add others.
    std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace platform
