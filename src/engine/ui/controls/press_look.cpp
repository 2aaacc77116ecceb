#include "engine/ui/controls/press_look.h"

#include "engine/ui/controls/control.h"

namespace engine {
namespace {

constexpr float kEaseSeconds = 0.14f;

}  // namespace

// A press shows at once, so that even the briefest tap is seen to land.
void PressLook::OnUiFrame(float seconds) {
    const Ref<Control> control = GetObject().GetInParents<Control>();
    if (!control) return;
    press_ = control->LooksPressed() ? 1 : MoveTowards(press_, 0, seconds / kEaseSeconds);
    hover_ = MoveTowards(hover_, control->LooksHovered() ? 1 : 0, seconds / kEaseSeconds);
}

void PressLook::Embellish(UiState& state) const {
    const float press = SmoothStep(0, 1, press_);
    const float rest = neutral.scale * Lerp(1.0f, hoverScale, SmoothStep(0, 1, hover_));
    state.tint *= Lerp(neutral.color, pressed.color, press);
    state.ScaleAboutMiddle(Lerp(rest, pressed.scale, press));
}

}  // namespace engine
