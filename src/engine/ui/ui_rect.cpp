/*
 * Answers questions about an element's rectangle by working out its UiState from the root down on
 * each call, and creates new elements.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace engine {

Rect UiRect::LocalRect() const {
    return UiState::Of(GetObject()).rect;
}

void UiRect::Resize(Vec2 wanted, bool width, bool height) {
    const Ref<Object> parent = GetObject().Parent();
    // `size` holds only what goes beyond the anchors. In a parent 400 wide, with anchors at 0 and
    // 1, a wanted width of 300 is stored as -100.
    if (parent && anchorMin != anchorMax) wanted -= (anchorMax - anchorMin) * UiState::Of(*parent).rect.Size();
    if (width) size.x = wanted.x;
    if (height) size.y = wanted.y;
}

Rect UiRect::ScreenRect() const {
    return UiState::Of(GetObject()).Extent();
}

Vec2 UiRect::ScreenToLocal(Vec2 pixel) const {
    // An element that is flat on the screen has no inverse, and the answer is then its pivot, (0,
    // 0).
    return UiState::Of(GetObject()).ToLocal(pixel).value_or(Vec2());
}

Object& NewElement(Object& parent, std::string name, const Anchoring& anchoring) {
    Object& element = parent.NewChild(std::move(name));
    element.SetLayer(parent.GetLayer());
    element.Add<UiRect>(anchoring);
    return element;
}

}  // namespace engine
