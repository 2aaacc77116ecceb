/*
 * Keeps the answers sorted by the unscaled time at which they fall due, and runs the ripe ones as
 * a frame starts.
 */
#include "platform/mailbox.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/world.h"

namespace platform {

void Mailbox::Post(std::function<void()> answer, float afterSeconds) {
    const double due = engine::Time().unscaledNow + afterSeconds;
    // Goes in after equal times, so answers due together run in the order of posting.
    letters_.insert(std::ranges::upper_bound(letters_, due, {}, &Letter::due), {due, std::move(answer)});
}

void Mailbox::OnFrameStart() {
    if (engine::World::Current().IsSuspended()) return;
    const auto firstLater = std::ranges::upper_bound(letters_, engine::Time().unscaledNow, {}, &Letter::due);
    // Taken out before the first one runs, because an answer may post another and so change
    // `letters_`.
    const std::vector<Letter> arrived(std::move_iterator(letters_.begin()), std::move_iterator(firstLater));
    letters_.erase(letters_.begin(), firstLater);
    for (const Letter& letter : arrived) engine::Guard(nullptr, "a service's answer", letter.answer);
}

}  // namespace platform
