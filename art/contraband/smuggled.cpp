// Each has a silhouette that can be told on the X-ray's screen. They are modelled facing -Z.
#include "art/contraband/contraband.h"

namespace art {
namespace {

// The half holds what stands on the +X side and is mirrored by Paired. Parts on the middle line
// are added afterwards, or they would be there twice.
Mesh Penguin() {
    Assembly half;
    half.mesh.Add(GooglyEye(0.019f), Move({0.023f, 0.21f, -0.048f}) * TurnY(-18));
    // The ball hangs 5 cm under its own origin, so the turn swings the flipper out from the
    // shoulder and not about its middle.
    half.Add(Ball({0, -0.05f, 0}, {0.013f, 0.06f, 0.028f}), kNavy, kSatin, Move({0.06f, 0.165f, 0}) * TurnZ(38));
    half.Add(Ball({0.036f, 0.008f, -0.035f}, {0.028f, 0.01f, 0.04f}, 8), kOrange, kSatin);
    half.Add(Ball({0.018f, 0.153f, -0.062f}, {0.019f, 0.013f, 0.009f}, 6), kRed, kSatin);

    Assembly penguin;
    penguin.mesh = Paired(half.mesh);
    penguin.Add(Ball({0, 0.1f, 0}, {0.078f, 0.095f, 0.066f}, 14), kNavy, kSatin);
    // Shows only in front. Pushed forward by 2 cm, it reaches z = -0.075 where the navy body ends
    // at -0.066, while its back at 0.035 stays inside.
    penguin.Add(Ball({0, 0.095f, -0.02f}, {0.06f, 0.076f, 0.055f}, 14), kWhite, kSatin);
    penguin.Add(Ball({0, 0.2f, 0}, 0.056f, 14), kNavy, kSatin);
    penguin.Add(Ball({0, 0.185f, -0.062f}, {0.019f, 0.011f, 0.028f}, 8), kOrange, kGlossy);
    return penguin.mesh;
}

Mesh Lobster() {
    constexpr int kTailPlates = 4;
    Assembly half;
    half.Add(Capsule({0.02f, 0.03f, 0}, {0.075f, 0.06f, 0}, 0.011f, 6), kRed, kGlossy);
    // The two fingers of the claw start almost together and lean apart, the big one outwards and
    // the small one inwards.
    half.Add(Ball({0, 0.035f, 0}, {0.025f, 0.048f, 0.016f}), kRed, kGlossy, Move({0.082f, 0.06f, 0}) * TurnZ(-22));
    half.Add(Ball({0, 0.04f, 0}, {0.012f, 0.036f, 0.011f}, 8), kCoral, kGlossy, Move({0.078f, 0.062f, 0}) * TurnZ(24));
    // The feet spread wider than the roots: roots 20 mm apart end 34 mm apart, as -0.015 goes to
    // -0.0305 and -0.035 to -0.0645.
    for (const float y : {0.005f, -0.015f, -0.035f})
        half.Add(Capsule({0.02f, y, 0}, {0.068f, y * 1.7f - 0.005f, -0.01f}, 0.005f, 5), kCoral, kGlossy);
    half.Add(Ball({0.02f, -0.14f, 0}, {0.024f, 0.022f, 0.008f}, 8), kCoral, kGlossy);
    half.mesh.Add(GooglyEye(0.016f), Move({0.016f, 0.07f, -0.022f}));

    Assembly lobster;
    lobster.mesh = Paired(half.mesh);
    lobster.Add(Ball({0, 0.01f, 0}, {0.038f, 0.065f, 0.032f}, 12), kRed, kGlossy);
    // The plates step down by 22 mm, less than the height of one, so they overlap. The half width
    // shrinks from 32 mm to 20 mm at the last.
    for (int plate = 0; plate < kTailPlates; ++plate)
        lobster.Add(Ball({0, -0.05f - 0.022f * plate, 0}, {0.032f - 0.004f * plate, 0.02f, 0.022f}), kRed, kGlossy);
    return lobster.mesh;
}

Mesh GoldBar() {
    Mesh ingot = Box({0.105f, 0.05f, 0.028f}, 0.008f);
    // Slopes the sides like a cast ingot. At the front, z = -0.028, the width is scaled by 0.916
    // and the height by 0.832; at the back by 1.084 and 1.168.
    ingot.Deform([](Vec3 at) { return at * Vec3(1 + at.z * 3, 1 + at.z * 6, 1); });
    Assembly bar;
    bar.Add(ingot, kGold, {1, 0.25f});
    bar.Add(Text("NOT GOLD", 0.032f), kBrown, kMatte, Move({0, 0, -0.029f}));
    return bar.mesh;
}

Mesh Dynamite() {
    Assembly bundle;
    // Each stick is 46 mm thick and they stand 42 mm apart, so they sink into each other a little
    // and leave no gap.
    for (const float x : {-0.042f, 0.0f, 0.042f})
        bundle.Add(Puck(0.023f, 0.023f, 0.2f, 0.006f, 10), kRed, kSatin, Move({x, -0.1f, 0}));
    for (const float y : {-0.068f, 0.068f})
        bundle.Add(Box({0.068f, 0.01f, 0.026f}, 0.01f), kNavy, kSatin, Move({0, y, 0}));
    // The turn lays the clock on its back, so that it grows from z = -0.015 to -0.035. The dial at
    // -0.036 and the hands at -0.037 follow in steps of 1 mm; keep that order, or one hides
    // another.
    bundle.Add(Puck(0.044f, 0.044f, 0.02f, 0.006f), kGold, kGlossy, Move({0, 0, -0.015f}) * TurnX(-90));
    bundle.Patch({0, 0, -0.036f}, Vec2(0.035f), 0.035f, kWhite, 0.5f);
    for (const Vec2& hand : {Vec2(-0.014f, 0.012f), Vec2(0.018f, 0.02f)})
        bundle.Add(Capsule({0, 0, -0.037f}, {hand, -0.037f}, 0.003f, 5), kNavy);
    bundle.Add(Tube(
                   [](float t) {
                       return Bezier<Vec3>({0, 0.1f, 0}, {0, 0.15f, 0}, {0.03f, 0.15f, 0}, t);
                   },
                   0.005f, 6),
               kCream);
    return bundle.mesh;
}

Mesh Cactus() {
    constexpr Color kTerracotta = Rgb(0xE07B4F);
    Assembly cactus;
    cactus.Add(Puck(0.036f, 0.05f, 0.065f, 0.005f, 12), kTerracotta);
    cactus.Add(Torus(0.048f, 0.01f, 12), kTerracotta, {}, Move({0, 0.062f, 0}));
    cactus.Add(Capsule({0, 0.07f, 0}, {0, 0.2f, 0}, 0.035f), kGreen, kSatin);
    for (const float side : kSides) {
        // The arms are uneven on purpose of the sum: the elbow is at 0.14 m for side 1 and at 0.11
        // m for side -1.
        const Vec3 elbow{0.068f * side, 0.125f + 0.015f * side, 0};
        // Both capsules of an arm end at the elbow with the same radius, so their round ends make
        // the joint.
        cactus.Add(Capsule({0, elbow.y, 0}, elbow, 0.017f, 8), kGreen, kSatin);
        cactus.Add(Capsule(elbow, elbow + kUp * 0.05f, 0.017f, 8), kGreen, kSatin);
        cactus.mesh.Add(GooglyEye(0.014f), Move({0.015f * side, 0.185f, -0.03f}));
    }
    cactus.Add(Extrude({Star(5, 0.026f, 0.015f)}, 0.005f), Rgb(0xFF7FB0), kSatin, Move({0.012f, 0.24f, -0.008f}));
    return cactus.mesh;
}

Mesh Shampoo() {
    Assembly bottle;
    bottle.Add(Box({0.052f, 0.085f, 0.03f}, 0.026f, 2), kPurple, kGlossy);
    bottle.Add(Puck(0.02f, 0.02f, 0.036f, 0.005f, 10), kWhite, kGlossy, Move({0, 0.08f, 0}));
    bottle.Add(Capsule({0, 0.122f, 0}, {0.036f, 0.122f, 0}, 0.009f, 6), kWhite, kGlossy);
    // Its front is at z = -0.032, which is 2 mm before the bottle. The texts lie 1 mm before that
    // again.
    bottle.Add(Box({0.04f, 0.04f, 0.006f}, 0.005f), kWhite, {}, Move({0, 0, -0.026f}));
    bottle.Add(Text("101", 0.044f), kRed, kMatte, Move({0, 0.013f, -0.033f}));
    bottle.Add(Text("ml", 0.032f), kNavy, kMatte, Move({0, -0.022f, -0.033f}));
    return bottle.mesh;
}

Mesh Crown() {
    constexpr int kPoints = 6;
    Assembly crown;
    crown.Add(Lathe({{0.066f, 0}, {0.074f, 0.045f}, {0.066f, 0.045f}, {0, 0.04f}}), kGold, kGlossy);
    crown.Add(Torus(0.066f, 0.014f, 16), kWhite, kMatte);
    crown.Add(Ball({0, 0.04f, 0}, {0.062f, 0.05f, 0.062f}), kRed, kSatin);
    for (int point = 0; point < kPoints; ++point) {
        // The frame of one point, shared by its three parts: its origin is on the band's front
        // edge, leaning out by 14 degrees, and is then turned round the crown.
        const Mat4 rim = TurnY(360.0f * point / kPoints) * Move({0, 0.04f, -0.067f}) * TurnX(-14);
        // The scale comes first, in the point's own frame, and so flattens the cone from front to
        // back wherever it stands on the rim.
        crown.Add(Puck(0.034f, 0.004f, 0.06f, 0.002f, 6), kGold, kGlossy, rim * Scale({1, 1, 0.25f}));
        crown.Add(Ball({0, 0.064f, 0}, 0.01f, 6), kWhite, kGlossy, rim);
        // The jewels alternate all the way round only while kPoints is even.
        crown.Add(Ball({0, -0.008f, -0.007f}, 0.011f, 6), point % 2 == 0 ? kSky : kGreen, kGlossy, rim);
    }
    return crown.mesh;
}

Mesh Cheese() {
    Assembly cheese;
    cheese.Add(Extrude({{{-0.09f, -0.045f}, {0.09f, -0.045f}, {0.09f, 0.065f}, {-0.09f, -0.02f}}}, 0.035f, 0.005f),
               kYellow, kSatin);
    // x and y place the hole, and z is its radius.
    for (const Vec3& hole : {Vec3(0.05f, 0.02f, 0.016f), Vec3(0.005f, -0.015f, 0.013f), Vec3(0.06f, -0.022f, 0.009f),
                             Vec3(-0.042f, -0.024f, 0.008f)})
        cheese.Add(Ball({hole.x, hole.y, 0}, {hole.z, hole.z, 0.036f}, 8).Deform([](Vec3 at) {
            // Turns the ball into a straight plug: whatever is more than 1.8 mm from the middle is
            // pushed out to a flat end at 0.036 m, since 0.0018 * 20 = 0.036.
            return Vec3(at.x, at.y, glm::clamp(at.z * 20, -0.036f, 0.036f));
        }),
                   kOrange, kMatte);
    return cheese.mesh;
}

// Centres the mesh on its bounding box first, so that the half turn spins it in place. The turn
// takes the side modelled towards -Z to +Z.
Mesh Presented(Mesh mesh) {
    return mesh.Transform(TurnY(180) * Move(-mesh.Extent().Center()));
}

}  // namespace

std::vector<Smuggled> Contraband() {
    // The names end up in the paths of the written models, so no two may be alike.
    std::vector<Smuggled> all{
        {"penguin", Penguin()},   {"lobster", Lobster()}, {"gold_bar", GoldBar()},
        {"dynamite", Dynamite()}, {"cactus", Cactus()},   {"shampoo", Shampoo()},
        {"crown", Crown()},       {"cheese", Cheese()},   {"kipper", Fish(kTeal).Transform(Scale(0.3f))}};
    for (Smuggled& thing : all) thing.mesh = Presented(thing.mesh);
    return all;
}

}  // namespace art
