// What the shop sells besides clothes.
#include "art/shop/shop.h"

namespace art {
namespace {

// The knob's centre is as high as its half height, 0.016, so the handle stands exactly on the
// origin.
Mesh Handle(float length, Color color) {
    Assembly handle;
    handle.Add(Capsule({0, 0.02f, 0}, {0, length, 0}, 0.018f), color, kSatin);
    handle.Add(Ball({0, 0.016f, 0}, {0.027f, 0.016f, 0.027f}), color, kSatin);
    return handle.mesh;
}

Mesh Baguette() {
    constexpr int kCuts = 5;
    Assembly loaf;
    // The narrow lower part, up to 0.14, is the grip, so the loaf needs no Handle.
    loaf.Add(
        Lathe(Smoothed({{0, 0}, {0.026f, 0.005f}, {0.026f, 0.14f}, {0.052f, 0.3f}, {0.052f, 0.63f}, {0, 0.65f}}), 12),
        Rgb(0xE39A45));
    // Each cut is a slanting flat ball right through the loaf. It is deeper than the loaf, 0.059
    // against 0.052, but narrower, so it shows at the front and back only.
    for (int cut = 0; cut < kCuts; ++cut)
        loaf.Add(Ball({}, {0.046f, 0.015f, 0.059f}), kCream, kMatte, Move({0, 0.27f + 0.068f * cut, 0}) * TurnZ(35));
    return loaf.mesh;
}

Mesh FryingPan() {
    // The pan is modelled lying flat and open upward, then stood up so that its inside faces -Z.
    // Its radius of 0.165 puts the lower rim at 0.43 - 0.165 = 0.265, where the handle ends.
    const Mat4 upright = Move({0, 0.43f, 0.02f}) * TurnX(-90);
    Assembly pan;
    // An assignment, which replaces the whole mesh, so it has to come before anything is added.
    pan.mesh = Handle(0.262f, kCoral);
    pan.Add(
        Lathe({{0, 0}, {0.125f, 0}, {0.15f, 0.012f}, {0.165f, 0.05f}, {0.155f, 0.05f}, {0.13f, 0.016f}, {0, 0.014f}},
              22),
        Rgb(0x414A78), kGlossy, upright);
    pan.Add(Ball({0.005f, 0.018f, 0}, {0.085f, 0.008f, 0.07f}, 14), kWhite, kSatin, upright);
    pan.Add(Ball({-0.03f, 0.018f, 0.035f}, {0.05f, 0.008f, 0.055f}), kWhite, kSatin, upright);
    pan.Add(Ball({0, 0.024f, 0.008f}, {0.033f, 0.02f, 0.033f}), kGold, kGlossy, upright);
    return pan.mesh;
}

Mesh RubberChicken() {
    constexpr Color kRubber = Rgb(0xFFDB3C);
    // Holds one leg, foot, wing and eye, all on the side of +X, for Paired to make both sides of.
    // What lies on the middle is added afterwards, so that it is not doubled.
    Assembly half;
    half.Add(Capsule({0.01f, 0.02f, 0}, {0.02f, 0.2f, 0}, 0.011f, 6), kOrange, kSatin);
    half.Add(Ball({0.024f, 0.012f, -0.012f}, {0.024f, 0.012f, 0.034f}, 8), kOrange, kSatin);
    half.Add(Ball({}, {0.018f, 0.06f, 0.036f}), kGold, kGlossy, Move({0.076f, 0.29f, 0}) * TurnZ(24));
    half.mesh.Add(GooglyEye(0.02f), Move({0.023f, 0.572f, -0.034f}) * TurnY(-22));

    Assembly chicken;
    chicken.mesh = Paired(half.mesh);
    // The neck is left open at 0.54, which the head hides: its ball reaches down to 0.555 - 0.046
    // = 0.509.
    chicken.Add(Lathe(Smoothed({{0, 0.16f}, {0.09f, 0.19f}, {0.075f, 0.35f}, {0.022f, 0.4f}, {0.024f, 0.54f}}), 14),
                kRubber, kGlossy);
    chicken.Add(Ball({0, 0.555f, 0}, 0.046f, 12), kRubber, kGlossy);
    chicken.Add(Torus(0.018f, 0.009f, 12), kOrange, kGlossy, Move({0, 0.53f, -0.046f}) * TurnX(80));
    chicken.Add(Ball({0, 0.53f, -0.04f}, 0.014f, 6), kMidnight);
    chicken.Add(Torus(0.026f, 0.009f, 12), kRed, kGlossy, Move({0, 0.44f, 0}));
    // The outer lobes of the comb sit 12 mm lower than the middle one, after the curve of the
    // head.
    for (const float x : {-0.024f, 0.0f, 0.024f})
        chicken.Add(Ball({x, 0.615f - std::abs(x) / 2, 0}, {0.016f, 0.026f, 0.012f}, 8), kRed, kGlossy);
    return chicken.mesh;
}

Mesh Mallet() {
    constexpr int kPleats = 3;
    const Mat4 across = Move({0, 0.5f, 0}) * TurnZ(-90);
    Assembly half;
    // Each pleat is 0.04 long but the next starts after 0.036, so they overlap by 4 mm. The first
    // starts at 0.045, inside the barrel's end at 0.05.
    for (int pleat = 0; pleat < kPleats; ++pleat)
        half.Add(Puck(0.088f, 0.088f, 0.04f, 0.016f), kRed, kGlossy, across * Move({0, 0.045f + 0.036f * pleat, 0}));
    Assembly mallet;
    mallet.mesh = Paired(half.mesh).Add(Handle(0.44f, kBlue));
    mallet.Add(Puck(0.078f, 0.078f, 0.1f, 0.008f), kYellow, kGlossy, across * Move({0, -0.05f, 0}));
    mallet.Add(Extrude({Star(5, 0.04f, 0.02f)}, 0.082f), kWhite, kSatin, Move({0, 0.5f, 0}));
    return mallet.mesh;
}

/// `fruit` is `height` tall, and gets a stalk and a leaf.
Mesh Picked(Mesh fruit, float height) {
    Assembly picked;
    picked.mesh = std::move(fruit);
    // Starts 2 cm below `height`, inside the fruit, so that no gap shows where the top is hollow
    // or round.
    picked.Add(Capsule({0, height - 0.02f, 0}, {0.006f, height + 0.025f, 0}, 0.006f, 6), kBrown);
    picked.Add(Ball({0.034f, 0, 0}, {0.034f, 0.016f, 0.006f}, 8), kLeaf, kSatin,
               Move({0, height + 0.008f, 0}) * TurnZ(25));
    return picked.mesh;
}

Mesh Apple() {
    const auto profile = Smoothed({{0, 0.012f}, {0.05f, -0.01f}, {0.1f, 0.09f}, {0.06f, 0.17f}, {0, 0.138f}});
    // The top dips from 0.17 to 0.138 at the axis. With 0.15 the stalk starts at 0.13, just under
    // the bottom of that dip.
    return Picked(Lathe(profile).Paint(kRed, kGlossy), 0.15f);
}

Mesh Orange() {
    return Picked(Ball({0, 0.08f, 0}, {0.085f, 0.08f, 0.085f}, 16).Paint(kOrange, kSatin), 0.155f);
}

Mesh Melon() {
    constexpr int kStripes = 7;
    const auto rind = [](Vec3 at) {
        // A whole number of stripes lets the pattern close where atan2 jumps from pi to -pi. The
        // 0.5 keeps the sine off 0: at steps of a 28th of a turn from angle 0 it gives 0.48, 0.88,
        // -0.48, -0.88, so two light and two dark.
        return std::sin(std::atan2(at.z, at.x) * kStripes + 0.5f) > 0 ? Rgb(0x8FDE68) : Rgb(0x1F9157);
    };
    // Tied to the stripes, so that each light and dark pair gets four steps of the ball.
    return Picked(Ball({0, 0.15f, 0}, {0.135f, 0.15f, 0.135f}, kStripes * 4).Paint(rind, kGlossy), 0.3f);
}

}  // namespace

std::vector<Ware> Bats() {
    return {{"baguette", Baguette()},
            {"wet_fish", Fish(kSky).Transform(Scale(0.66f))},
            {"rubber_chicken", RubberChicken()},
            {"frying_pan", FryingPan()},
            {"mallet", Mallet()}};
}

std::vector<Ware> Fruit() {
    // Bake knows the melon by the name "melon". Under another name its pieces would not be
    // written, and nothing would say so.
    return {{"apple", Apple()},
            {"banana", Banana().Transform(Scale(1.2f))},
            {"orange", Orange()},
            {"pineapple", Pineapple().Transform(Scale(1.25f))},
            {"melon", Melon()}};
}

}  // namespace art
