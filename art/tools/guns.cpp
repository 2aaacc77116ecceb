// The three toys with a pistol grip: the water gun, the laser gun and the spring glove.
#include "art/kit/field.h"
#include "art/tools/tools.h"

namespace art {
namespace {

constexpr float kBore = 0.105f;  ///< the barrel's height above the middle of the fist
constexpr Color kOrange = Rgb(0xFF9A2E);
constexpr Color kBeam = Rgb(0xFF4FA0);

// Turns a part modelled upright along Y to lie along the barrel, with its foot at the given z.
Mat4 Barrel(float z = 0) {
    return Ahead({0, kBore, z});
}

Assembly GripAndGuard(Color grip, Color guard) {
    Assembly stock;
    stock.mesh = PistolGrip(grip);
    // The guard springs from the front of the grip, bulges forward round the trigger finger and
    // ends at a height of 0.085, which is inside the water gun's body, whose underside is at
    // 0.069.
    const auto bow = [](float t) {
        return Bezier<Vec3>({0, 0.015f, 0.02f}, {0, 0.005f, 0.1f}, {0, 0.085f, 0.085f}, t);
    };
    stock.Add(Tube(bow, 0.006f, 8), guard, kSatin);
    return stock;
}

/// Puts a flat emblem on both flanks.
void AddEmblem(Assembly& gun, const Mesh& emblem, Color color, float z, float halfWidth) {
    // The emblem is first pushed out along its own -Z and then turned a quarter either way, so one
    // distance serves both flanks. That distance has to exceed the body's half width a little: the
    // water gun uses 0.0286 for a box of 0.028.
    for (const float side : kSides)
        gun.Add(emblem, color, {0, 0.5f}, Move({0, kBore, z}) * TurnY(90 * side) * Move({0, 0, -halfWidth}));
}

// For guns without moving parts: everything becomes a single piece, with a marker on the bore's
// axis at the given distance ahead.
Model Finished(Assembly gun, float muzzle) {
    Model model;
    AddPiece(model, "Gun", std::move(gun.mesh));
    model.AddMarker("Muzzle", {0, kBore, muzzle});
    return model;
}

/// Its cuff is at the origin.
Mesh BoxingGlove() {
    // The fist and wrist melt together over 0.02, but the thumb joins over only 0.008, so that a
    // crease remains beside it.
    const Field leather = [](Vec3 point) {
        const float fist = sdf::SmoothMin(sdf::Ellipsoid(point, {0, 0.008f, 0.115f}, {0.068f, 0.062f, 0.075f}),
                                          sdf::RoundCone(point, {0, 0, 0.04f}, {0, 0, 0.09f}, 0.04f, 0.052f), 0.02f);
        return sdf::SmoothMin(
            fist, sdf::RoundCone(point, {-0.04f, -0.005f, 0.06f}, {-0.07f, -0.01f, 0.115f}, 0.022f, 0.026f), 0.008f);
    };
    // The bounds must enclose the whole glove, or it would be cut off. The thumb reaches x =
    // -0.096 against a bound of -0.11, and the knuckles z = 0.19 against 0.21.
    Mesh glove =
        MeshField(leather, {{-0.11f, -0.08f, -0.02f}, {0.09f, 0.09f, 0.21f}}, 0.005f, 500).Paint(kRed, kGlossy);
    return glove.Add(Puck(0.046f, 0.044f, 0.04f, 0.008f).Paint(kWhite, kSatin), Ahead({}));
}

constexpr float kGloveRest = 0.16f;  ///< where the cuff waits, ahead of the fist
// Where the spring is fixed: a centimetre inside the barrel, which ends at 0.08.
constexpr float kSpringFoot = 0.07f;
constexpr float kSpringLength = 0.5f;  ///< as it is modelled

Mesh Coil() {
    constexpr int kTurns = 11;
    // Begins at z = 0, so that scaling along Z stretches the coil away from its foot and leaves
    // the foot in place.
    const auto helix = [](float t) { return Vec3(OnCircle(t * kTurns) * 0.029f, t * kSpringLength); };
    return Tube(helix, 0.006f, kTurns * 10).Paint(kSteel, kGlossy);
}

// Stretches the coil to span from its foot to the glove's cuff. At rest that is 0.09 / 0.5 = 0.18,
// and at a reach of 1.25 it is 2.68. A reach below -0.09 would turn the coil inside out.
Vec3 SpringScale(float reach) {
    return {1, 1, (kGloveRest + reach - kSpringFoot) / kSpringLength};
}

/// Out in a flash and swollen with pride, a wobble, and back.
Clip SpringPunch() {
    // The reach is measured from the glove's resting place. It first draws back by 0.04, and is 0
    // again at 0.78, so the clip ends in the pose in which the model is built.
    const Curve<float> reach{{0, 0},         {0.06f, -0.04f},      {0.2f, 1.25f, Ease::Out},  {0.3f, 1.05f},
                             {0.38f, 1.12f}, {0.62f, 0, Ease::In}, {0.69f, 0.07f, Ease::Out}, {0.78f, 0}};
    // Grows to 2.125 times its size at the full reach of 1.25. The limit at 0 keeps the glove from
    // shrinking while it draws back.
    const auto swell = [reach](float time) { return Vec3(1 + 0.9f * std::max(reach(time), 0.0f)); };
    Clip clip{.name = "SpringPunch", .duration = 0.8f};
    // Glove and spring follow the same reach, so the coil's end stays at the cuff. The names must
    // match the nodes that SpringGlove adds.
    clip.Position("Glove", [reach](float time) { return Vec3(0, kBore, kGloveRest + reach(time)); })
        .Scale("Glove", swell);
    return clip.Scale("Spring", [reach](float time) { return SpringScale(reach(time)); });
}

}  // namespace

Model WaterGun() {
    Assembly gun = GripAndGuard(kOrange, kYellow);
    gun.Add(Box({0.028f, 0.036f, 0.115f}, 0.022f, 2), kGreen, kGlossy, Move({0, kBore, 0.045f}));
    gun.Add(Puck(0.02f, 0.018f, 0.1f, 0.004f), kYellow, kGlossy, Barrel(0.15f));
    for (const float z : {0.175f, 0.2f}) gun.Add(Torus(0.021f, 0.008f, 14), kOrange, kGlossy, Barrel(z));
    gun.Add(Puck(0.03f, 0.016f, 0.04f, 0.006f), kOrange, kGlossy, Barrel(0.235f));
    // High enough to sit on the body, yet 0.008 into it: the tank's underside is at 0.133 and the
    // body's top at 0.141.
    const Vec3 tank{0, kBore + 0.068f, 0};
    gun.Add(Capsule(tank - 0.03f * kForward, tank + 0.06f * kForward, 0.04f, 14), kSky, {1, 0.25f});
    gun.Add(Torus(0.04f, 0.006f), kWhite, kSatin, Ahead(tank + 0.02f * kForward));
    gun.Add(Puck(0.02f, 0.022f, 0.02f, 0.005f), kYellow, kSatin, Ahead(tank - 0.083f * kForward));
    AddEmblem(gun, Text(Icon("water"), 0.04f), kWhite, 0.07f, 0.0286f);
    return Finished(std::move(gun), 0.275f);
}

Model LaserGun() {
    Assembly gun = GripAndGuard(kNavy, kSteel);
    gun.Add(Lathe({{0, -0.085f},
                   {0.024f, -0.075f},
                   {0.043f, -0.045f},
                   {0.05f, 0},
                   {0.045f, 0.05f},
                   {0.03f, 0.1f},
                   {0.012f, 0.125f}},
                  18),
            kPurple, kGlossy, Barrel());
    gun.Add(Torus(0.046f, 0.006f), kYellow, kGlossy, Barrel(-0.035f));
    gun.Add(Rod({0, kBore, 0.1f}, {0, kBore, 0.26f}, 0.009f), kSteel, kGlossy);
    // The rings shrink towards the muzzle, with radii of 0.048, 0.039 and 0.03.
    for (int ring = 0; ring < 3; ++ring) {
        const auto step = static_cast<float>(ring);
        const float radius = 0.048f - 0.009f * step;
        gun.Add(Puck(radius, radius, 0.01f, 0.004f), Rgb(0x5FF0E6), {1, 0.6f}, Barrel(0.14f + 0.036f * step));
    }
    gun.Add(Ball({0, kBore, 0.265f}, 0.019f), kBeam, kGlowing);
    // Drawn from the side, as distance along the barrel and height above the bore. The quarter
    // turn below stands it upright along Z, and its lower corners are buried in the body.
    const Contour fin{{-0.085f, 0.095f}, {-0.055f, 0.02f}, {0.06f, 0.03f}, {-0.02f, 0.08f}};
    gun.Add(Extrude({fin}, 0.006f, 0.003f), kYellow, kGlossy, Move({0, kBore, 0}) * TurnY(-90));
    AddEmblem(gun, Text(Icon("flash"), 0.042f), kYellow, 0.008f, 0.0505f);
    return Finished(std::move(gun), 0.28f);
}

Model SpringGlove() {
    Assembly gun = GripAndGuard(kNavy, kYellow);
    gun.Add(Puck(0.04f, 0.044f, 0.14f, 0.016f), kBlue, kGlossy, Barrel(-0.06f));
    gun.Add(Torus(0.042f, 0.009f), kYellow, kGlossy, Barrel(0.075f));
    // It is wound up like a clockwork mouse.
    gun.Add(Rod({0, kBore, 0}, {0, kBore + 0.07f, 0}, 0.006f), kYellow, kGlossy);
    for (const float side : kSides)
        gun.Add(Torus(0.014f, 0.006f, 12), kYellow, kGlossy, Ahead({0.017f * side, kBore + 0.075f, 0}));
    AddEmblem(gun, Fill({Star(5, 0.02f, 0.009f)}), kWhite, 0.015f, 0.043f);

    Model model;
    AddPiece(model, "Gun", std::move(gun.mesh));
    // The coil is modelled at full length, so it has to be squeezed here too, or it would stick
    // out through the glove whenever the clip is not playing.
    model[AddPiece(model, "Spring", Coil(), {0, kBore, kSpringFoot})].scale = SpringScale(0);
    AddPiece(model, "Glove", BoxingGlove(), {0, kBore, kGloveRest});
    model.clips = {SpringPunch()};
    return model;
}

}  // namespace art
