/*
 * Shares a counted loop between the calling thread and as many extra threads as a process-wide
 * count of idle cores allows. Threads take indices from one shared counter, so uneven work
 * balances itself. The caller works too, so a nested loop finishes even when no core is idle.
 */
#include "art/kit/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace art {
namespace {

/// Cores that no loop is using, so that nested loops do not multiply the threads.
std::atomic<int> idleCores{static_cast<int>(std::thread::hardware_concurrency()) - 1};

bool ClaimCore() {
    // Taken first and tested after, so two threads cannot both claim the last core.
    if (--idleCores >= 0) return true;
    ++idleCores;
    return false;
}

}  // namespace

void ParallelFor(int count, const std::function<void(int)>& work) {
    std::atomic<int> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto drain = [&] {
        try {
            for (int index = next++; index < count; index = next++) work(index);
        } catch (...) {
            const std::lock_guard lock(failureLock);
            failure = std::current_exception();
            // Stops further indices from being handed out; calls already running still finish.
            next = count;
        }
    };

    std::vector<std::thread> threads;
    while (std::ssize(threads) < count - 1 && ClaimCore()) {
        threads.emplace_back([&] {
            drain();
            ++idleCores;
        });
    }
    drain();
    // The threads use this function's locals, so they must end before it returns or throws.
    for (std::thread& thread : threads) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace art
