/*
 * Redraws a shot's arc late in each frame. The object first takes the gunpoint's position and its
 * parent's heading, so that RenderArc can work in local space with height and distance alone.
 */
#include "game/gameplay/tools/trajectory.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace game {
namespace {

constexpr float kFall = -kGravity.y;
constexpr float kLeastAdvance = 0.001f;  ///< metres a second; a shot straight up or down has no arc

}  // namespace

void Trajectory::OnStart() {
    lr = GetObject().Get<LineRenderer>();
}

void Trajectory::OnLateUpdate() {
    const Vec3 own = GetObject().Euler();
    GetObject().SetWorldPose({gunpoint->Position(), Euler(own.x, gunpoint->Parent()->Euler().y, own.z)});
    RenderArc();
}

void Trajectory::RenderArc() {
    rads = Radians(-gunpoint->Euler().x);
    const float advance = velocity * std::cos(rads);
    const float climb = velocity * std::sin(rads);
    // Cleared before the early return, so that no old arc stays on show.
    lr->points.clear();
    if (resolution < 1 || advance < kLeastAdvance) return;

    const float height = std::max(gunpoint->Parent()->Position().y, 0.0f);
    // Flight time to the floor at y = 0, times the forward speed. If kFall were 10, advance 3,
    // climb 4 and height 1 would give 0.3 * (4 + 6) = 3.
    const float range = advance / kFall * (climb + std::sqrt(climb * climb + 2 * kFall * height));
    for (int i = 0; i <= resolution; ++i)
        lr->points.push_back(CalculatePoint(static_cast<float>(i) / static_cast<float>(resolution), range));
}

Vec3 Trajectory::CalculatePoint(float t, float maxDist) const {
    const float ahead = t * maxDist;
    const float seconds = ahead / std::max(velocity * std::cos(rads), kLeastAdvance);
    return {0, ahead * std::tan(rads) - kFall * seconds * seconds / 2, ahead};
}

}  // namespace game
