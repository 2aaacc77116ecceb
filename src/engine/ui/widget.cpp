/*
 * Works out where an element lies and how it looks by passing a UiState down the tree. Descend
 * places the child's rectangle, then lets its enabled widgets restyle the result; Of repeats that
 * from the root, while a walk over a tree can carry the state along.
 */
#include "engine/ui/widget.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <cmath>

#include "engine/ui/ui_rect.h"

namespace engine {

UiState UiState::Of(const Object& element) {
    const Ref<Object> parent = element.Parent();
    return (parent ? Of(*parent) : UiState()).Descend(element);
}

UiState UiState::Descend(const Object& child) const {
    const Ref<UiRect> own = child.Get<UiRect>();
    const Anchoring at = own ? Anchoring(*own) : Anchoring();
    const Vec2 span = (at.anchorMax - at.anchorMin) * rect.Size();
    const Vec2 size = glm::max(span + at.size, 0.0f);
    // In a parent from 0 to 200, an anchor of 0.5 and a position of 10 put the origin at 110; a
    // size of 50 with a middle pivot then gives a rectangle from -25 to 25.
    const Vec2 origin = rect.min + at.anchorMin * rect.Size() + at.pivot * span + at.position;

    UiState state = *this;
    state.matrix *= Compose(Vec3(origin, 0) + child.LocalPosition(), child.LocalRotation(), child.LocalScale());
    state.rect = {-at.pivot * size, (1.0f - at.pivot) * size};
    // A clip set for children starts one level down, so it does not cut the element that sets it.
    state.clip = childClip;
    // Comes last, so that widgets see the finished matrix and rectangle.
    ForEachWidget(child, [&](const Widget& widget) { widget.Restyle(state); });
    return state;
}

std::optional<Vec2> UiState::ToLocal(Vec2 pixel) const {
    constexpr float kLeastArea = 1e-8f;
    const glm::mat2 axes(matrix);
    if (std::abs(glm::determinant(axes)) < kLeastArea) return std::nullopt;
    return glm::inverse(axes) * (pixel - Vec2(matrix[3]));
}

Rect UiState::Extent() const {
    const Bounds bounds = Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(matrix);
    return {bounds.min, bounds.max};
}

bool UiState::Covers(Vec2 pixel) const {
    const std::optional<Vec2> local = ToLocal(pixel);
    return local && rect.Contains(*local) && (!clip || clip->Contains(pixel));
}

void UiState::ScaleAboutMiddle(float factor) {
    // The shift makes up for the scaling: with the middle at 10 and a factor of 1.5, -5 + 15 is 10
    // again.
    matrix *= Compose(Vec3(rect.Center() * (1 - factor), 0), {}, Vec3(factor));
}

}  // namespace engine
