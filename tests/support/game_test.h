#pragma once

#include "app/game.h"
#include "support/world_test.h"

namespace test {

/// A test of the whole game, without ads, after its first frame. It fails if there were faults.
class GameTest : public testing::Test {
protected:
    explicit GameTest(app::Options options, engine::AudioOutput audio = engine::AudioOutput::Silent)
        : launch(ForTests(std::move(options)), audio) {
        RunFrames();
    }

    void TearDown() override { EXPECT_EQ(launch.GetWorld().FaultCount(), 0); }

    void RunFrames(int frames = 1) {
        while (frames-- > 0) launch.Step(kFrame);
    }

    /// Real seconds, so that it also runs through a pause.
    template <class Condition>
    [[nodiscard]] bool RunUntil(Condition condition, float seconds) {
        for (const double end = engine::Time().realNow + seconds; engine::Time().realNow < end; RunFrames())
            if (condition()) return true;
        return false;
    }

    void Run(float seconds) {
        std::ignore = RunUntil([] { return false; }, seconds);
    }

    LogSpy log;
    app::Game launch;

private:
    static app::Options ForTests(app::Options options) {
        options.ads = app::Ads::None;
        options.assetsFolder = AssetsFolder();
        return options;
    }
};

}  // namespace test
