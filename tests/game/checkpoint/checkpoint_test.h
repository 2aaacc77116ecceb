/*
 * Starts the game in checkpoint mode, skips the intro and supplies the steps that the hall's tests
 * share: waiting for a state, waiting for a passenger to reach inspection, and hitting it. Hits go
 * straight to the chest's OnRaycastHit, so they need no aim.
 */
#pragma once

#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"
#include "support/game_test.h"

namespace game {

/// The real hall, with its intro skipped.
class Checkpoint : public test::GameTest {
protected:
    using State = AiCharacter::CharacterState;

    explicit Checkpoint(AudioOutput audio = AudioOutput::Silent) : GameTest({.mode = GameMode::Checkpoint}, audio) {
        GameManager::Instance()->SkipCutscene();
    }

    [[nodiscard]] bool Becomes(const AiCharacter& passenger, State state, float seconds) {
        return RunUntil([&] { return passenger.CurrentState() == state; }, seconds);
    }

    /// Runs until that passenger is being inspected; a fault if it never comes to that.
    AiCharacter& AtTheDesk(PassengerId id) {
        // Inspected can be empty between two passengers, so it is tested before its ID is read.
        EXPECT_TRUE(RunUntil([id] { return Crowd()->Inspected() && Crowd()->Inspected()->ID == id; }, 60));
        return *Crowd()->Inspected();
    }

    // The effect depends on what the passenger is doing: one standing at the desk goes into Punch,
    // while one that is leaving or getting up drops into Regdoll.
    static void Flinch(AiCharacter& passenger) { Chest(passenger).OnRaycastHit(kForward, 10, false, false, false); }
    static void Floor(AiCharacter& passenger, Vec3 direction = kForward) {
        Chest(passenger).OnRaycastHit(direction, 300, true, false, false);
    }
    static OnHit& Chest(AiCharacter& passenger) { return *passenger.GetObject().Require("Chest").Get<OnHit>(); }
};

}  // namespace game
