/*
 * Builds the view outside the windows: two aircraft, a control tower, ground rings, hills, clouds
 * and a sky dome. Airfield gathers the pieces, which are modelled in their own frames or round the
 * origin, and gives the aircraft and the tower their spots. The dome of kHorizon metres encloses
 * the rest: clouds stand at 140, hills at 148 and 160, and the grass ends at its rim. Clouds and
 * hills are flat cut-outs that Afar turns towards the origin, so the scene is meant to be seen
 * from near there.
 */
#include "art/furniture/outdoors.h"

#include <algorithm>

namespace art {
namespace {

constexpr float kHorizon = 170;
constexpr float kFuselageHeight = 3;
constexpr Finish kSunlit{0.5f, 0.35f};

/// Stands something `distance` metres away, facing the origin.
Mat4 Afar(float bearing, float distance, float height = 0) {
    // The move out along +Z applies first, then the turn swings the thing round Y. What faced -Z
    // therefore looks at the origin from any bearing, as flat cut-outs must.
    return TurnY(bearing) * Move({0, height, distance});
}

Mesh SkyDome() {
    return Grid(20, 8, [](float u, float v) {
        // Elevation in turns. Squaring v crowds the rows near the horizon, where the colour
        // changes: v = 0.5 is 1/16 turn, or 22.5 degrees, and the blend below ends there.
        const Vec2 elevation = OnCircle(v * v / 4);
        const Vec3 direction{OnCircle(u).x * elevation.x, elevation.y, OnCircle(u).y * elevation.x};
        // A metre down, so that the rim lies below the apron and no gap shows between ground and
        // sky. Normals point inwards, at the viewer.
        return Vertex{.position = direction * kHorizon - kUp,
                      .normal = -direction,
                      .color = Lerp(ToLinear(Rgb(0xDDF4FF)), ToLinear(Rgb(0x3FA2F5)), SmoothStep(-0.05f, 0.5f, v)),
                      .surface = {0, 1, 0, 0}};
    });
}

/// A flat cut-out, facing -Z: five round puffs on a level base.
Mesh Cloud(int seed) {
    constexpr float kBase = -0.8f;
    constexpr float kSunlitFrom = 2;
    constexpr int kOuterPuff = 2;
    constexpr float kPuffPitch = 3.6f;
    constexpr float kStretch = 1.15f;
    const auto radius = [seed](int puff) {
        // Before scattering, 4.4 in the middle, then 3.45, then 2.5 at the ends. A cloud takes
        // five seeds out of each seven, so no two clouds share one.
        return (4.4f - std::abs(puff) * 0.95f) * Lerp(0.85f, 1.2f, Scatter(seed * 7 + puff));
    };
    const float left = -kOuterPuff * kPuffPitch - radius(-kOuterPuff) * kStretch;
    const float right = kOuterPuff * kPuffPitch + radius(kOuterPuff) * kStretch;
    Mesh cloud = Grid(32, 2, [&](float u, float v) {
        // The cosine packs columns towards both ends, where the outline is steepest. The factor
        // 0.999 keeps the end columns just inside the outermost puffs.
        const float x = Lerp(left, right, (1 - std::cos(u * kPi)) / 2) * 0.999f;
        float top = kBase;
        float bottom = engine::kInfinity;
        for (int puff = -kOuterPuff; puff <= kOuterPuff; ++puff) {
            // Half the puff's height at this x, squared; below zero the puff does not reach it.
            // With a radius of 4 and x 2.76 from its centre, 16 - 2.4 * 2.4 = 10.24, so it spans
            // 3.2 either side of y = 1.6.
            const float squared = Square(radius(puff)) - Square((x - puff * kPuffPitch) / kStretch);
            if (squared < 0) continue;
            top = std::max(top, radius(puff) * 0.4f + std::sqrt(squared));
            bottom = std::min(bottom, radius(puff) * 0.4f - std::sqrt(squared));
        }
        // Cuts the puffs off level at kBase. Since top starts at kBase the range is valid, and an
        // infinite bottom, where no puff reaches, collapses to top.
        bottom = std::clamp(bottom, kBase, top);
        return Vertex{{x, v == 0 ? bottom : v == 1 ? top : std::clamp(kSunlitFrom, bottom, top), 0}, -kForward};
    });
    return cloud.Paint(
        [](Vec3 at) { return Lerp(Rgb(0xD2E6FC), engine::kWhite, InverseLerp(kBase, kSunlitFrom, at.y)); }, kGlowing);
}

Mesh Hill(int seed, bool near) {
    const float height = (near ? 4.0f : 8.0f) + 5 * Scatter(seed);
    Contour skyline;
    for (int step = 0; step <= 12; ++step) skyline.push_back(OnCircle(step / 24.0f) * Vec2(32, height));
    return Fill({skyline}).Paint(Rgb(near ? 0x9ADBA8 : 0xB4E2D8), kGlowing);
}

Mesh GroundRing(float innerRadius, float outerRadius, Color color) {
    return Lathe({{outerRadius, 0}, {innerRadius, 0}}, 32).Paint(color, kGlowing);
}

Mesh Fuselage() {
    const std::vector<Vec2> hull{{0, -10.5f},   {0.5f, -10.2f}, {1.1f, -8},    {1.75f, -5},    {1.95f, -2}, {1.95f, 5},
                                 {1.85f, 6.4f}, {1.5f, 7.7f},   {0.95f, 8.7f}, {0.45f, 9.15f}, {0, 9.3f}};
    Mesh fuselage = Lathe(hull, 20).Paint(kWhite, kSunlit);
    fuselage.Add(Lathe({{0.98f, 8.68f}, {0.47f, 9.18f}, {0, 9.34f}}, 20).Paint(kCoral, kSunlit));

    Mesh belly = Lathe({hull.begin() + 2, hull.end() - 3}, 20).Transform(Scale({1.02f, 1, 1.02f}));
    // Keeps the strip within about 45 degrees of -X, which the turn by 90 below makes the
    // underside. The 2% swelling lifts it clear of the white hull.
    belly.RemoveWhere([](Vec3 at) { return at.x > -0.7f * glm::length(Vec2(at.x, at.z)); });
    fuselage.Add(belly.Paint(kBlue, {0, 0.5f}));
    return fuselage.Transform(Move({0, kFuselageHeight, 0}) * TurnZ(90));
}

/// The wing, engine, tailplane, wheels and windows of the side that faces -Z.
Mesh Flank() {
    Assembly flank;
    flank.Add(Fin({-0.4f, 2.1f, -1}, {3, 3, -9.5f}, 2.4f, 0.8f, 0.2f), Rgb(0xDDE6F5));
    flank.Add(Fin({8.4f, 3.3f, 0}, {9.8f, 3.7f, -4}, 1.3f, 0.6f, 0.12f), kCoral);
    flank.Add(Puck(0.6f, 0.9f, 2.6f, 0.25f, 14), kCoral, kSatin, Move({0.4f, 1.45f, -4}) * TurnZ(90));
    flank.Add(Puck(0.66f, 0.66f, 0.08f, 0.02f, 12), kNavy, {}, Move({-2.15f, 1.45f, -4}) * TurnZ(90));
    for (const float x : {-6.0f, 1.0f}) {
        flank.Add(Ball({x, 0.42f, -0.7f}, {0.42f, 0.42f, 0.2f}), kNavy);
        flank.Add(Rod({x, 0.4f, -0.55f}, {x, 1.6f, -0.55f}, 0.1f, 5), kSteel);
    }
    for (int window = 0; window < 10; ++window) {
        flank.Patch({-4.9f + window * 0.9f, 3.45f, -1.98f}, {0.22f, 0.29f}, 0.14f, Rgb(0x2F78C9), 0.5f);
    }
    flank.Label({8.75f, 6.1f, -0.32f}, Icon("white-balance-sunny"), 2, kCream);
    return flank.mesh;
}

}  // namespace

Mesh Clouds() {
    constexpr int kClouds = 20;
    Mesh clouds;
    for (int k = 0; k < kClouds; ++k) {
        clouds.Add(Cloud(k), Afar((k + 0.5f * Scatter(k)) * 360 / kClouds, 140, Lerp(15.0f, 34.0f, Scatter(k + 31))) *
                                 Scale(1.3f));
    }
    return clouds;
}

Mesh ClearSky() {
    constexpr int kHills = 32;
    Mesh sky;
    for (int k = 0; k < kHills; ++k) {
        const bool near = k % 2 == 1;
        // Near and far hills alternate, 22.5 degrees apart within each ring. That is about 58 m at
        // 148 and 63 m at 160, less than a hill's 64 m, so neighbours overlap.
        sky.Add(Hill(k + 9, near), Afar(k * 360.0f / kHills, near ? 148 : 160, -1));
    }
    return sky.Add(SkyDome());
}

Mesh Sky() {
    return Clouds().Add(ClearSky());
}

Mesh Apron() {
    constexpr float kTarmacRadius = 58;
    Mesh apron = GroundRing(0, 19.6f, Rgb(0xA3B0CC));
    apron.Add(GroundRing(19.6f, 20.2f, Rgb(0xFFE07A)));
    apron.Add(GroundRing(20.2f, kTarmacRadius, Rgb(0xA3B0CC)));
    apron.Add(GroundRing(kTarmacRadius, kHorizon, Rgb(0x9EDC8A)));
    return apron.Transform(Move({0, -0.05f, 0}));
}

Mesh ControlTower() {
    Assembly tower;
    tower.Add(Puck(1.7f, 1.1f, 11, 0.1f, 14), kWhite, kSunlit);
    tower.Add(Puck(1.4f, 2.9f, 1.2f, 0.2f, 14), kWhite, kSunlit, Move({0, 10.5f, 0}));
    tower.Add(Puck(2.5f, 3, 1.8f, 0.1f, 14), Rgb(0x5B9FE0), kSunlit, Move({0, 11.7f, 0}));
    tower.Add(Puck(3.3f, 2.6f, 0.8f, 0.3f, 14), kCoral, kSunlit, Move({0, 13.5f, 0}));
    tower.Add(Rod({0, 14, 0}, {0, 17, 0}, 0.1f), kWhite);
    return tower.mesh;
}

Mesh Fin(Vec3 root, Vec3 tip, float rootChord, float tipChord, float halfThickness) {
    // At right angles to both X and the span, so a tip must not lie straight along X from its
    // root: the cross product would be zero, with no direction to normalize.
    const Vec3 thickness = Normalized(glm::cross(kRight, tip - root)) * halfThickness;
    return Box(Vec3(1), 0.55f, 2).Deform([&](Vec3 point) {
        const float span = (point.y + 1) / 2;
        return glm::mix(root, tip, span) + kRight * point.x * glm::mix(rootChord, tipChord, span) + thickness * point.z;
    });
}

Mesh Airliner() {
    Mesh airliner = Fuselage();
    airliner.Add(Fin({7.2f, 3.2f, 0}, {10, 8.3f, 0}, 2.4f, 1.05f, 0.22f).Paint(kCoral));
    airliner.Add(Ball({-7.05f, 3.72f, 0}, {1.05f, 0.62f, 1.42f}, 12).Paint(Rgb(0x2F5CA8), kGlossy));
    // The far side is a mirror image, which the sun on the tail can bear but lettering cannot. The
    // name below is therefore turned by 180 degrees instead.
    airliner.Add(Flank()).Add(Flank(), Scale({1, 1, -1}));
    for (const float yaw : {0.0f, 180.0f}) {
        airliner.Add(Text("SUNNY AIR", 0.72f).Paint(kCoral, kGlowing),
                     At({-3.9f, 2.66f, 0}, yaw) * Move({0, 0, -2.02f}));
    }
    return airliner;
}

Mesh Airfield() {
    const Mat4 stand = At({13, 0, 44}, -4);
    Mesh airfield;
    airfield.Add(Airliner(), stand);
    airfield.Add(Plate({9.5f, 2.4f}, 2.4f).Paint(Rgb(0x8893B8), kGlowing), stand * Move({0.6f, 0.02f, 0}) * TurnX(90));
    // Scaled first, then banked, then moved, so the position stays in metres. At 0.55 of full size
    // and 110 m out it looks as if 200 m away, further than the dome itself.
    airfield.Add(Airliner(), Move({-17, 15, 110}) * TurnZ(-12) * Scale(0.55f));
    airfield.Add(ControlTower(), Move({-30, 0, 80}));
    return airfield.Add(Apron()).Add(Sky());
}

}  // namespace art
