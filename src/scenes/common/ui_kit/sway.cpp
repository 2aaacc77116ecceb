#include "scenes/common/ui_kit/sway.h"

#include <cmath>

namespace scenes::ui {

void Sway::OnUiFrame(float seconds) {
    phase_ = std::fmod(phase_ + seconds / period, 1.0f);
}

// The tilt runs a quarter of a period ahead, so that what bobs also points where it is going.
void Sway::Embellish(UiState& state) const {
    const float swing = std::sin(2 * kPi * phase_);
    const float tilt = std::cos(2 * kPi * phase_) * reach.degrees;
    state.matrix *= Compose(Vec3(reach.offset * swing, 0), AngleAxis(tilt, kForward), Vec3(1 + reach.growth * swing));
}

}  // namespace scenes::ui
