#pragma once

#include "app/options.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace app {

/// A world with all of the game's services and scenes, as every program and whole-game test has it. It needs no
/// window and no graphics context: whoever wants pictures makes an `engine::Graphics` for it.
class Game {
public:
    /// The starting scene loads with the first step; an unknown one is a `UsageError`. Without a data folder nothing
    /// is saved, and without a seed every launch is the same.
    explicit Game(const Options& options, engine::AudioOutput audio = engine::AudioOutput::Silent);

    engine::World& GetWorld() { return world_; }

    /// Runs a frame of so many real seconds, then saves whatever it changed.
    void Step(float seconds);
    bool HasQuit();

private:
    void ProvideEngine(const Options& options, engine::AudioOutput audio);
    void ProvidePlatform(const Options& options);
    void ProvideAds(Ads ads);
    void ChooseStart(const Options& options);

    engine::World world_;
    bool servicesAreOwed_ = false;  ///< the launch skips the boot scene, so they join once its own has loaded
};

}  // namespace app
