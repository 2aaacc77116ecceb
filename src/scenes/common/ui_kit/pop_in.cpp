/*
 * Scales and fades an element's drawn state by the time since it was last shown.
 */
#include "scenes/common/ui_kit/pop_in.h"

namespace scenes::ui {
namespace {

constexpr float kOvershoot = 2.2f;
constexpr float kFadeShare = 0.4f;  ///< of the whole time

}  // namespace

void PopIn::Embellish(UiState& state) const {
    const float progress = InverseLerp(delay, delay + seconds, elapsed_);
    const float left = 1 - progress;
    // This is 1 at the start and 0 at the end, and negative once `left` drops below 2.2 / 3.2,
    // which carries the scale past full size.
    const float shortfall = left * left * ((kOvershoot + 1) * left - kOvershoot);
    state.ScaleAboutMiddle(1 - shortfall * (1 - startScale));
    state.tint.w *= InverseLerp(0, kFadeShare, progress);
}

}  // namespace scenes::ui
