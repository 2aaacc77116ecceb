/*
 * Turns a press or drag on the square into a saturation and value for the picker, and moves a
 * marker to match.
 */
#include "game/outfits/creator/sv_image_control.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/outfits/creator/color_picker_control.h"

namespace game::Halvard::Garmentry {

void SVImageControl::OnCreate() {
    CC = World::Current().FindComponent<ColorPickerControl>();
    rect = GetObject().Get<UiRect>();
    Mark(0, 0);
}

void SVImageControl::Mark(float saturation, float value) {
    // Positions count from the middle: on a square 200 wide, saturation 0.75 gives (0.75 - 0.5) *
    // 200 = 50 to the right.
    PickerImage->GetObject().SetLocalPosition({(Vec2(saturation, value) - 0.5f) * rect->Size(), 0});
    // The grey runs against the value, white at the dark bottom and black at the top, so the
    // marker stands out.
    PickerImage->color = FromHsv({0, 0, 1 - value});
}

void SVImageControl::OnPointerDrag(const Pointer& pointer) {
    const Rect square = rect->LocalRect();
    const Vec2 place = rect->ScreenToLocal(pointer.position);
    const float saturation = InverseLerp(square.min.x, square.max.x, place.x);
    const float value = InverseLerp(square.min.y, square.max.y, place.y);
    Mark(saturation, value);
    CC->SetSV(saturation, value);
}

}  // namespace game::Halvard::Garmentry
