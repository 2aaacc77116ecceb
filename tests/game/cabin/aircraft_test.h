/*
 * Starts the game in aircraft mode for the cabin tests and gives them short ways to the manager,
 * to scene objects and to their seats. A name passed to these helpers must exist, because the
 * lookup is dereferenced at once.
 */
#pragma once

#include "game/gameplay/cabin/seat_controller.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/ai_character.h"
#include "support/game_test.h"

namespace game {

/// The real aircraft, at the start of its intro.
class Aircraft : public test::GameTest {
protected:
    Aircraft() : GameTest({.mode = GameMode::Aircraft}) {}

    void SkipToPlay() {
        while (!Manager().isGamePlaying) Manager().SkipCutscene();
        Run(1);
    }

    static GameManager& Manager() { return *GameManager::Instance(); }
    static Object& Named(std::string_view name) { return *World::Current().FindObject(name, Among::All); }
    static TarnwickSeatController& SeatOf(std::string_view name) { return *Named(name).Get<TarnwickSeatController>(); }
};

}  // namespace game
