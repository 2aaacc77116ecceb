#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>

#include "app/game.h"
#include "engine/render/frame_stats.h"

namespace engine {
class Graphics;
class Image;
}  // namespace engine

namespace platform {
class OffscreenContext;
}  // namespace platform

namespace playtest {

using namespace engine;  // commands are written in the engine's words

inline constexpr float kFrameSeconds = 1.0f / 60;

/// The game did not do what a command needed of it. The text says what was seen instead.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One launch of the game on a fixed clock, with no window or sound card. A frame with a fault in it is a `Failure`.
/// Once the game has quit, frames change nothing.
class Session {
public:
    /// `state` prints to `output`, and `shot` writes below `shotsFolder`. The first frame loads the scene.
    Session(const app::Options& options, std::ostream& output, std::string shotsFolder = "");
    virtual ~Session();

    World& GetWorld() { return game_.GetWorld(); }
    std::ostream& Output() { return output_; }
    const std::string& ShotsFolder() const { return shotsFolder_; }

    void RunFrames(std::int64_t frames = 1);
    void RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }
    /// Asks `done` before each frame and after the last; false if it has not said yes within so many seconds.
    [[nodiscard]] bool RunUntil(float seconds, const std::function<bool()>& done);
    static std::int64_t FramesIn(float seconds);
    /// Plays `action`, closing every full-screen ad that comes up meanwhile. The action never sees their frames.
    void PlayThroughAds(const std::function<void()>& action);

    /// Draws the present frame.
    Image Shoot();
    FrameStats LastShot() const;

protected:
    /// The game's own share of a frame.
    virtual void Step() { game_.Step(kFrameSeconds); }
    Graphics& GetGraphics();

private:
    void CloseAds();
    void FailOnFault();
    void GiveServersTime();

    std::unique_ptr<platform::OffscreenContext> context_;  ///< made when first needed, as are the graphics
    app::Game game_;
    std::unique_ptr<Graphics> graphics_;
    std::ostream& output_;
    std::string shotsFolder_;
    bool closesAds_ = false;
    std::int64_t framesAwaitingServers_ = 0;
};

}  // namespace playtest
