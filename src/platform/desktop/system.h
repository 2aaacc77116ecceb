// What the desktop's operating system tells, and does for the game.
#pragma once

#include <chrono>

#include "platform/device.h"
#include "platform/network.h"
#include "platform/store.h"

namespace platform {

/// A desktop's graphics memory is known only where the kernel's driver tells it.
Device DetectDevice();

/// Reachable while some interface other than the loopback is up and has an address.
class SystemNetwork final : public Network {
    Reachability Detect() const override;

    // The game asks every frame, and the system is asked once a second.
    mutable std::chrono::steady_clock::time_point nextLook_;
    mutable Reachability seen_ = Reachability::None;
};

/// Opens links in the player's browser.
class BrowserStore final : public Store {
    void Browse(const std::string& url) override;
};

}  // namespace platform
