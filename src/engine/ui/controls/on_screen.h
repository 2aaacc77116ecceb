// The controls that feed `TouchControls`.
#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

/// Holds a key down for as long as a pointer holds it. It looks pressed however the key is held.
class KeyButton final : public Control {
public:
    explicit KeyButton(Key key = Key::None) : key(key) {}

    Key key;

    bool LooksPressed() const override;

private:
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

    Key heldKey_ = Key::None;
};

/// Tilts the axes "Horizontal" and "Vertical" towards the pointer, from the middle of its element.
class Stick final : public Control {
public:
    Ref<Object> knob;       ///< optional: a child that follows the axes, however they are moved
    float reach = 50;       ///< units from the middle for a full tilt
    float deadZone = 0.1f;  ///< tilts below this count as none

private:
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnUiFrame(float seconds) override;
};

/// Turns drags into the axes "Mouse X" and "Mouse Y". A click on it captures a mouse that Tab has freed.
class LookArea final : public Control {
public:
    float sensitivity = 72;  ///< of the axes, for a drag as long as the screen is high

private:
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
};

}  // namespace engine
