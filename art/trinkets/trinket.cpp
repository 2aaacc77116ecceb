/*
 * Builds small painted meshes from simple solids, and wraps a mesh as a model, either whole or in
 * pieces. The makers of meshes return plain geometry with its paint, which can go to `Trinket` or
 * to `Shards` alike. Both give it the same material, so a thing and its fragments match. Nothing
 * is kept between calls.
 */
#include "art/trinkets/trinket.h"

#include "art/kit/fracture.h"
#include "art/kit/occlusion.h"

namespace art {
namespace {

Material TrinketMaterial() {
    return {.name = "Trinket", .shader = "Figure"};
}

}  // namespace

Model Trinket(Mesh mesh) {
    constexpr float kShadeShare = 0.07f;  // of the diagonal
    // The reach grows with the mesh, so that small and large things are shaded alike: a diagonal
    // of 0.3 gives 0.021. The mesh is this function's own copy, and must be baked before it is
    // moved away.
    BakeSelfOcclusion(mesh, glm::length(mesh.Extent().Size()) * kShadeShare, 0.5f);
    Model model;
    model.Add("Body", std::move(mesh), TrinketMaterial());
    return model;
}

Model Shards(const Mesh& mesh, int count, Color inside) {
    return AsPieces(Fracture(mesh, count, inside), TrinketMaterial());
}

Model Shards(const Mesh& mesh, int count, const Flesh& flesh) {
    return AsPieces(Fracture(mesh, count, flesh), TrinketMaterial());
}

// Modelled with a radius of 1 and scaled at the end. Each layer pokes out of the one behind: the
// white reaches z = -0.6, the pupil -0.7 and the glint -0.79.
Mesh GooglyEye(float radius) {
    Assembly eye;
    eye.Add(Ball({}, {1, 1.1f, 0.6f}), kWhite, kGlossy);
    eye.Add(Ball({0, 0, -0.45f}, {0.52f, 0.58f, 0.25f}, 8), kMidnight, kGlossy);
    eye.Add(Ball({-0.17f, 0.22f, -0.66f}, 0.13f, 5), kWhite, kGlowing);
    return eye.mesh.Transform(Scale(radius));
}

Mesh Fish(Color back) {
    Mesh body = Lathe(Smoothed({{0, 0.1f}, {0.04f, 0.12f}, {0.04f, 0.26f}, {0.19f, 0.6f}, {0.15f, 0.9f}, {0, 1}}), 14);
    body.Paint([back](Vec3 at) { return Lerp(kWhite, back, SmoothStep(-0.09f, 0.0f, at.x)); }, kGlossy);
    Assembly fish;
    fish.mesh.Add(body, Scale({1, 1, 0.55f}));
    for (const float side : kSides) {
        // Each lobe hangs from its upper end, so the turns splay the pair into a tail whose tips
        // come down to about y = 0.
        fish.Add(Ball({0, -0.09f, 0}, {0.055f, 0.12f, 0.015f}), kOrange, kSatin,
                 Move({0, 0.17f, 0}) * TurnZ(38 * side));
        fish.Add(Ball({0, -0.06f, 0}, {0.04f, 0.08f, 0.012f}), kOrange, kSatin,
                 Move({-0.03f, 0.66f, 0.09f * side}) * TurnX(-22 * side));
        // The eye looks along -Z, so the turn is 0 on that flank and 180 degrees on the other.
        fish.mesh.Add(GooglyEye(0.05f), Move({0.035f, 0.83f, 0.07f * side}) * TurnY(90 + 90 * side));
    }
    fish.Add(Ball({0.16f, 0.55f, 0}, {0.07f, 0.17f, 0.014f}), kOrange, kSatin);
    fish.Add(Torus(0.035f, 0.02f, 12), kCoral, kGlossy, Move({0, 0.985f, 0}));
    return fish.mesh;
}

Mesh Pineapple() {
    constexpr int kRows = 5;
    constexpr int kKnobs = 9;
    constexpr int kLeaves = 10;
    constexpr Vec3 kRadii{0.07f, 0.095f, 0.07f};
    Assembly fruit;
    fruit.Add(Ball(kUp * kRadii, kRadii, 12), Rgb(0xD98A22));
    for (int row = 0; row < kRows; ++row) {
        const Vec2 latitude = OnCircle((row - 2) * 0.062f);
        for (int knob = 0; knob < kKnobs; ++knob) {
            // Knobs are 40 degrees apart, and each row is shifted by half of that to sit in the
            // gaps of the last. The 0.88 sinks them into the fruit.
            fruit.Add(Ball(Vec3(0, 1 + latitude.y, latitude.x * 0.88f) * kRadii, {0.021f, 0.021f, 0.018f}, 5), kGold,
                      kSatin, TurnY(360 * (knob + row / 2.0f) / kKnobs));
        }
    }
    for (int leaf = 0; leaf < kLeaves; ++leaf) {
        const bool inner = leaf % 2 == 0;
        // Tall leaves that lean little alternate with short ones that spread. They are rooted at
        // 0.175, under the fruit's top at 0.19.
        fruit.Add(Ball({0, 0.05f, 0}, {0.017f, inner ? 0.08f : 0.055f, 0.007f}, 6), inner ? kGreen : kLeaf, kSatin,
                  Move({0, 0.175f, 0}) * TurnY(360.0f * leaf / kLeaves) * TurnX(inner ? 16 : 46));
    }
    return fruit.mesh;
}

Mesh Banana() {
    const auto bend = [](float t) { return Bezier<Vec3>({-0.06f, -0.1f, 0}, {0.09f, -0.03f, 0}, {0, 0.12f, 0}, t); };
    // The root fattens it quickly, from 0.007 at the tip to 0.019 a tenth of the way along.
    // Rounding can put the sine just below zero at t = 1, where a root without `abs` would be NaN.
    const auto girth = [](float t) { return 0.007f + 0.022f * std::sqrt(std::abs(std::sin(t * kPi))); };
    Assembly banana;
    banana.Add(Tube(bend, girth, 12, 7), Rgb(0xFFDB3C), kSatin);
    banana.Add(Ball(bend(0), 0.009f, 6), kBrown);
    // Runs the curve on past its end, so that the stalk follows the bend.
    banana.Add(Capsule(bend(1), bend(1.1f), 0.008f, 6), kBrown);
    return banana.mesh;
}

}  // namespace art
