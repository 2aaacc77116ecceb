/*
 * Runs two independent sequences while the component is enabled: one cross-fades random pictures,
 * the other fills the bars and the percentage by elapsed time. Enabling resets the progress and
 * picks a first picture before both start, and disabling stops them. The picture sequence goes on
 * after the progress has reached its end.
 */
#include "game/ui/menus/loading.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace game {

void Loading::OnCreate() {
    if (loadingTransparentImage) transparentAnimator = loadingTransparentImage->GetObject().Get<Animator>();
}

void Loading::OnEnable() {
    ResetLoadingProgress();
    SetStartingImage();
    StartSequence(ImageChangesRoutine());
    StartSequence(LoadingProgressRoutine());
}

void Loading::OnDisable() {
    StopAllSequences();
    ResetLoadingProgress();
}

void Loading::SetFillAmount(float amount) const {
    FillAll({firstFillImage, secondFillImage, thirdFillImage}, amount);
    if (percentageText) percentageText->text = fmt::format("{}%", RoundedPercent(amount));
}

Sequence Loading::LoadingProgressRoutine() {
    // Unscaled time keeps the count going while the game is paused. With a duration of 5, 2.5
    // seconds give 0.5 and "50%". Time is added before the display, so the last pass shows 100%
    // before the loop ends.
    for (float elapsed = 0; ShareOfTime(elapsed, loadingDuration) < 1;) {
        elapsed += Time().unscaledDelta;
        SetFillAmount(ShareOfTime(elapsed, loadingDuration));
        co_await NextFrame();
    }
}

void Loading::SetStartingImage() {
    if (sprites.empty()) return;
    currentIndex = Dice().Index(sprites.size());
    ShowCurrentPicture(loadingImage);
    ShowCurrentPicture(loadingTransparentImage);
    PlayTransparentAnimation();
}

void Loading::ShowCurrentPicture(Ref<UiImage> image) const {
    if (image) image->sprite = At(sprites, currentIndex);
}

void Loading::PlayTransparentAnimation() const {
    if (transparentAnimator) transparentAnimator->Play("Transparent");
}

Sequence Loading::ImageChangesRoutine() {
    while (true) {
        co_await WaitRealSeconds(waitTime);
        // Goes back to the wait, so an empty list does not spin without yielding.
        if (sprites.empty()) continue;
        // Draws again until the picture differs from the last. With a single sprite that could
        // never happen, hence the test of the size.
        const int previous = currentIndex;
        while (sprites.size() > 1 && currentIndex == previous) currentIndex = Dice().Index(sprites.size());
        // The new picture goes on the lower image while the upper one still shows the old and
        // fades away. Only after the transition does the upper one take the new picture, ready for
        // the next fade; doing so earlier would hide the change.
        ShowCurrentPicture(loadingImage);
        PlayTransparentAnimation();
        co_await WaitRealSeconds(transitionTime);
        ShowCurrentPicture(loadingTransparentImage);
    }
}

}  // namespace game
