/*
 * Turns elapsed time into a share and a percentage, and applies a share to several images at once.
 */
#include "game/ui/menus/progress.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_image.h"

namespace game {

float ShareOfTime(float elapsed, float duration) {
    constexpr float kShortest = 0.01f;
    // The lower bound avoids dividing by zero: 0 seconds of 0 gives 0, not NaN.
    return Clamp01(elapsed / std::max(duration, kShortest));
}

int RoundedPercent(float progress) {
    // With the default rounding mode, 0.125 becomes 12.5 and then 12.
    return static_cast<int>(std::nearbyint(Clamp01(progress) * 100));
}

void FillAll(std::initializer_list<Ref<UiImage>> images, float progress) {
    for (const Ref<UiImage>& image : images)
        if (image) image->SetFillAmount(progress);
}

}  // namespace game
