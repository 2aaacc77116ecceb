#pragma once

#include "game/game.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// Draws the arc of a shot down to the floor, with the line renderer on its object. That object must be level.
class Trajectory final : public Component {
public:
    int resolution = 0;    ///< segments; with none there is no arc
    Ref<Object> gunpoint;  ///< gives the pitch; its parent gives the heading and the height
    float velocity = 0;    ///< metres a second; with none there is no arc

    /// The arc's point at `t` times `maxDist` metres ahead, in this object's space.
    Vec3 CalculatePoint(float t, float maxDist) const;

private:
    void OnStart() override;
    // After the player has turned, or the arc would trail a frame behind the slingshot.
    void OnLateUpdate() override;

    void RenderArc();

    Ref<LineRenderer> lr;
    float rads = 0;  ///< the launch angle above the level
};

}  // namespace game
