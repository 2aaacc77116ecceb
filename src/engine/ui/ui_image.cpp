/*
 * Draws a sprite or a plain colour in an element's rectangle, tinted, optionally fitted to its
 * shape and cut down to the fill amount.
 */
#include "engine/ui/ui_image.h"

#include <algorithm>

#include "engine/ui/draw/ui_painter.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

// A shape of 200 by 100 in a room of 100 by 100 has ratios 0.5 and 1; the smaller one wins, giving
// 100 by 50 in the middle.
Rect Fitted(Vec2 shape, Rect room) {
    const Vec2 ratio = room.Size() / shape;
    const Vec2 half = shape * std::min(ratio.x, ratio.y) / 2.0f;
    return {room.Center() - half, room.Center() + half};
}

}  // namespace

void UiImage::SetNativeSize() {
    if (!ShownSprite()) return;
    auto& rect = GetObject().GetOrAdd<UiRect>();
    // Anchors that coincide span nothing, so `size` alone is then the element's whole size.
    rect.anchorMin = rect.anchorMax = (rect.anchorMin + rect.anchorMax) / 2.0f;
    rect.size = ShownSprite().NativeSize();
}

void UiImage::Draw(UiPainter& painter, const UiState& state) {
    const Sprite& shown = ShownSprite();
    UiState own = state;
    own.tint *= color;
    if (preserveAspect && shown) own.rect = Fitted(shown.NativeSize(), state.rect);

    // Without a fill the stored amount is ignored, and the last branch below draws the full (1,
    // 1).
    const float amount = fill == ImageFill::None ? 1 : fillAmount_;
    if (own.tint.w <= 0 || amount <= 0) return;
    if (fill == ImageFill::Radial) {
        painter.DrawSector(own, shown, amount);
    } else {
        painter.DrawSprite(own, shown, fill == ImageFill::Vertical ? Vec2(1, amount) : Vec2(amount, 1));
    }
}

}  // namespace engine
