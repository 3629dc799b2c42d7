/*
 * Keeps delayed calls and routines in one list and runs them in the order they were added. A task
 * holds either an action, which fires at its due time, or a routine, whose latest wait says when
 * it goes on. Cancelling and finishing only mark a task; sweep alone erases, so it must not be
 * called while a pass is walking the list.
 */
#include "platform/time/scheduler.h"

#include <algorithm>

#include "platform/scene/component.h"

namespace platform {
namespace {

/// Sixty frames of 1/60 s must count as a whole second.
constexpr double kRounding = 1e-6;

}  // namespace

Scheduler::Task& Scheduler::add(Component& owner, std::string name) {
    Task& task = *tasks_.emplace_back(std::make_unique<Task>());
    task.owner = &owner;
    task.name = std::move(name);
    return task;
}

void Scheduler::call(Component& owner, std::string name, float delay, float period, std::function<void()> action) {
    Task& task = add(owner, std::move(name));
    task.action = std::move(action);
    task.due = clock_.now_ + std::max(delay, 0.0f);
    task.period = period;
}

void Scheduler::start(Component& owner, std::string name, Routine routine) {
    Task& task = add(owner, std::move(name));
    task.routine = std::move(routine);
    resume(task);
}

// Marks every match, since names need not be unique. Erasing here would shift the list under a
// pass whose task is the caller.
void Scheduler::cancel(const Component& owner, std::string_view name) {
    for (const auto& task : tasks_) {
        if (task->owner.get() == &owner && task->name == name) task->finished = true;
    }
}

void Scheduler::cancelAll(const Component& owner) {
    for (const auto& task : tasks_) {
        if (task->owner.get() == &owner) task->finished = true;
    }
}

bool Scheduler::isPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(
        tasks_, [&](const auto& task) { return !task->finished && task->owner.get() == &owner && task->name == name; });
}

bool Scheduler::isDue(const Task& task) const {
    if (task.finished || task.kind == Wait::Kind::EndOfFrame || clock_.frame() < task.notBeforeFrame) return false;
    const double now = task.kind == Wait::Kind::GameTime ? clock_.now_ : clock_.unscaledNow_;
    return now + kRounding >= task.due && task.owner;
}

void Scheduler::runDue() {
    // What is started during this pass waits for the next one.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        // The loop below catches up on short periods: first due at 0.1 with a period of 0.1, a
        // call fires twice when the time is 0.25.
        Task& task = *tasks_[i];
        while (isDue(task)) task.action ? fire(task) : resume(task);
    }
}

void Scheduler::runEndOfFrame() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        if (!task.finished && task.kind == Wait::Kind::EndOfFrame && task.owner) resume(task);
    }
}

void Scheduler::sweep() {
    std::erase_if(tasks_, [](const auto& task) { return task->finished || !task->owner; });
}

void Scheduler::fire(Task& task) {
    // Set before the action runs, so that an action may cancel its own task. The next due time
    // counts from the last one, not from now, so lateness does not add up.
    task.finished = task.period <= 0;
    task.due += task.period;
    guarded(*task.owner, task.action);
}

void Scheduler::resume(Task& task) {
    const auto coroutine = task.routine.coroutine_;
    // A coroutine that is done must never be resumed again.
    if (!guarded(*task.owner, [&] { coroutine.resume(); }) || coroutine.done()) {
        task.finished = true;
        return;
    }
    const Wait wait = coroutine.promise().wait;
    task.kind = wait.kind;
    task.due = (wait.kind == Wait::Kind::GameTime ? clock_.now_ : clock_.unscaledNow_) + wait.seconds;
    // Without this, a routine looping on nextFrame, whose wait is 0 seconds, would keep runDue in
    // its inner loop forever.
    task.notBeforeFrame = clock_.frame() + 1;
}

}  // namespace platform
