/*
 * Turns a release over the element into a click, and greys the button while it is not
 * interactable.
 */
#include "engine/ui/controls/button.h"

namespace engine {
namespace {

constexpr Color kGreyed{0.62f, 0.62f, 0.7f, 1};

}  // namespace

void Button::Click() {
    // Checked here so that direct callers obey it too.
    if (!interactable || !IsRunning()) return;
    action();
    onClick();
}

void Button::OnRelease(const Pointer& pointer) {
    if (pointer.inside) Click();
}

void Button::Embellish(UiState& state) const {
    if (!interactable) state.tint *= kGreyed;
}

}  // namespace engine
