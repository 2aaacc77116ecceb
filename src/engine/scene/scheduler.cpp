/*
 * Runs delayed calls and coroutine sequences for components once their time has come on the scaled
 * or the real clock. Stopping, cancelling and finishing only empty an entry's owner. Run erases
 * such entries after its loops, so callbacks may add or cancel work meanwhile.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

Wait WaitSeconds(float seconds) {
    return {Time().now + seconds, false};
}

Wait WaitRealSeconds(float seconds) {
    return {Time().unscaledNow + seconds, true};
}

void Scheduler::CallAfter(Component& owner, float seconds, Component::Method method) {
    calls_.push_back({owner, method, clock_.now + seconds});
}

void Scheduler::CancelCalls(const Component& owner, Component::Method method) {
    for (Call& call : calls_)
        if (call.owner.Get() == &owner && call.method == method) call.owner = nullptr;
}

bool Scheduler::IsCallPending(const Component& owner, Component::Method method) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& call) { return call.owner.Get() == &owner && call.method == method; });
}

SequenceId Scheduler::Start(Component& owner, Sequence sequence) {
    // Ids start at 1, since 0 names none. The sequence runs at once to its first wait, and may
    // have ended before its id is returned.
    Task& task = tasks_.emplace_back(Task{owner, std::move(sequence), SequenceId{++started_}});
    Resume(task);
    return task.id;
}

void Scheduler::Stop(const Component& owner, SequenceId id) {
    for (Task& task : tasks_)
        if (task.id == id && task.owner.Get() == &owner) task.owner = nullptr;
}

void Scheduler::StopAll(const Component& owner) {
    for (Task& task : tasks_)
        if (task.owner.Get() == &owner) task.owner = nullptr;
}

bool Scheduler::IsRunning(const Component& owner, SequenceId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [&](const Task& task) { return task.id == id && task.owner.Get() == &owner; });
}

void Scheduler::Run() {
    // Calls added by a callback lie past count and wait for the next Run.
    for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
        Component* owner = calls_[i].owner.Get();
        if (!owner || !HasCome({calls_[i].due})) continue;
        // Emptied before the call, so that the method can schedule itself afresh. The method is
        // copied out because calls_ may grow and move meanwhile.
        calls_[i].owner = nullptr;
        Guard(owner, "a delayed call", [owner, method = calls_[i].method] { (owner->*method)(); });
    }
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = tasks_[i];
        // The frame test holds back a sequence that a delayed call has just started, as it has
        // already run this frame.
        if (task.owner && task.waitingSinceFrame < clock_.frame && HasCome(task.wait)) Resume(task);
    }
    std::erase_if(calls_, [](const Call& call) { return !call.owner; });
    std::erase_if(tasks_, [](const Task& task) { return !task.owner; });
}

bool Scheduler::HasCome(Wait wait) const {
    constexpr double kRounding = 1e-6;  // so that thirty frames of a sixtieth make half a second
    return (wait.unscaled ? clock_.unscaledNow : clock_.now) + kRounding >= wait.until;
}

void Scheduler::Resume(Task& task) {
    bool waiting = false;
    Guard(task.owner.Get(), "a sequence", [&] { waiting = RunToNextWait(task, task.sequence.handle_); });
    task.waitingSinceFrame = clock_.frame;
    if (!waiting) task.owner = nullptr;
}

/// False when the sequence has run to its end instead, or was stopped on the way.
bool Scheduler::RunToNextWait(Task& task, Sequence::Handle sequence) {
    Sequence::promise_type& state = sequence.promise();
    do {
        // The innermost sequence runs first. When it ends, its awaiter goes on in the same frame,
        // and a newly awaited one starts at once through the loop.
        if (state.inner) {
            if (RunToNextWait(task, state.inner)) return true;
            std::exchange(state.inner, {}).destroy();
        }
        // The inner sequence may have stopped its own task.
        if (!task.owner) return false;
        sequence.resume();
        // The exception passes up through the awaiting sequences without resuming them, so it ends
        // the whole task.
        if (state.failure) std::rethrow_exception(state.failure);
    } while (state.inner);
    task.wait = state.wait;
    return !sequence.done();
}

}  // namespace engine
