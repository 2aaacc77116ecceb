// The airliner from outside.
#include <algorithm>
#include <array>

#include "art/airliner/airliner.h"
#include "art/airliner/fuselage.h"
#include "art/furniture/outdoors.h"

namespace art {
namespace {

constexpr float kNoseLength = 5.5f;
constexpr float kTailLength = 6.5f;
/// Below this angle the tail is scooped out, to let the door look back.
constexpr float kScoopRim = -52;
constexpr Finish kPaintwork{0.55f, 0.32f};
constexpr Color kWingGrey = Rgb(0xCCD9F2);

// A band of paint running along the hull. Angles are in degrees round the section, from -90 at the
// keel to 90 at the top.
struct Stripe {
    Span angle;
    int rows;
    Color color;
    // When set, Hull() takes the cabin's part from WindowPanels(), and the angle then shapes just
    // the nose and the tail.
    bool hasWindows = false;
};

// Listed from keel to top, each stripe starting where the one before ends, so that the paint has
// no gaps. One boundary must stay exactly at kScoopRim, because Tail() leaves out whole stripes
// below it.
constexpr std::array kLivery{
    Stripe{{-90, kScoopRim}, 3, kBlue},
    Stripe{{kScoopRim, -27}, 3, kBlue},
    Stripe{{-27, -22}, 1, kYellow},
    Stripe{{-22, -17}, 1, kCoral},
    Stripe{{-17, kWindowBand.from}, 1, kWhite},
    Stripe{kWindowBand, 4, kWhite, true},
    Stripe{{kWindowBand.to, 90}, 7, kWhite},
};

// `t` runs from 0 at the cabin to 1 at the tip. At 0 the girth is 1 and the middle is unmoved, so
// the nose joins the cabin without a step. The lower limit of 0.004 keeps the section from
// shrinking to nothing at the tip.
Section NoseSection(float t) {
    const float girth = std::max(std::pow(1 - std::pow(t, 1.9f), 0.55f), 0.004f);
    return {kHullSection.halfWidth * girth, kHullSection.halfHeight * girth, kHullSection.middle - 0.7f * t * t};
}

// `t` runs from 0 at the door to 1 at the end. The keel climbs 4.6 m while the top climbs 1.15 m,
// which sweeps the tail upwards, and the width shrinks to 12% of the cabin's.
Section TailSection(float t) {
    const float top = kHullSection.At(90).y + 1.15f * std::pow(t, 1.6f);
    const float keel = kHullSection.At(-90).y + 4.6f * Lerp(t, std::sin(t * kPi / 2), 0.6f);
    return {kHullSection.halfWidth * (1 - 0.88f * std::pow(t, 1.8f)), (top - keel) / 2, (top + keel) / 2};
}

// Along the cabin the nose's parameter clamps to 0, which gives the plain cabin section: Z = 5
// yields (5 - 11) / 5.5, below 0. Z = -3.25 is halfway down the tail.
Section HullSection(float z) {
    if (z < 0) return TailSection(Clamp01(-z / kTailLength));
    return NoseSection(Clamp01((z - kCabinLength) / kNoseLength));
}

const Skin kHull{HullSection};

/// Z on the nose, with `t` in 0..1 spread evenly over its curve.
float OnNose(float t) {
    // The sine packs the steps closer towards the tip, where the outline curves hardest: t = 0.5
    // is already at Z = 14.9 of 16.5.
    return kCabinLength + kNoseLength * std::sin(t * kPi / 2);
}

Mesh NosePanel(Span t, Span angle, Int2 steps, float lift = 0) {
    return Grid(steps.x, steps.y, [&](float u, float v) { return kHull.At(OnNose(t.At(u)), angle.At(v), lift); });
}

// Three panes for the +X side, held 3 cm off the paint. The front one stops at 88.5 degrees, so a
// 3-degree gap stays between it and its mirror image.
Mesh Windscreen() {
    Mesh glass;
    glass.Add(NosePanel({0.2f, 0.31f}, {20, 42}, {2, 3}, 0.03f));
    glass.Add(NosePanel({0.325f, 0.47f}, {24, 54}, {3, 4}, 0.03f));
    glass.Add(NosePanel({0.34f, 0.5f}, {57, 88.5f}, {3, 4}, 0.03f));
    return glass.Paint([](Vec3 at) { return Lerp(Rgb(0x24468C), kSky, SmoothStep(1.5f, 3.1f, at.y)); }, {1, 0.5f});
}

/// Wraps flat lettering round the hull's +X side, or round the other.
Mesh OnHull(Mesh flat, float side, float z, float angle) {
    // Turns a letter's height into an angle. One metre per 27 degrees is right for a radius of
    // about 2.1 m.
    constexpr float kDegreesPerMetre = 27;
    flat.Edit([&](Vertex& vertex) {
        // The point is found on the +X side and then mirrored for the other. Running X backwards
        // along Z for that side makes up for the mirroring, which would otherwise turn the words
        // back to front.
        const Vertex on = kHull.At(z + side * vertex.position.x, angle + vertex.position.y * kDegreesPerMetre, 0.04f);
        vertex.position = on.position * Vec3(side, 1, 1);
        vertex.normal = on.normal * Vec3(side, 1, 1);
    });
    return flat.WindToNormals();
}

Mesh Hull() {
    // The share of the nose, in OnNose() terms, that carries the livery before the coral tip
    // begins, at about Z = 16.
    constexpr float kNoseCone = 0.72f;
    Mesh half = Windscreen();
    for (const Stripe& stripe : kLivery) {
        Mesh band = stripe.hasWindows ? kHull.WindowPanels() : kHull.Strip(stripe.angle, stripe.rows);
        // The nose takes the same number of rows as the stripe, and the two nose grids share the
        // edge at kNoseCone.
        half.Add(band.Add(NosePanel({0, kNoseCone}, stripe.angle, {10, stripe.rows})).Paint(stripe.color, kPaintwork));
        half.Add(NosePanel({kNoseCone, 1}, stripe.angle, {5, stripe.rows}).Paint(kCoral, kPaintwork));
    }
    for (int bay = 0; bay < kBays; ++bay) {
        const Path rim = [bay](float t) { return kHull.Point(WindowEdge(bay, t).x, WindowEdge(bay, t).y); };
        half.Add(Tube(rim, 0.04f, 16, 3).Paint(kBlue, kPaintwork));
    }
    // Lettering waits until after the pairing, since a mirrored copy would be unreadable. The lamp
    // on the centre line waits too, or it would be there twice.
    Mesh hull = Paired(half);
    for (const float side : kSides) {
        hull.Add(OnHull(Text("SUNNY AIR", 1).Paint(kCoral, kGlowing), side, 7.2f, 36));
        hull.Add(OnHull(Text("we mostly land", 0.4f).Paint(kBlue, kGlowing), side, 2.5f, 31));
        hull.Add(OnHull(Text(Icon("white-balance-sunny"), 0.9f).Paint(kYellow, kGlowing), side, 12, 2));
    }
    return hull.Add(Ball({0, 3.17f, 8}, {0.13f, 0.16f, 0.2f}).Paint(kRed, kGlowing));
}

/// A wing or a fin whose chord lies along Z.
Mesh Aerofoil(Vec3 root, Vec3 tip, float rootHalfChord, float tipHalfChord, float halfThickness) {
    // Root and tip are turned one way before Fin() and the mesh is turned back after it, so both
    // ends land where the caller put them and just the chord changes direction.
    const auto turned = [](Vec3 point) { return TransformPoint(TurnY(-90), point); };
    return Fin(turned(root), turned(tip), rootHalfChord, tipHalfChord, halfThickness).Transform(TurnY(90));
}

/// Round the origin, breathing in from +Z.
Mesh Engine() {
    // Built upright from (radius, height) outlines; the last turn lays +Y along +Z. The lip starts
    // at the cowl's last point, (0.83, 1), so the two must change together.
    Assembly engine;
    engine.Add(Lathe({{0.5f, -1.4f}, {0.76f, -0.6f}, {0.86f, 0.3f}, {0.83f, 1}}, 18), kCoral, kPaintwork);
    engine.Add(Lathe({{0.83f, 1}, {0.79f, 1.22f}, {0.7f, 1.28f}, {0.63f, 1.18f}, {0.62f, 0.9f}}, 18), kWhite,
               kPaintwork);
    engine.Add(Lathe({{0.64f, 0.92f}, {0, 0.92f}}, 12), kMidnight);
    engine.Add(Lathe({{0.2f, 0.92f}, {0.14f, 1.15f}, {0, 1.28f}}, 10), kYellow, kPaintwork);
    engine.Add(Lathe({{0, -2}, {0.3f, -1.4f}, {0.5f, -1.4f}}, 12), kNavy, kSatin);
    for (int blade = 0; blade < 10; ++blade) {
        // Read from the right: pitch the blade, move it out, then spin it into place. It spans
        // radius 0.18 to 0.62, from inside the spinner to the lip.
        engine.Add(Quad({0.22f, 0.07f}), kSteel, kPaintwork, TurnY(blade * 36.0f) * Move({0.4f, 0.98f, 0}) * TurnX(65));
    }
    return engine.mesh.Transform(TurnX(90));
}

Mesh Wing() {
    Assembly wing;
    wing.Add(Aerofoil({1.2f, -0.45f, 6.4f}, {12.2f, 1.2f, 3.2f}, 2.5f, 0.9f, 0.24f), kWingGrey, kPaintwork);
    wing.Add(Aerofoil({11.75f, 1, 3.4f}, {12.6f, 2.7f, 2.4f}, 0.95f, 0.42f, 0.11f), kCoral, kPaintwork);
    wing.Add(Ball({5.4f, 0.03f, 6.3f}, {0.2f, 0.3f, 1.5f}, 8), kWingGrey, kPaintwork);
    // The cowl is 0.86 m in radius, so its underside hangs at Y = -1.51, some 0.29 m above
    // kGroundLevel.
    return wing.mesh.Add(Engine(), Move({5.4f, -0.65f, 7.4f}));
}

/// The hollow under the tail, from one rim over to the middle.
Mesh Scoop() {
    const auto pointAt = [](float u, float v) {
        const float z = -kTailLength * u;
        const Vec2 rim = HullSection(z).At(kScoopRim);
        // The cube keeps the roof high near the door and brings it down late, to 4 cm above the
        // rim at the tail's end.
        const float roof = Lerp(HullSection(z).At(44).y, rim.y + 0.04f, u * u * u);
        const std::array<Vec2, 6> profile{rim,
                                          {rim.x, Lerp(rim.y, roof, 0.45f)},
                                          {rim.x, Lerp(rim.y, roof, 0.9f)},
                                          {rim.x * 0.95f, Lerp(rim.y, roof, 0.97f)},
                                          {rim.x * 0.82f, roof},
                                          {0, roof}};
        // Picks one of five segments between six corners: v = 0.5 gives 2.5, halfway from corner 2
        // to 3. The limit of 4 keeps v = 1 from reading past the array.
        const int corner = std::min(static_cast<int>(v * 5), 4);
        return Vec3(Lerp(profile[corner], profile[corner + 1], v * 5 - corner), z);
    };
    return Sheet(10, 5, pointAt)
        .Paint([](Vec3 at) { return Lerp(kTeal, Rgb(0xC4F2EC), SmoothStep(0, -5, at.z)); }, {0, 0.8f});
}

/// A rounded lip along the scoop's edge, so that the hull there looks finished rather than cut.
Mesh ScoopLip() {
    constexpr float kLipRadius = 0.07f;
    const Path rim = [](float t) {
        const float z = -kTailLength * t;
        return Vec3(HullSection(z).At(kScoopRim), z);
    };
    return Tube(rim, kLipRadius, 24, 8).Paint(kNavy, kPaintwork);
}

/// The wall round the door, from outside.
Mesh Transom() {
    const Vec2 rim = kHullSection.At(kScoopRim);
    const float roof = kHullSection.At(50).y;
    // Half the wall: up the hull to the rim, over to the centre line, then down round half the
    // doorway. Its top, at 50 degrees, is above the 44 at which the scoop's roof starts, so no
    // slit shows between them.
    const Contour wall{
        kHullSection.At(-90),          kHullSection.At(-70), rim,   {rim.x, roof}, {0, roof}, {0, kDoorHeight},
        {kDoorHalfWidth, kDoorHeight}, {kDoorHalfWidth, 0},  {0, 0}};
    return Fill({wall}).Paint(Rgb(0xB9C6EA), {0, 0.7f}).Transform(Move({0, 0, -0.01f}));
}

Mesh Tail() {
    Mesh half = Scoop().Add(ScoopLip()).Add(Transom());
    for (const Stripe& stripe : kLivery) {
        // Drops the stripe under the rim, where the scoop opens; the next one starts exactly at
        // kScoopRim and stays.
        if (stripe.angle.from < kScoopRim) continue;
        half.Add(kHull.Panel({-kTailLength, 0}, stripe.angle, {10, stripe.rows}).Paint(stripe.color, kPaintwork));
    }
    half.Add(Aerofoil({0, 3.95f, -5}, {5, 4.6f, -6.5f}, 1.2f, 0.62f, 0.13f).Paint(kCoral, kPaintwork));
    // The fin is 0.24 m thick to each side, so at X = 0.26 the sun stands just clear of it.
    half.Add(Text(Icon("white-balance-sunny"), 2.4f).Paint(kCream, kGlowing), At({0.26f, 6, -4.5f}, -90));
    Mesh tail = Paired(half);
    Mesh fin = Aerofoil({0, 3.3f, -3}, {0, 8.1f, -5.8f}, 2.5f, 1.1f, 0.24f);
    fin.Deform([](Vec3 at) { return at - kUp * (at.z + 3) * 0.16f; });  // its root follows the tail's sweep
    tail.Add(fin.Paint(kCoral, kPaintwork));
    return tail.Add(
        Ball({0, HullSection(-kTailLength).middle, -kTailLength}, {0.34f, 0.29f, 0.4f}).Paint(kWhite, kPaintwork));
}

Mesh Leg(Vec3 foot, float radius) {
    const Vec3 axle = foot + kUp * radius;
    Assembly leg;
    leg.Add(Rod(axle, {foot.x, -0.3f, foot.z}, 0.1f), kSteel, kGlossy);
    for (const float side : kSides) {
        // The puck is shifted along its own axis and then tipped over sideways, which puts one
        // wheel on either side of the strut.
        const Mat4 wheel = Move(axle) * TurnZ(90 * side) * Move({0, 0.1f, 0});
        leg.Add(Puck(radius, radius, 0.3f, 0.11f), kNavy, {}, wheel);
        leg.Add(Puck(radius / 2, radius / 2.4f, 0.33f, 0.03f, 10), kWhite, kPaintwork, wheel);
    }
    return leg.mesh;
}

Mesh Shadow() {
    Assembly shadow;
    shadow.Ground({0, 0, 6}, {4.2f, 14}, 0.55f);
    for (const float side : kSides) shadow.veil.Add(BlobShadow({7.5f, 2.8f}, 0.4f), At({side * 6, 0, 5.4f}, side * 15));
    // Just the veil is returned, lifted 2 cm so that it does not flicker against the ground.
    return shadow.veil.Transform(Move({0, kGroundLevel + 0.02f, 0}));
}

}  // namespace

Model Airframe() {
    Model model;
    model.Add("Hull", Hull());
    model.Add("Tail", Tail());
    const NodeId wings = model.AddMarker("Wings");
    for (const float side : kSides) model.Add("Wing", Wing().Transform(Scale({side, 1, 1})), {}, wings);
    // The main leg is mirrored; the nose leg stands on the centre line and is added once, after
    // the pairing.
    model.Add("Undercarriage", Paired(Leg({1.7f, kGroundLevel, 4.6f}, 0.48f)).Add(Leg({0, kGroundLevel, 12.6f}, 0.4f)));
    model.Add("Shadow", Shadow(), VeilMaterial());
    return model;
}

}  // namespace art
