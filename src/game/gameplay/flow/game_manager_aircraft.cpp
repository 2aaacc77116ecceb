// Winning and losing in the aircraft.
#include <algorithm>

#include "game/gameplay/cabin/plane_kill_area.h"
#include "game/gameplay/cabin/seat_controller.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/flow/passenger_boarding_cutscene.h"
#include "game/layers.h"
#include "game/ui/hud/ui_manager.h"

namespace game {

bool GameManager::PlaneGameplayMode() const {
    return static_cast<bool>(passengerBoardingCutscene);
}

void GameManager::ConfigureKillAreas() {
    // Runs at creation and again when play begins; GetOrAdd keeps an area from getting a second
    // component.
    for (const Ref<Object>& area : World::Current().FindTagged(tags::kKillArea)) area->GetOrAdd<PlaneKillArea>();
}

void GameManager::EnablePlaneGameplayPhysics() {
    if (!PlaneGameplayMode()) return;
    ConfigureKillAreas();
    trackedPlanePassengers.clear();
    levelCompleteShown = false;
    for (const auto& passenger : World::Current().FindComponents<TarnwickSeatController>(Among::All)) {
        passenger->EnterGameplayPhysicsMode();
        // Passengers who are inactive at the start are left out, so the models that boarding
        // replaced and switched off do not count as gone.
        if (passenger->GetObject().IsActive()) trackedPlanePassengers.emplace_back(passenger->GetObject());
    }
}

void GameManager::CheckPlaneLevelCompletion() {
    if (!PlaneGameplayMode() || levelCompleteShown) return;
    const auto isGone = [](const Ref<Object>& passenger) { return !passenger || !passenger->IsActive(); };
    const auto gone = std::count_if(trackedPlanePassengers.begin(), trackedPlanePassengers.end(), isGone);
    // With eight tracked and the default of 8, play goes on at seven gone and ends at the eighth.
    if (gone < passengersRequiredForLevelComplete) return;
    isGamePlaying = false;
    levelCompleteShown = true;
    if (uIManager) uIManager->ShowLevelCompletePanel();
}

void GameManager::FailPlaneGameplay() {
    // The exchange lets the panel through only while play runs, so a second failure, or one after
    // the level was won, does nothing.
    if (std::exchange(isGamePlaying, false) && uIManager) uIManager->ShowLevelFailedPanel();
}

}  // namespace game
