#pragma once

#include <string>

#include "game/game.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace game {

class InteractableItem;

/// The sign over an item that a video unlocks: a ring that fills while the item is looked at, and after the reward a
/// countdown, at whose end it locks the item again. Its Z axis points at the camera.
class ADCanvasIntractable final : public Component {
public:
    // Required.
    Ref<InteractableItem> interractable;
    Ref<UiImage> fillImage;  ///< its parent carries the ring's background
    Ref<Label> adTimeText;
    Ref<UiImage> adIcon;

    float adwaitTime = 300;  ///< seconds that an unlock lasts

    // The item keeps these.
    float adFocusWaitTime = 0;  ///< seconds that it has been looked at
    bool adCalled = false;      ///< this lock has asked for its one video

    /// Does nothing while the countdown runs.
    void StartAdWaitTime();
    bool AdTimeIsRunning() const { return adTimeIsRunning; }
    /// True shows the countdown, and false the lock.
    void AdTextState(bool state) const;
    void FillAmount(float fillAmount) const;
    void SetAdText(std::string str) const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowTimeLeft() const;
    void Relock();

    bool adTimeIsRunning = false;
    float adWaitTimeInSeconds = 0;
};

}  // namespace game
