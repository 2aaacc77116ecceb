#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

/// Clicks when a pointer that landed on it lifts over it. Add a `PressLook` for it to move.
class Button final : public Control {
public:
    Callback<> action;         ///< what the scene has it do; a copy keeps it
    Event<> onClick;           ///< heard after `action`
    bool interactable = true;  ///< false: greyed, and it stops pointers without clicking
    Key shortcut = Key::None;  ///< clicks it too, whenever a finger could

    /// Does nothing unless it is running and interactable.
    void Click();

    bool LooksPressed() const override { return interactable && IsHeldInside(); }
    bool LooksHovered() const override { return interactable && Control::LooksHovered(); }

private:
    void OnRelease(const Pointer& pointer) override;
    bool YieldsDrags() const override { return true; }
    void Embellish(UiState& state) const override;
};

}  // namespace engine
