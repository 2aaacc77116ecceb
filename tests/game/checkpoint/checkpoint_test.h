#pragma once

#include "app/game.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"
#include "support/world_test.h"

namespace game {

/// The real hall, with its intro skipped.
class Checkpoint : public testing::Test {
protected:
    using State = AiCharacter::CharacterState;

    explicit Checkpoint(AudioOutput audio = AudioOutput::Silent) : launch(Options(), audio) {
        launch.Step(test::kFrame);
        GameManager::Instance()->SkipCutscene();
    }

    void TearDown() override { EXPECT_EQ(launch.GetWorld().FaultCount(), 0); }

    template <class Condition>
    [[nodiscard]] bool RunUntil(Condition condition, float seconds) {
        for (const double end = Time().now + seconds; Time().now < end; launch.Step(test::kFrame))
            if (condition()) return true;
        return false;
    }

    void Run(float seconds) {
        std::ignore = RunUntil([] { return false; }, seconds);
    }

    [[nodiscard]] bool Becomes(const AiCharacter& passenger, State state, float seconds) {
        return RunUntil([&] { return passenger.CurrentState() == state; }, seconds);
    }

    /// Runs until that passenger is being inspected; a fault if it never comes to that.
    AiCharacter& AtTheDesk(PassengerId id) {
        EXPECT_TRUE(RunUntil([id] { return Crowd()->Inspected() && Crowd()->Inspected()->ID == id; }, 60));
        return *Crowd()->Inspected();
    }

    static void Flinch(AiCharacter& passenger) { Chest(passenger).OnRaycastHit(kForward, 10, false, false, false); }
    static void Floor(AiCharacter& passenger, Vec3 direction = kForward) {
        Chest(passenger).OnRaycastHit(direction, 300, true, false, false);
    }
    static OnHit& Chest(AiCharacter& passenger) { return *passenger.GetObject().Require("Chest").Get<OnHit>(); }

    test::LogSpy log;
    app::Game launch;

private:
    static app::Options Options() {
        app::Options options;
        options.mode = GameMode::Checkpoint;
        options.ads = app::Ads::None;
        options.assetsFolder = test::AssetsFolder();
        return options;
    }
};

}  // namespace game
