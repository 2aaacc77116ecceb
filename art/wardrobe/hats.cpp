// Hats, and what else is worn on the head. A hat is drawn with its band round the origin.
#include "art/kit/field.h"
#include "art/kit/shapes.h"
#include "art/wardrobe/garment.h"

namespace art::wardrobe {
namespace {

// Shared by all turned parts, so that their corners line up and one ring does not poke through the
// flats of another.
constexpr int kHatSides = 20;

// The tilt is applied first, about the band, and the move second. Headphones and Earrings do
// without this because they are drawn at the head's own height. A change of angle also concerns
// the plane in Hairdo::Style that flattens hair.
Garment OnHead(Mesh hat) {
    return {hat.Transform(Move({0, 1.695f, -0.008f}) * TurnX(-11))};
}

// Points are radius and height, and their order decides which way the surface faces: upwards along
// an outer wall, outwards for an underside, inwards for a top.
Mesh Turned(const std::vector<Vec2>& profile, Dye dye) {
    return Dyed(Lathe(profile, kHatSides), dye);
}

/// Closes a crown from below, for when it is off the head.
Mesh Lining(float height) {
    return Darkened(Turned({{0, height + 0.03f}, {0.156f, height}}, Dye::Main), 0.4f);
}

Mesh Dome(float height) {
    constexpr int kRows = 5;
    std::vector<Vec2> profile;
    for (int row = 0; row <= kRows; ++row) {
        // A quarter turn in five steps, from the rim to the top. The power of 0.8 makes the crown
        // fuller than an ellipse, with 0.65 of the width at the third step instead of 0.59. The
        // maximum guards against a tiny negative cosine, for which the power is undefined.
        const Vec2 arc = OnCircle(0.25f * static_cast<float>(row) / kRows);
        profile.emplace_back(0.158f * std::pow(std::max(arc.x, 0.0f), 0.8f), height * arc.y - 0.018f);
    }
    return Turned(profile, Dye::Main).Add(Lining(-0.018f));
}

Mesh Rosette(Vec3 center, Dye petals, Dye heart) {
    constexpr int kPetals = 5;
    Mesh flower = Dyed(Ball({0, 0, 0.006f}, 0.011f, 6), heart);
    for (int i = 0; i < kPetals; ++i) {
        const Vec2 at = OnCircle(static_cast<float>(i) / kPetals) * 0.019f;
        flower.Add(Dyed(Ball({at, 0}, {0.013f, 0.013f, 0.006f}, 5), petals));
    }
    // Built facing along z, then turned to face away from the hat's axis. `center` must therefore
    // lie off the axis, or there is no direction to look in.
    return flower.Transform(Compose(center, LookRotation(engine::Flat(center))));
}

Garment StrawHat() {
    Mesh hat = Turned({{0.15f, 0.01f}, {0.15f, 0.04f}, {0.142f, 0.1f}, {0.12f, 0.128f}, {0.07f, 0.132f}, {0, 0.122f}},
                      Dye::Main);
    // The underside starts at the axis, so it closes the crown as well and no Lining is needed.
    // The accent edge below runs from this profile's last point to the first point of the top
    // side; change them together.
    hat.Add(Turned({{0, 0}, {0.15f, -0.006f}, {0.21f, -0.012f}, {0.252f, -0.004f}}, Dye::Main));
    hat.Add(Turned({{0.25f, 0.012f}, {0.2f, 0.006f}, {0.15f, 0.012f}}, Dye::Main));
    hat.Add(Turned({{0.252f, -0.004f}, {0.262f, 0.005f}, {0.25f, 0.012f}}, Dye::Accent));
    hat.Add(Turned({{0.164f, 0.008f}, {0.154f, 0.058f}, {0.14f, 0.062f}}, Dye::Trim));
    return OnHead(hat.Add(Rosette({-0.118f, 0.045f, 0.116f}, Dye::Print, Dye::Detail)));
}

Garment Cap() {
    Mesh cap = Dome(0.14f).Add(Dyed(Ball({0, 0, 0.02f}, {0.13f, 0.012f, 0.125f}, 14), Dye::Trim),
                               Move({0, -0.008f, 0.11f}) * TurnX(14));
    cap.Add(Dyed(Ball({0, 0.123f, 0}, {0.016f, 0.009f, 0.016f}, 6), Dye::Accent));
    cap.Add(Turned({{0.16f, -0.02f}, {0.162f, -0.01f}, {0.156f, -0.002f}}, Dye::Accent));
    // One placement for badge and emblem keeps them concentric. The emblem is 3 mm deeper on each
    // side, so it stands out of the badge.
    const Mat4 front = Move({0, 0.046f, 0.144f}) * TurnX(-27);
    cap.Add(Dyed(Ball({}, {0.032f, 0.028f, 0.006f}, 10), Dye::Detail), front);
    return OnHead(cap.Add(Dyed(Ball({}, {0.015f, 0.014f, 0.009f}, 8), Dye::Print), front));
}

Garment Beanie() {
    Mesh beanie = Dome(0.16f);
    beanie.Add(
        Turned({{0.135f, -0.026f}, {0.162f, -0.026f}, {0.171f, -0.01f}, {0.169f, 0.022f}, {0.15f, 0.038f}}, Dye::Trim));
    beanie.Add(Turned({{0.1465f, 0.056f}, {0.139f, 0.074f}}, Dye::Detail));
    // Moved out to the cuff first and then swung round the hat; the other order would turn the tag
    // on the spot before moving it.
    beanie.Add(Dyed(Box({0.02f, 0.013f, 0.003f}, 0.002f), Dye::Print), TurnY(-30) * Move({0, 0.005f, 0.169f}));
    return OnHead(beanie.Add(Dyed(Ball({0, 0.17f, 0}, 0.042f), Dye::Accent)));
}

Garment ChefsHat() {
    constexpr int kPuffs = 7;
    const Field puffs = [](Vec3 p) {
        float distance = sdf::RoundCone(p, {0, 0.08f, 0}, {0, 0.15f, 0}, 0.125f, 0.115f);
        for (int i = 0; i < kPuffs; ++i) {
            // The swapped coordinates put the first puff at the front.
            const Vec2 at = OnCircle(static_cast<float>(i) / kPuffs) * 0.112f;
            distance = sdf::SmoothMin(distance, sdf::Sphere(p, {at.y, 0.175f, at.x}, 0.078f), 0.012f);
        }
        return distance;
    };
    // Whatever lies below 0.07 is left to the band, which reaches up to 0.1 and hides the cut.
    Mesh hat = Dyed(
        MeshField(puffs, Bounds::Around({0, 0.12f, 0}, Vec3(0.44f)), 0.007f, 520, [](Vec3 p) { return p.y - 0.07f; }),
        Dye::Main);
    hat.Add(Turned({{0.156f, -0.018f}, {0.148f, 0.085f}, {0.11f, 0.1f}}, Dye::Trim)).Add(Lining(-0.018f));
    hat.Add(Turned({{0.155f, -0.02f}, {0.161f, -0.012f}, {0.155f, -0.002f}}, Dye::Accent));
    hat.Add(Dyed(Ball({0, 0.042f, 0.151f}, {0.024f, 0.024f, 0.005f}, 8), Dye::Detail));
    return OnHead(hat.Add(Dyed(Ball({0, 0.042f, 0.154f}, {0.011f, 0.011f, 0.005f}, 6), Dye::Print)));
}

Garment Beret() {
    Mesh beret = Turned(
        {{0.15f, -0.005f}, {0.19f, 0.025f}, {0.197f, 0.05f}, {0.17f, 0.082f}, {0.1f, 0.104f}, {0, 0.11f}}, Dye::Main);
    beret.Add(Dyed(Capsule({0, 0.1f, 0}, {0.006f, 0.135f, 0}, 0.007f, 5), Dye::Accent));
    // Only the crown and stalk droop, since the band, lining and rosette are added afterwards and
    // stay in place. Heights of zero and below do not move at all, while the point at (0.1, 0.104)
    // goes to about (0.131, 0.092).
    beret.Deform([](Vec3 p) { return p + Vec3(0.3f * p.y, -0.12f * p.x * SmoothStep(0, 0.04f, p.y), 0); });
    beret.Add(Turned({{0.154f, -0.02f}, {0.16f, -0.01f}, {0.153f, 0.004f}}, Dye::Trim)).Add(Lining(-0.018f));
    return OnHead(beret.Add(Rosette({-0.115f, 0.035f, 0.14f}, Dye::Print, Dye::Detail)));
}

Garment Headphones() {
    // Half a turn, from one ear over the top at 1.795 to the other. The cushion follows the middle
    // 28 percent of the same path.
    const Path band = [](float t) { return Vec3(OnCircle(t / 2) * Vec2(0.185f, 0.22f), 0) + Vec3(0, 1.575f, 0); };
    const Path cushion = [&band](float t) { return band(Lerp(0.36f, 0.64f, t)); };
    Mesh cup = Dyed(Puck(0.054f, 0.054f, 0.02f, 0.008f, 10), Dye::Trim);
    cup.Add(Dyed(Puck(0.05f, 0.04f, 0.028f, 0.01f, 10), Dye::Main, kGlossy), Move({0, 0.018f, 0}));
    cup.Add(Dyed(Ball({0, 0.046f, 0}, {0.022f, 0.005f, 0.022f}, 8), Dye::Print, kGlossy));
    // The cup is built lying flat; the turn points its upper side outwards before Paired makes the
    // second one.
    Mesh phones = Paired(cup.Transform(Move({0.152f, 1.565f, 0}) * TurnZ(-90)));
    phones.Add(Dyed(Tube(band, 0.011f, 12), Dye::Accent, kSatin));
    return {phones.Add(Dyed(Tube(cushion, 0.017f, 4), Dye::Detail))};
}

Garment Earrings() {
    const Mat4 hang = Move({0.153f, 1.505f, 0.006f}) * TurnY(-35) * TurnZ(90);
    Mesh earring = Dyed(Torus(0.021f, 0.004f, 12, 4), Dye::Main, kGlossy).Transform(hang);
    earring.Add(Dyed(Ball({0.152f, 1.53f, 0.01f}, 0.006f, 5), Dye::Trim, kGlossy));
    float x = -0.011f;
    for (const Dye dye : {Dye::Accent, Dye::Detail, Dye::Print}) {
        // The square bends the row of beads to follow the hoop: the outer two, at 0.011 either
        // way, sit 3 mm higher than the middle one once hung.
        earring.Add(Dyed(Ball({-0.022f + 25 * x * x, 0, x}, 0.0055f, 4), dye, kGlossy), hang);
        x += 0.011f;
    }
    return {Paired(earring)};
}

}  // namespace

std::vector<Design> Hats() {
    return {{"Garment_Hat_Straw01", StrawHat},        {"Garment_Hat_Cap01", Cap},
            {"Garment_Hat_Beanie01", Beanie},         {"Garment_Hat_Chef01", ChefsHat},
            {"Garment_Hat_Beret01", Beret},           {"Garment_Head_Earrings01", Earrings},
            {"Garment_Head_Headphones01", Headphones}};
}

}  // namespace art::wardrobe
