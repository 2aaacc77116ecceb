/*
 * Maps a pointer's place along the element to a value in the range; each frame the fill and handle
 * are set from that value, whoever changed it.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void Slider::SetValue(float value) {
    // In this order minValue wins if the range is upside down, where std::clamp would be
    // undefined.
    const float limited = std::max(minValue, std::min(value, maxValue));
    // Stored before listeners hear of it, so one that sets the same value again causes no second
    // call.
    if (std::exchange(value_, limited) != limited) onValueChanged(limited);
}

void Slider::OnDrag(const Pointer& pointer) {
    const UiState state = UiState::Of(GetObject());
    const std::optional<Vec2> local = state.ToLocal(pointer.position);
    if (!local) return;
    const int along = vertical ? 1 : 0;
    SetValue(Lerp(minValue, maxValue, InverseLerp(state.rect.min[along], state.rect.max[along], (*local)[along])));
}

void Slider::OnUiFrame(float /*seconds*/) {
    const float fraction = InverseLerp(minValue, maxValue, value_);
    const int along = vertical ? 1 : 0;
    if (fill) fill->SetFillAmount(fraction);
    if (handle) handle->anchorMin[along] = handle->anchorMax[along] = fraction;
}

}  // namespace engine
