/*
 * Turns the sign to the camera and runs the countdown of a timed unlock. `StartAdWaitTime` swaps
 * the ring for the clock, `OnUpdate` counts up to `adwaitTime`, and `Relock` brings the ring back
 * and sets the item's lock again.
 */
#include "game/gameplay/items/ad_canvas_intractable.h"

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/gameplay/items/interactable_item.h"

namespace game {

void ADCanvasIntractable::OnStart() {
    AdTextState(adTimeIsRunning);
    FillAmount(0);
}

void ADCanvasIntractable::OnUpdate() {
    if (const Ref<Camera> camera = Camera::Main()) GetObject().LookAt(camera->GetObject().Position());
    if (!adTimeIsRunning) return;
    adWaitTimeInSeconds += Time().delta;
    ShowTimeLeft();
    if (adWaitTimeInSeconds > adwaitTime) Relock();
}

void ADCanvasIntractable::StartAdWaitTime() {
    // A second call during the countdown must not set the clock back to zero.
    if (std::exchange(adTimeIsRunning, true)) return;
    adWaitTimeInSeconds = 0;
    AdTextState(true);
    ShowTimeLeft();
}

void ADCanvasIntractable::Relock() {
    adFocusWaitTime = 0;
    // Cleared so that the new lock may ask for a video of its own.
    adCalled = false;
    adTimeIsRunning = false;
    AdTextState(false);
    FillAmount(0);
    interractable->isRewardedAdUnlock = true;
}

void ADCanvasIntractable::ShowTimeLeft() const {
    constexpr int kMinute = 60;
    // Fractions are cut off: 300 less 100.5 shows as 03:19. The last update may overshoot before
    // `Relock`, hence the floor of zero.
    const int seconds = std::max(static_cast<int>(adwaitTime - adWaitTimeInSeconds), 0);
    SetAdText(fmt::format("{:02}:{:02}", seconds / kMinute, seconds % kMinute));
}

void ADCanvasIntractable::AdTextState(bool state) const {
    // Only the image on the parent is switched off; the parent object itself stays active.
    fillImage->GetObject().Parent()->Get<UiImage>()->SetEnabled(!state);
    fillImage->GetObject().SetActive(!state);
    adIcon->GetObject().SetActive(!state);
    adTimeText->GetObject().SetActive(state);
}

void ADCanvasIntractable::FillAmount(float fillAmount) const {
    fillImage->SetFillAmount(fillAmount);
}

void ADCanvasIntractable::SetAdText(std::string str) const {
    adTimeText->text = std::move(str);
}

}  // namespace game
