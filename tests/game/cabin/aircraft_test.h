#pragma once

#include "app/game.h"
#include "game/gameplay/cabin/seat_controller.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/ai_character.h"
#include "support/world_test.h"

namespace game {

/// The real aircraft, at the start of its intro.
class Aircraft : public testing::Test {
protected:
    Aircraft() : launch(Options(), AudioOutput::Silent) { Run(test::kFrame); }

    void TearDown() override { EXPECT_EQ(launch.GetWorld().FaultCount(), 0); }

    /// Real seconds, so that it also runs through a pause.
    template <class Condition>
    [[nodiscard]] bool RunUntil(Condition condition, float seconds) {
        for (const double end = Time().realNow + seconds; Time().realNow < end; launch.Step(test::kFrame))
            if (condition()) return true;
        return false;
    }

    void Run(float seconds) {
        std::ignore = RunUntil([] { return false; }, seconds);
    }

    void SkipToPlay() {
        while (!Manager().isGamePlaying) Manager().SkipCutscene();
        Run(1);
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static Object& Named(std::string_view name) { return *World::Current().FindObject(name, Among::All); }
    static TarnwickSeatController& SeatOf(std::string_view name) { return *Named(name).Get<TarnwickSeatController>(); }

    test::LogSpy log;
    app::Game launch;

private:
    static app::Options Options() {
        app::Options options;
        options.mode = GameMode::Aircraft;
        options.ads = app::Ads::None;
        options.assetsFolder = test::AssetsFolder();
        return options;
    }
};

}  // namespace game
