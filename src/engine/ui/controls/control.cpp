/*
 * Tracks the one pointer that holds a control and passes on its press, drags and release; other
 * pointers are ignored meanwhile.
 */
#include "engine/ui/controls/control.h"

namespace engine {

void Control::OnDisable() {
    *hovered_ = false;
    if (!IsHeld()) return;
    // A copy, because OnPointerUp empties holder_ before it calls OnRelease.
    Pointer lost = **holder_;
    // Keeps a Button from taking the loss for a click.
    lost.inside = false;
    lost.cancelled = true;
    OnPointerUp(lost);
}

void Control::OnPointerDown(const Pointer& pointer) {
    if (IsHeld()) return;
    *holder_ = pointer;
    OnPress(pointer);
}

void Control::OnPointerDrag(const Pointer& pointer) {
    if (!IsHeldBy(pointer)) return;
    *holder_ = pointer;
    OnDrag(pointer);
}

void Control::OnPointerUp(const Pointer& pointer) {
    if (!IsHeldBy(pointer)) return;
    holder_->reset();
    OnRelease(pointer);
}

}  // namespace engine
