#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

class UiRect;

/// A window on something larger, which a drag, a flick or the wheel moves. It clips its children.
class ScrollView final : public Control {
public:
    Ref<Object> content;  ///< a child that rests against the window's top edge, or its left one
    Ref<UiRect> thumb;    ///< optional: its anchors span the part in view; it has no length when all is
    bool vertical = true;

    /// Units of content above the window, or left of it.
    float Offset() const { return offset_; }
    /// Limited to what there is.
    void ScrollTo(float offset);

private:
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    bool OnWheel(float notches) override;
    void OnUiFrame(float seconds) override;
    void OnChildrenSettled() override;
    void Restyle(UiState& state) const override;
    float Length(const Object& element) const;

    float offset_ = 0;
    float dragged_ = 0;  ///< units, in this frame
    float speed_ = 0;    ///< units a second
};

}  // namespace engine
