#pragma once

#include "engine/ui/pointer.h"
#include "game/game.h"

namespace engine {
class UiImage;
class UiRect;
}  // namespace engine

namespace game::Halvard::Garmentry {

class ColorPickerControl;

/// The picker's square: saturation grows to the right, and value upwards.
class SVImageControl final : public Component, public PointerListener {
public:
    Ref<UiImage> PickerImage;  ///< the marker: a child, anchored at the square's middle

    /// Moves the marker without picking.
    void Mark(float saturation, float value);

private:
    void OnCreate() override;
    void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
    void OnPointerDrag(const Pointer& pointer) override;

    Ref<ColorPickerControl> CC;
    Ref<UiRect> rect;
};

}  // namespace game::Halvard::Garmentry
