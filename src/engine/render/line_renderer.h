#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/drawable.h"

namespace engine {

/// A ribbon through a row of points that always faces the camera. Width and colour blend from its start to its end.
class LineRenderer final : public Drawable {
public:
    std::vector<Vec3> points;  ///< fewer than two draw nothing
    bool worldSpace = false;   ///< else the points are in the object's space
    float startWidth = 0.02f;  ///< metres
    float endWidth = 0.02f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    bool additive = false;  ///< adds light instead of covering

    void Submit(DrawList& list) override;
    void Rehearse(DrawList& list) override;

private:
    /// Beyond either end, that end.
    Vec3 WorldPoint(int index) const;
};

}  // namespace engine
