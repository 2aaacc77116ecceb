#pragma once

#include <functional>
#include <string>

#include "playtest/session.h"

namespace bench {

using namespace playtest;  // the game is played in the play tester's words
using game::GameMode;

/// What the game spent on one frame. Whoever works the controls is not counted.
struct FrameCost {
    double stepMs = 0;
    double drawMs = 0;  ///< until the picture was finished; 0 if there was none
    std::uint64_t allocations = 0;
    FrameStats picture;

    double Ms() const { return stepMs + drawMs; }
};

/// A launch at 1280x720 without anti-aliasing, whose frames are measured.
class MeteredSession final : public Session {
public:
    /// Without a mode it starts as the game does.
    explicit MeteredSession(std::optional<GameMode> mode, app::Ads ads = app::Ads::House);

    int drawEvery = 0;  ///< frames; 0 draws none
    std::function<void(const FrameCost&)> onFrame;

    /// Runs lines of a play script.
    void Play(const std::string& script);
    /// Closes ads and skips cut-scenes until the player has the controls.
    void AwaitPlay();
    /// Goes on until a passenger is at the desk and the next one waits, or until the cabin has settled.
    void AwaitPassengers();
    /// From the launch or from play.
    void GoToMenu();
    /// From the menu, until the gameplay scene's first frame has run.
    void StartFromMenu(GameMode mode);

    const FrameCost& LastFrame() const { return last_; }

private:
    void Step() override;
    void Await(const std::function<bool()>& done);

    FrameCost last_;
};

}  // namespace bench
