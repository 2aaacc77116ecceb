#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/engine_fwd.h"
#include "game/ui/menus/progress.h"

namespace game {

/// Runs a slide show and a progress count for as long as it is shown, even while the game is paused. Each showing
/// starts afresh. What is missing is skipped.
class Loading final : public Component {
public:
    std::vector<Sprite> sprites;
    Ref<UiImage> loadingImage;
    Ref<UiImage> loadingTransparentImage;  ///< lies over the other; its animator's state "Transparent" fades it out
    float waitTime = 2;                    ///< seconds from the end of one cross-fade to the next
    float transitionTime = 0.5f;           ///< seconds

    Ref<UiImage> firstFillImage, secondFillImage, thirdFillImage;
    Ref<Label> percentageText;
    float loadingDuration = 5;  ///< seconds

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ResetLoadingProgress() const { SetFillAmount(0); }
    void SetFillAmount(float amount) const;
    Sequence LoadingProgressRoutine();

    void SetStartingImage();
    void ShowCurrentPicture(Ref<UiImage> image) const;
    void PlayTransparentAnimation() const;
    Sequence ImageChangesRoutine();

    int currentIndex = 0;
    Ref<Animator> transparentAnimator;
};

}  // namespace game
