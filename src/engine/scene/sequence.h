#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// What a sequence is waiting for. It never goes on before the next frame.
struct Wait {
    double until = 0;
    bool unscaled = false;
};

/// A timed sequence: a coroutine that a component starts with `StartSequence`, or that another sequence awaits.
///
///     Sequence Door::OpenForAWhile(float seconds) {
///         Open();
///         co_await WaitSeconds(seconds);
///         co_await CloseSlowly();
///     }
///
/// Take parameters by value and hold `Ref`s across waits. To keep clear of g++ 12's faults, write `co_await` only
/// as a statement of its own, with named or scalar arguments, and never in a lambda.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Sequence awaited) {
            inner = std::exchange(awaited.handle_, {});
            return {};
        }

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type() {
            if (inner) inner.destroy();
        }

        Wait wait;
        Handle inner;  ///< the sequence that this one awaits
        std::exception_ptr failure;
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Names a started sequence. The default names none.
enum class SequenceId : std::uint64_t {};

Wait WaitSeconds(float seconds);
/// Runs on while the game is paused.
Wait WaitRealSeconds(float seconds);
inline Wait NextFrame() {
    return {};
}

}  // namespace engine
