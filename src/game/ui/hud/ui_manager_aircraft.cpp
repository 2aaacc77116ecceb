// The HUD's buttons for the aircraft's door, and for picking up and throwing a passenger.
#include "engine/ui/controls/button.h"
#include "game/gameplay/cabin/aircraft_door.h"
#include "game/gameplay/player/player_detection.h"
#include "game/ui/hud/ui_manager.h"

namespace game {
namespace {

/// A button that the scene has given something to do keeps to that.
void BindUnlessBound(Button& button, Callback<> handler) {
    // Tests only whether an action is set, so a button with one never gets the HUD's handler and a
    // press is not handled twice.
    if (!button.action) button.onClick.Listen(std::move(handler));
}

void Show(Ref<Button> button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

}  // namespace

// Each pair is bound only when it is complete.
void UIManager::BindAircraftButtons() {
    if (openDoorButton && closeDoorButton) {
        BindUnlessBound(*openDoorButton, {this, &UIManager::OnOpenAircraftDoor});
        BindUnlessBound(*closeDoorButton, {this, &UIManager::OnCloseAircraftDoor});
    }
    if (pickCharacterButton && throwCharacterButton) {
        BindUnlessBound(*pickCharacterButton, {this, &UIManager::OnPickCharacterButton});
        BindUnlessBound(*throwCharacterButton, {this, &UIManager::OnThrowCharacterButton});
    }
}

// Remembers the door that the open and close handlers will act on. Passing none hides both door
// buttons at the next refresh, which follows at once.
void UIManager::SetAircraftDoorTarget(Ref<AircraftDoor> door) {
    currentAircraftDoor = door;
    RefreshAircraftButtons();
}

void UIManager::SetCharacterInteractionButtons(Ref<PlayerDetection> receiver, bool showPick, bool showThrow) {
    characterButtonReceiver = receiver;
    // With both requested, pick becomes true && !true, which is false, so the two buttons are
    // never asked for together.
    requestedPickCharacterButton = showPick && !showThrow;
    requestedThrowCharacterButton = showThrow;
    RefreshAircraftButtons();
}

// Works the flag out afresh from the two level-end panels, so calling it after they close lifts
// the suppression again. The door and the requests are kept meanwhile, and the buttons return as
// they were last asked for.
void UIManager::SuppressAircraftButtons() {
    const auto isUp = [](Ref<Object> panel) { return panel && panel->IsActive(); };
    planeInteractionButtonsSuppressed = isUp(levelFailedPanel) || isUp(levelCompletePanel);
    RefreshAircraftButtons();
}

// Derives visibility from the stored state alone, which is why whatever changes that state ends
// with a call to this.
void UIManager::RefreshAircraftButtons() const {
    const bool live = !planeInteractionButtonsSuppressed;
    Show(pickCharacterButton, live && requestedPickCharacterButton);
    Show(throwCharacterButton, live && requestedThrowCharacterButton);
    // The door buttons count only as a pair: with one missing, the other is left as it is.
    if (!openDoorButton || !closeDoorButton) return;
    // The door is asked each time instead of being remembered, so a refresh must follow a change
    // of the door before the buttons swap.
    Show(openDoorButton, live && currentAircraftDoor && !currentAircraftDoor->IsOpen());
    Show(closeDoorButton, live && currentAircraftDoor && currentAircraftDoor->IsOpen());
}

void UIManager::OnOpenAircraftDoor() {
    if (!planeInteractionButtonsSuppressed && currentAircraftDoor) currentAircraftDoor->OpenDoor();
    RefreshAircraftButtons();
}

void UIManager::OnCloseAircraftDoor() {
    if (!planeInteractionButtonsSuppressed && currentAircraftDoor) currentAircraftDoor->CloseDoor();
    RefreshAircraftButtons();
}

// The receiver is tested at the press because it is set apart from the visibility: a shown button
// without a receiver does nothing.
void UIManager::OnPickCharacterButton() const {
    if (!planeInteractionButtonsSuppressed && characterButtonReceiver) characterButtonReceiver->PickTargetCharacter();
}

void UIManager::OnThrowCharacterButton() const {
    if (!planeInteractionButtonsSuppressed && characterButtonReceiver) characterButtonReceiver->ThrowCarriedCharacter();
}

}  // namespace game
