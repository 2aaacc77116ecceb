/*
 * Turns a Z and an angle into a point and a normal on a squared-off oval, and meshes pieces of
 * that surface. Skin asks sectionAt for the cut at a Z, Section::At finds the point on it, and
 * Skin::At derives the normal for the vertices of both Panel and WindowPanels.
 */
#include "art/airliner/fuselage.h"

#include <algorithm>

#include "art/airliner/airliner.h"

namespace art {
namespace {

constexpr float kShoulders = 2.6f;      // 2 is an ellipse, more is squarer
constexpr Vec2 kHalfWindow{0.31f, 13};  // metres along, degrees round

/// The point in the direction `turns` of a figure between the unit circle (`power` 2) and its square.
Vec2 OnSquircle(float turns, float power) {
    const Vec2 direction = OnCircle(turns);
    // Dividing by this norm makes |x|^power + |y|^power equal 1. On the diagonal the length is 1
    // for power 2 and about 1.08 for 2.6.
    return direction /
           std::pow(std::pow(std::abs(direction.x), power) + std::pow(std::abs(direction.y), power), 1 / power);
}

Vec2 BayEdge(int bay, float turns) {
    const Vec2 direction = OnCircle(turns);
    // Pushes the direction out to a square and maps it to 0..1. Turn 0 gives (1, 0.5), the middle
    // of the bay's far side, and turn 1/8 gives the corner (1, 1).
    const Vec2 share = direction / std::max(std::abs(direction.x), std::abs(direction.y)) / 2.0f + 0.5f;
    return {Bay(bay).At(share.x), kWindowBand.At(share.y)};
}

}  // namespace

Vec2 Section::At(float angle) const {
    return OnSquircle(angle / 360, kShoulders) * Vec2(halfWidth, halfHeight) + Vec2(0, middle);
}

float Section::HalfWidthAt(float y) const {
    // Solves the outline for X. The clamp yields 0 beyond the top and bottom, where the root of a
    // negative number would give NaN. Halfway up to the hull's top, at y = 2.175, the result is
    // about 2.29.
    return halfWidth * std::pow(1 - std::pow(Clamp01(std::abs(y - middle) / halfHeight), kShoulders), 1 / kShoulders);
}

Span Bay(int bay) {
    return {kCabinLength * bay / kBays, kCabinLength * (bay + 1) / kBays};
}

Vec2 WindowEdge(int bay, float turns, float size) {
    return Vec2(Bay(bay).At(0.5f), kWindowBand.At(0.5f)) + OnSquircle(turns, 2.7f) * kHalfWindow * size;
}

Vertex Skin::At(float z, float angle, float lift) const {
    constexpr float kStep = 0.02f;
    const Vec3 along = Point(z + kStep, angle) - Point(z - kStep, angle);
    const Vec3 round = Point(z, angle + 1) - Point(z, angle - 1);
    // At angle 0, `round` points up and `along` to +Z, so their cross product points to +X,
    // outwards. The lift follows the flipped normal. The section is sampled 2 cm either side of z,
    // so sectionAt must also answer just past the ends.
    const Vec3 normal = glm::normalize(glm::cross(round, along)) * facing;
    return {Point(z, angle) + normal * lift, normal};
}

Mesh Skin::Panel(Span z, Span angle, Int2 steps, float lift) const {
    return Grid(steps.x, steps.y, [&](float u, float v) { return At(z.At(u), angle.At(v), lift); });
}

Mesh Skin::Strip(Span angle, int rows) const {
    // Two steps a bay put vertices at its ends and its middle. The window band has vertices there
    // too, because 24 corners include the turns 1/8 and 1/4; keep kWindowCorners a multiple of 8.
    return Panel({0, kCabinLength}, angle, {2 * kBays, rows});
}

Mesh Skin::WindowPanels() const {
    Mesh panels;
    for (int bay = 0; bay < kBays; ++bay) {
        panels.Add(Grid(kWindowCorners, 1, [&](float u, float v) {
            // Both edges use the same turn, so the ring of quads between opening and bay does not
            // twist.
            const Vec2 place = v > 0 ? BayEdge(bay, u) : WindowEdge(bay, u);
            return At(place.x, place.y);
        }));
    }
    return panels;
}

}  // namespace art
