#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace engine {

class UiPainter;

/// What an element has from its canvas, the elements above it and its own components.
struct UiState {
    /// Worked out from the canvas down. Above any canvas only the groups count.
    static UiState Of(const Object& element);
    /// The state of a child of the element that has this state.
    UiState Descend(const Object& child) const;

    Vec2 ToCanvas(Vec2 local) const { return TransformPoint(matrix, Vec3(local, 0)); }
    /// Nothing for an element that is scaled or turned flat.
    std::optional<Vec2> ToLocal(Vec2 pixel) const;
    /// The upright rectangle that holds it on the canvas.
    Rect Extent() const;
    /// Inside it, and not clipped away.
    bool Covers(Vec2 pixel) const;
    void ScaleAboutMiddle(float factor);

    Mat4 matrix;  ///< into screen pixels, or into the units of a canvas that stands in the world
    Rect rect;    ///< in its own space
    Color tint = kWhite;
    bool interactable = true;
    bool blocksPointers = true;
    std::optional<Rect> clip;
    std::optional<Rect> childClip;
};

/// A component that has a say in how an element lies, looks or moves. The `Ui` calls the enabled ones.
class Widget : public Component {
public:
    /// Changes what holds for the element and those below it.
    virtual void Restyle(UiState& /*state*/) const {}
    /// The same, for the picture only: pointers are not affected.
    virtual void Embellish(UiState& /*state*/) const {}
    virtual void Draw(UiPainter& /*painter*/, const UiState& /*state*/) {}
    /// Whether pointers stop at the element.
    virtual bool IsTouchable() const { return false; }

    /// At the end of each frame, parents first. These are real seconds, which pass while paused or suspended.
    virtual void OnUiFrame(float /*seconds*/) {}
    /// When that has been done for everything below the element.
    virtual void OnChildrenSettled() {}

protected:
    Widget() : Component(WakeOrder::Engine) {}
};

/// Calls `visit(Widget&)` for each enabled widget of an element.
template <class Visit>
void ForEachWidget(const Object& element, Visit&& visit) {
    element.ForEach<Widget>([&](Widget& widget) {
        if (widget.IsEnabled()) visit(widget);
    });
}

}  // namespace engine
