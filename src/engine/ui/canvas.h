#pragma once

#include <optional>
#include <string>

#include "engine/ui/widget.h"

namespace engine {

enum class CanvasScaling {
    Fit,    ///< as large as lets the whole reference size fit the screen
    Match,  ///< follows the screen's width, its height or a blend of the two
    None,   ///< a unit is a pixel
};

/// The root of an interface. It covers the screen, wherever its object is, even below another canvas.
class Canvas final : public Widget {
public:
    explicit Canvas(int sortingOrder = 0) : sortingOrder(sortingOrder) {}
    explicit Canvas(Vec2 worldSize) : worldSize(worldSize) {}

    int sortingOrder = 0;  ///< higher is on top; among equals, the one enabled later
    CanvasScaling scaling = CanvasScaling::Fit;
    Vec2 referenceSize{1280, 720};
    float match = 0.5f;  ///< 0 the width .. 1 the height

    /// When set it is a plate of so many units in the world, which pointers never reach: see `NewWorldCanvas`.
    const std::optional<Vec2> worldSize;

    /// Pixels to a unit.
    float Scale() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Restyle(UiState& state) const override;
};

/// A canvas that stands in the world, in its object's XY plane, and reads properly for someone who looks along its
/// +Z. The object's scale turns units into metres. Text is sharpest where a unit covers about a pixel.
Object& NewWorldCanvas(Object& parent, std::string name, Vec2 size, float metresPerUnit);

/// Fades or locks an element and all that is below it. What is faded right out takes no pointers either.
class CanvasGroup final : public Widget {
public:
    bool interactable = true;    ///< false: pointers stop at its controls, but nothing happens
    bool blocksPointers = true;  ///< false: pointers pass through
    bool ignoreParentGroups = false;

    float Alpha() const { return alpha_; }
    /// Limited to 0..1.
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

private:
    void Restyle(UiState& state) const override;

    float alpha_ = 1;
};

}  // namespace engine
