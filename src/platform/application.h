#pragma once

namespace platform {

/// The running program, as the game sees it.
class Application {
public:
    /// The program ends, with everything saved, once the current frame is over.
    void Quit() { quitting_ = true; }
    bool IsQuitting() const { return quitting_; }

private:
    bool quitting_ = false;
};

}  // namespace platform
