#pragma once

#include <functional>
#include <vector>

#include "engine/scene/system.h"

namespace platform {

/// How a service answers later: on the game's thread, as a frame starts, in the order in which the answers fall due.
/// They arrive while the game is paused, but wait while it is suspended.
class Mailbox final : public engine::System {
public:
    /// Never delivered before the next frame. For the game's thread only.
    void Post(std::function<void()> answer, float afterSeconds = 0);

private:
    struct Letter {
        double due;
        std::function<void()> answer;
    };

    void OnFrameStart() override;

    std::vector<Letter> letters_;  ///< soonest first
};

}  // namespace platform
