// What was confiscated long ago, and has stood on the desk since.
#include "art/contraband/contraband.h"

namespace art {

Model Bomb() {
    constexpr float kRadius = 0.105f;
    // The tube, the spark and the marker all read this one curve, so they move together when it is
    // changed. It ends at its third point, fuse(1) = (0.06, 0.285, 0).
    const auto fuse = [](float t) { return Bezier<Vec3>({0, 0.22f, 0}, {0, 0.29f, 0}, {0.06f, 0.285f, 0}, t); };
    Assembly half;
    // Read from the right: the eye is set 4 mm inside the front of a ball round the origin, swung
    // up and aside about its centre, and last raised to where the ball stands.
    half.mesh.Add(GooglyEye(0.024f), Move({0, kRadius, 0}) * TurnY(-17) * TurnX(12) * Move({0, 0, 0.004f - kRadius}));
    half.Add(Capsule({0.01f, 0.146f, -0.102f}, {0.056f, 0.166f, -0.074f}, 0.007f, 6), kCoral);

    Assembly bomb;
    bomb.mesh = Paired(half.mesh);
    bomb.Add(Ball({0, kRadius, 0}, kRadius, 20), Rgb(0x343A66), kGlossy);
    bomb.Add(Tube(
                 [](float t) {
                     return Bezier<Vec3>({-0.04f, 0.088f, -0.096f}, {0, 0.058f, -0.103f}, {0.04f, 0.088f, -0.096f}, t);
                 },
                 0.005f, 8),
             kWhite);
    bomb.Add(Puck(0.034f, 0.034f, 0.036f, 0.007f), kGold, kGlossy, Move({0, 0.195f, 0}));
    bomb.Add(Tube(fuse, 0.008f, 8, 6), kCream, kMatte);
    bomb.Add(Ball(fuse(1), 0.011f, 6), kRed);
    // The marker belongs to the model and not to the mesh, so it can only be added after this.
    Model model = Trinket(bomb.mesh);
    model.AddMarker("Fuse Tip", fuse(1));
    return model;
}

Mesh Vase() {
    constexpr float kBelly = 0.16f;
    constexpr int kFlowers = 6;
    // Runs from the axis up the outside, over the lip at 0.385 m and down the inside to a floor at
    // 0.32 m. Both ends lie on the axis, which closes the surface.
    const std::vector<Vec2> profile = Smoothed({{0, 0},
                                                {0.085f, 0},
                                                {0.05f, 0.03f},
                                                {0.122f, 0.1f},
                                                {0.122f, 0.22f},
                                                {0.03f, 0.29f},
                                                {0.085f, 0.385f},
                                                {0.055f, 0.385f},
                                                {0.025f, 0.32f},
                                                {0, 0.32f}});
    Mesh body = Lathe(profile, 20);
    body.Paint([](Vec3 at) { return at.y < 0.07f || at.y > 0.245f ? kBlue : kWhite; }, kGlossy);

    Assembly flower;
    for (int petal = 0; petal < 5; ++petal)
        flower.Add(Plate({0.012f, 0.015f}, 0.012f), kBlue, kGlossy, TurnZ(72.0f * petal) * Move({0, 0.025f, 0}));
    flower.Add(Plate(Vec2(0.009f), 0.009f), kGold, kGlossy);
    // Bends the petals back, away from the viewer, to hug the vase. Across, 4.1 is about 1 / (2 *
    // 0.122), the curve of a belly 0.122 m in radius.
    flower.mesh.Deform([](Vec3 at) { return at + kForward * (Square(at.x) * 4.1f + Square(at.y) * 2.5f); });

    Assembly vase;
    vase.mesh = body;
    for (int copy = 0; copy < kFlowers; ++copy)
        vase.mesh.Add(flower.mesh, TurnY(360.0f * copy / kFlowers) * Move({0, kBelly, -0.124f}));
    // x is the hoop's radius and y its height.
    for (const Vec2& hoop : {Vec2(0.094f, 0.074f), Vec2(0.086f, 0.244f), Vec2(0.068f, 0.382f)})
        vase.Add(Torus(hoop.x, 0.008f, 20, 5), kGold, kGlossy, Move({0, hoop.y, 0}));
    return vase.mesh;
}

}  // namespace art
