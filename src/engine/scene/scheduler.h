#pragma once

#include <deque>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/component.h"

namespace engine {

/// Everything that components have asked to happen later: delayed calls and timed sequences.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    void CallAfter(Component& owner, float seconds, Component::Method method);
    void CancelCalls(const Component& owner, Component::Method method);
    bool IsCallPending(const Component& owner, Component::Method method) const;

    SequenceId Start(Component& owner, Sequence sequence);
    void Stop(const Component& owner, SequenceId id);
    void StopAll(const Component& owner);
    bool IsRunning(const Component& owner, SequenceId id) const;

    /// Runs what has come due, delayed calls first.
    void Run();

private:
    struct Call {
        Ref<Component> owner;  ///< emptied once made or cancelled
        Component::Method method;
        double due;
    };

    struct Task {
        Ref<Component> owner;  ///< emptied once finished or stopped
        Sequence sequence;
        SequenceId id;
        Wait wait;
        std::uint64_t waitingSinceFrame = 0;
    };

    bool HasCome(Wait wait) const;
    void Resume(Task& task);
    static bool RunToNextWait(Task& task, Sequence::Handle sequence);

    const Clock& clock_;
    std::vector<Call> calls_;
    std::deque<Task> tasks_;  ///< a running task may start others, and must not move meanwhile
    std::uint64_t started_ = 0;
};

}  // namespace engine
