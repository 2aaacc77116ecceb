#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

class UiImage;
class UiRect;

/// Picks a number by where along its element a pointer is.
class Slider final : public Control {
public:
    float minValue = 0;  ///< at the left, or at the bottom
    float maxValue = 1;
    bool vertical = false;
    Ref<UiImage> fill;   ///< optional: its fill amount follows the value
    Ref<UiRect> handle;  ///< optional: a child whose anchors follow the value
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Limited to the range. Tells the listeners if that changes it.
    void SetValue(float value);

private:
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    void OnUiFrame(float seconds) override;

    float value_ = 0;
};

}  // namespace engine
