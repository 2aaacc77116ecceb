/*
 * Sets the state from which an interface is laid out: a canvas starts it afresh with its own
 * matrix, rectangle and no clip, and a group narrows what it inherits.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace engine {

float Canvas::Scale() const {
    if (worldSize || scaling == CanvasScaling::None) return 1;
    // For a 1920 by 1440 screen and the default reference the ratios are 1.5 and 2: Fit gives 1.5,
    // and Match at 0.5 about 1.73.
    const Vec2 ratio = Ui::ScreenSize() / referenceSize;
    if (scaling == CanvasScaling::Fit) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void Canvas::OnEnable() {
    Service<Ui>().Add(*this);
}

void Canvas::OnDisable() {
    Service<Ui>().Remove(*this);
}

void Canvas::Restyle(UiState& state) const {
    // Dividing by the scale that the matrix multiplies by makes the rectangle cover the screen
    // exactly.
    const Vec2 size = worldSize ? *worldSize : Ui::ScreenSize() / Scale();
    state.matrix = worldSize ? Mat4() : Compose(Vec3(Ui::ScreenSize() / 2.0f, 0), {}, Vec3(Scale()));
    state.rect = {-size / 2.0f, size / 2.0f};
    state.clip = state.childClip = std::nullopt;
}

void CanvasGroup::Restyle(UiState& state) const {
    state.tint.w = alpha_ * (ignoreParentGroups ? 1 : state.tint.w);
    state.interactable = interactable && (ignoreParentGroups || state.interactable);
    state.blocksPointers = blocksPointers && (ignoreParentGroups || state.blocksPointers);
}

}  // namespace engine
