// An element of an interface is an object below a `Canvas`. Lengths are canvas units, X right and Y up.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Places in a rectangle, for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Where a rectangle lies in its parent's. By default it fills it.
struct Anchoring {
    Vec2 anchorMin{0, 0};  ///< fractions of the parent
    Vec2 anchorMax{1, 1};
    Vec2 pivot = anchor::kMiddle;  ///< the fraction of itself that is its origin, and about which it turns and scales
    Vec2 position{};               ///< of the pivot, from the like place between the anchors
    Vec2 size{};                   ///< beyond what the anchors span
};

/// With its middle at `position` from a place in the parent.
constexpr Anchoring Centered(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, anchor::kMiddle, position, size};
}
/// With a corner or an edge at `position` from the same corner or edge of the parent.
constexpr Anchoring Pinned(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, anchor, position, size};
}
/// Only a size: in the middle of the parent, or wherever a layout group puts it.
constexpr Anchoring Sized(float width, float height) {
    return Centered(anchor::kMiddle, {}, {width, height});
}
/// Filling the parent but for these margins.
constexpr Anchoring Inset(float left, float bottom, float right, float top) {
    return {.position = {(left - right) / 2, (bottom - top) / 2}, .size = {-left - right, -bottom - top}};
}
constexpr Anchoring Inset(float margin) {
    return Inset(margin, margin, margin, margin);
}

/// An element's rectangle; an element without one fills its parent. The object's own local position, rotation and
/// scale apply on top of it, so a clip can move an element from its resting place.
class UiRect final : public Component, public Anchoring {
public:
    explicit UiRect(const Anchoring& anchoring = {}) : Component(WakeOrder::Engine), Anchoring(anchoring) {}

    bool ignoreLayout = false;  ///< a layout group on the parent leaves it alone

    void Set(const Anchoring& anchoring) { static_cast<Anchoring&>(*this) = anchoring; }

    /// In its own space, whose origin is the pivot.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    /// Changes `size` so that the width, the height or both come out as wanted, whatever the anchors span.
    void Resize(Vec2 wanted, bool width = true, bool height = true);
    /// The screen pixels that hold it.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 pixel) const;
};

/// A new last child of `parent` with a `UiRect`. Later elements are drawn over earlier ones.
Object& NewElement(Object& parent, std::string name, const Anchoring& anchoring = {});

}  // namespace engine
