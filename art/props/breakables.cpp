/*
 * Models the props that can be smashed. The pots are turned on a lathe from a climbing outline of
 * (radius, height) points, and the same outline then places their hoops and friezes; the other
 * props are put together from simple solids. Breakables shades each finished mesh, and Whole and
 * InPieces each make a model from it, so both start from the same shading.
 */
#include "art/furniture/assembly.h"
#include "art/kit/fracture.h"
#include "art/kit/occlusion.h"
#include "art/props/props.h"
#include "art/trinkets/trinket.h"

namespace art {
namespace {

constexpr int kPieces = 12;
constexpr Color kClay = Rgb(0xF3DDC0);

/// The radius of a climbing profile at a height.
float RadiusAt(const std::vector<Vec2>& profile, float height) {
    for (std::size_t k = 1; k < profile.size(); ++k) {
        // Finds the first segment whose upper end reaches the height, which is right only while y
        // climbs. Between (0.07, 0.04) and (0.18, 0.22) a height of 0.13 is half way and gives
        // 0.125; above the last point the last radius holds.
        if (profile[k].y < height) continue;
        return Lerp(profile[k - 1].x, profile[k].x, InverseLerp(profile[k - 1].y, profile[k].y, height));
    }
    return profile.back().x;
}

/// A hollow pot with this outside, and a lip.
Mesh Pot(const std::vector<Vec2>& outside) {
    constexpr float kWall = 0.016f;
    std::vector<Vec2> profile{{0, 0}};
    profile.insert(profile.end(), outside.begin(), outside.end());
    // The lip, half a wall in and half a wall up: a rim at (0.09, 0.5) gets (0.082, 0.508), and
    // the inside then begins at (0.074, 0.5).
    profile.push_back(outside.back() + Vec2(-kWall / 2, kWall / 2));
    for (auto point = outside.rbegin(); point != outside.rend(); ++point) {
        // The inside goes back down, moved towards the axis by one wall, so the outline has to
        // stay wider than kWall. Points no higher than the floor are dropped, or the profile would
        // dip below the floor that the last point closes.
        if (point->y > kWall) profile.push_back(*point - Vec2(kWall, 0));
    }
    profile.emplace_back(0, kWall);
    return Lathe(profile, 24);
}

/// Copies of a flat motif laid round a pot.
Mesh Frieze(const std::vector<Vec2>& outside, const Mesh& motif, float height, int copies) {
    Mesh laid = motif;
    laid.Deform([&](Vec3 point) {
        // Wraps x round the pot as arc length: at a radius of 0.18, 0.09 is half a radian. One
        // radius sets the angle for the whole motif, while the next line takes the radius at each
        // point's own height, so that the motif hugs the bulge, 3 mm proud.
        const Vec2 round = OnCircle(point.x / RadiusAt(outside, height) / (2 * kPi));
        const float radius = RadiusAt(outside, height + point.y) + 0.003f;
        return Vec3(round.y * radius, height + point.y, -round.x * radius);
    });
    Mesh frieze;
    for (int copy = 0; copy < copies; ++copy) frieze.Add(laid, TurnY(360.0f * copy / copies));
    return frieze;
}

Mesh Hoop(const std::vector<Vec2>& outside, float height, float thickness) {
    return Torus(RadiusAt(outside, height) - thickness / 3, thickness, 24, 5).Transform(Move({0, height, 0}));
}

Mesh Flower(float radius) {
    Mesh flower;
    for (int petal = 0; petal < 5; ++petal) {
        flower.Add(Plate(Vec2(0.3f, 0.38f) * radius, radius), TurnZ(72.0f * petal) * Move({0, 0.62f * radius, 0}));
    }
    return flower;
}

Mesh Vase() {
    const auto outside =
        Smoothed({{0.075f, 0}, {0.07f, 0.04f}, {0.18f, 0.22f}, {0.13f, 0.33f}, {0.04f, 0.39f}, {0.09f, 0.5f}});
    Assembly vase;
    vase.Add(Pot(outside), kBlue, kGlossy);
    vase.Add(Frieze(outside, Flower(0.052f), 0.22f, 7), kWhite, kGlossy);
    for (const float height : {0.012f, 0.12f, 0.32f, 0.497f}) vase.Add(Hoop(outside, height, 0.01f), kYellow, kGlossy);
    return vase.mesh;
}

Mesh Urn() {
    const auto outside =
        Smoothed({{0.14f, 0}, {0.07f, 0.08f}, {0.3f, 0.36f}, {0.24f, 0.56f}, {0.09f, 0.63f}, {0.17f, 0.78f}});
    Assembly urn;
    urn.Add(Pot(outside), kCoral, kSatin);
    urn.Add(Frieze(outside, Text(Icon("airplane"), 0.14f), 0.41f, 9), kCream, kSatin);
    for (const float height : {0.018f, 0.29f, 0.53f, 0.775f}) urn.Add(Hoop(outside, height, 0.015f), kNavy, kSatin);
    const auto handle = [](float t) { return Bezier<Vec3>({0.12f, 0.7f, 0}, {0.4f, 0.76f, 0}, {0.22f, 0.5f, 0}, t); };
    urn.Add(Paired(Tube(handle, 0.02f, 10, 7)), kNavy, kSatin);
    return urn.mesh;
}

Mesh Teapot() {
    const auto outside = Smoothed({{0.07f, 0}, {0.125f, 0.04f}, {0.125f, 0.14f}, {0.06f, 0.185f}});
    Assembly pot;
    pot.Add(Pot(outside), kYellow, kGlossy);
    pot.Add(Frieze(outside, Plate(Vec2(0.017f), 0.017f), 0.09f, 10), kCoral, kGlossy);
    // The lid is wider than the rim, 0.068 against 0.06, and so covers the opening.
    pot.Add(Ball({0, 0.188f, 0}, {0.068f, 0.026f, 0.068f}, 16), kCoral, kGlossy);
    pot.Add(Ball({0, 0.226f, 0}, 0.018f), kCream, kGlossy);
    pot.Add(Torus(0.05f, 0.012f, 16), kCoral, kGlossy, Move({0.145f, 0.105f, 0}) * TurnX(90));
    const auto spout = [](float t) {
        return Bezier<Vec3>({-0.1f, 0.06f, 0}, {-0.17f, 0.06f, 0}, {-0.19f, 0.17f, 0}, t);
    };
    pot.Add(TwoSided(Tube(
                spout, [](float t) { return Lerp(0.032f, 0.015f, t); }, 7, 10)),
            kYellow, kGlossy);
    return pot.mesh;
}

Mesh PiggyBank() {
    constexpr Color kPink = Rgb(0xFFA3B8);
    constexpr Color kRose = Rgb(0xF5789A);
    Assembly half;
    for (const float z : {-0.07f, 0.08f})
        half.Add(Puck(0.03f, 0.04f, 0.08f, 0.012f, 10), kPink, kGlossy, Move({0.065f, 0, z}));
    half.Add(Ball({}, {0.034f, 0.048f, 0.014f}), kRose, kGlossy,
             Move({0.075f, 0.26f, -0.07f}) * TurnZ(-28) * TurnX(-20));
    half.Add(Ball({0.052f, 0.198f, -0.128f}, {0.022f, 0.026f, 0.014f}), kWhite, kGlossy);
    half.Add(Ball({0.051f, 0.198f, -0.139f}, {0.012f, 0.015f, 0.007f}, 8), kNavy, kGlossy);
    half.Add(Ball({0.018f, 0.145f, -0.187f}, {0.008f, 0.013f, 0.005f}, 6), Rgb(0x9C3558));

    Assembly pig;
    // Mirrored before the middle parts are added, which would otherwise be doubled.
    pig.mesh = Paired(half.mesh);
    pig.Add(Ball({0, 0.15f, 0}, {0.13f, 0.12f, 0.16f}, 20), kPink, kGlossy);
    pig.Add(Puck(0.05f, 0.046f, 0.05f, 0.012f), kRose, kGlossy, Move({0, 0.145f, -0.138f}) * TurnX(-90));
    pig.Add(Puck(0.036f, 0.036f, 0.01f, 0.003f), kYellow, kGlossy, Move({0.005f, 0.28f, 0.02f}) * TurnZ(90));
    // The tail winds 1.6 turns round (0, 0.18) while z grows from 0.148 to 0.198; its start lies
    // inside the body.
    pig.Add(Tube([](float t) { return Vec3(OnCircle(t * 1.6f) * 0.016f + Vec2(0, 0.18f), 0.148f + t * 0.05f); }, 0.007f,
                 14),
            kRose);
    return pig.mesh;
}

Mesh Melon() {
    constexpr int kStripes = 8;
    const auto rind = [](Vec3 at) {
        // Gives eight light and eight dark stripes. The 0.5 keeps the sine away from zero at
        // multiples of 7.5 degrees, one of 48 steps round, where rounding would pick the colour.
        const float stripe = std::sin(std::atan2(at.z, at.x) * kStripes + 0.5f);
        return stripe > 0 ? Rgb(0x8FDE68) : Rgb(0x1F9157);
    };
    Mesh melon = Ball({}, {0.135f, 0.19f, 0.135f}, kStripes * 6).Paint(rind, kGlossy);
    // Comes after painting, so that the colours move with the vertices and the stripes wobble by
    // up to 3 degrees.
    melon.Deform([](Vec3 at) { return AngleAxis(std::sin(at.y * 70) * 3, kUp) * at; });
    melon.Add(Capsule({0, 0.18f, 0}, {0.015f, 0.215f, 0}, 0.008f, 6).Paint(Rgb(0x8A6238)));
    // Laid on its side, then lifted by its short radius so that it rests on the floor.
    return melon.Transform(Move({0, 0.135f, 0}) * TurnZ(90));
}

Mesh Gnome() {
    constexpr Color kSkin = Rgb(0xF6BE9A);
    Assembly half;
    half.Add(Ball({0.07f, 0.04f, -0.04f}, {0.06f, 0.04f, 0.1f}), kNavy, kSatin);
    half.Add(Capsule({0.11f, 0.3f, 0}, {0.17f, 0.19f, -0.04f}, 0.04f), kBlue, kSatin);
    half.Add(Ball({0.175f, 0.155f, -0.06f}, 0.036f), kSkin);
    half.Add(Ball({0.038f, 0.45f, -0.091f}, {0.012f, 0.016f, 0.008f}, 8), kNavy, kGlossy);
    half.Add(Ball({0.04f, 0.392f, -0.108f}, {0.046f, 0.02f, 0.022f}), kWhite);

    Assembly gnome;
    gnome.mesh = Paired(half.mesh);
    gnome.Add(Ball({0, 0.2f, 0}, {0.15f, 0.17f, 0.135f}, 16), kBlue, kSatin);
    gnome.Add(Ball({0, 0.43f, 0}, 0.1f, 16), kSkin);
    gnome.Add(Ball({0, 0.42f, -0.108f}, 0.028f), Rgb(0xF59482), kSatin);
    gnome.Add(Ball({0, 0.315f, -0.085f}, {0.092f, 0.11f, 0.065f}, 14), kWhite);
    Mesh hat =
        Lathe({{0, 0}, {0.105f, 0}, {0.115f, 0.02f}, {0.085f, 0.09f}, {0.05f, 0.18f}, {0.02f, 0.26f}, {0, 0.28f}});
    // Bends the tip sideways by 0.8 * 0.28 * 0.28, about 0.063, while the brim at 0.02 hardly
    // moves.
    hat.Deform([](Vec3 point) { return point + kRight * Square(point.y) * 0.8f; });
    gnome.Add(hat, kRed, kSatin, Move({0, 0.472f, 0.005f}) * TurnX(8));
    return gnome.mesh;
}

}  // namespace

std::vector<Breakable> Breakables() {
    std::vector<Breakable> all{{"vase", Vase(), kClay},     {"urn", Urn(), kClay},
                               {"teapot", Teapot(), kClay}, {"piggy_bank", PiggyBank(), kClay},
                               {"gnome", Gnome(), kClay},   {"melon", Melon(), {}, kWatermelon}};
    for (Breakable& breakable : all) BakeSelfOcclusion(breakable.mesh, 0.08f, 0.7f);
    return all;
}

Model Whole(const Breakable& breakable) {
    const Vec3 size = breakable.mesh.Extent().Size();
    Model model;
    model.Add("Body", breakable.mesh);
    // Raised by 4 mm, so that the shadow is not in one plane with the floor.
    model.Add("Shadow", BlobShadow(Vec2(size.x, size.z) * 0.62f, 0.6f).Transform(Move({0, 0.004f, 0})), VeilMaterial());
    return model;
}

Model InPieces(const Breakable& breakable) {
    // Only the melon has flesh; the others break open to their inside colour, which is clay.
    return AsPieces(breakable.flesh ? Fracture(breakable.mesh, kPieces, *breakable.flesh)
                                    : Fracture(breakable.mesh, kPieces, breakable.inside));
}

}  // namespace art
