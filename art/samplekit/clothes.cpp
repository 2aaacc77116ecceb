// Tops stand further off the skin than bottoms, and boots further than either, so any of them go together.
#include "art/kit/shapes.h"
#include "art/samplekit/items.h"

namespace art::doll {
namespace {

using namespace sdf;
using Names = std::vector<std::string>;

// Tops reach down to 0.625 and trousers up to 0.675, so they overlap by 5 cm with the top 11 mm
// further out.
constexpr float kTopGap = 0.021f;
constexpr float kBottomGap = 0.01f;
constexpr float kTopHem = 0.625f;
constexpr float kWaist = 0.675f;
// Sleeve lengths are measured along the arm, as ArmsBeyond takes them, whereas the hems and the
// waist are heights.
constexpr float kLongSleeve = 0.303f;
constexpr float kShortSleeve = 0.115f;
constexpr float kTrouserHem = 0.135f;
// Handed to BindToBody by skirts in place of the usual 0.02, since their cloth spans both legs.
constexpr float kSkirtLegBlend = 0.15f;
constexpr float kPolish = 0.6f;

// These must match the names of the pieces in Body, letter for letter, because they are passed on
// as plain text.
const Names kTorso{"Torso_Spine01", "Torso_Spine02", "Torso_Shoulders"};
const Names kUpperArms{"Arms_Upper"};
const Names kSeat{"Torso_Hips"};
const Names kThighs{"Legs_Upper", "Legs_Knees"};

Names Together(std::initializer_list<Names> lists) {
    Names all;
    for (const Names& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

Item Garment(Mesh mesh, Material material, Names hides, float legBlend = 0.02f) {
    // Bones are bound last, on the finished mesh: cutting blends no bone weights, so a mesh bound
    // earlier would carry those of one end of each cut edge.
    return {{{BindToBody(mesh, legBlend), std::move(material)}}, std::move(hides)};
}

/// Positive within the neck opening.
float Collar(Vec3 point) {
    // Its lowest point is at 1.04 - 0.108 = 0.932, higher than the neckline of the vest at 0.898.
    return -Sphere(point, {0, 1.04f, 0.012f}, 0.108f);
}

Cloth Bodice(const Physique& physique, float sleeve, Ink hems, float hemWidth = 0.011f) {
    Cloth bodice([=](Vec3 p) { return std::min(physique.Upper(p), physique.Lower(p)); }, kTopGap);
    // The minimum is positive only where both are: below the hem and within 26 cm of the middle.
    // Anything further out, such as a sleeve, is spared.
    const Field hem = [](Vec3 p) { return std::min(kTopHem - p.y, 0.26f - std::abs(p.x)); };
    return bodice.Cut(Collar, hems).Cut(ArmsBeyond(sleeve), hems, hemWidth).Cut(hem, hems, hemWidth);
}

/// `flare` widens the legs by so many metres.
Cloth Trousers(const Physique& physique, float hem, Ink belt, Ink cuffs, float flare = 0) {
    // The flare grows from nothing at a height of 0.56 to its full width at 0.4 and below.
    Cloth trousers([=](Vec3 p) { return physique.Lower(p) - flare * SmoothStep(0.56f, 0.4f, p.y); }, kBottomGap);
    // The wide cuff comes before the cut that removes its border. Its depth includes the flare,
    // which Cut does not know of: for shorts 0.01 + 0.008 + 0.006 = 0.024. The hem that Cut adds
    // there is only 2 mm wide.
    trousers.Trim(Below(hem), cuffs, {0.018f, 0.008f, kBottomGap + flare + 0.006f});
    return trousers.Cut(Above(kWaist), belt, 0.014f).Cut(Below(hem), cuffs, 0.002f);
}

/// Hugs the hips from the waist down to `flareFrom`, and then swings out in pleats.
struct Bell {
    Physique physique;
    float flareFrom;
    float hem;
    float spread;  ///< metres
    int pleats;

    Vec3 At(float turns, float height) const {
        const Vec2 round = OnCircle(turns);
        const Vec3 outwards{round.x, 0, round.y};
        const Field hips = [this](Vec3 p) { return physique.Lower(p) - kBottomGap; };
        // Below 0.57 the outline at that height is used all the way down, so the skirt does not
        // follow the legs inwards. Only x and z come from the hit.
        const Vec3 fitted = CastOnto(hips, kUp * std::max(height, 0.57f) + outwards * 0.3f, -outwards).position;
        const float drop = InverseLerp(flareFrom, hem, height);
        // A whole number of pleats makes the wave close after one turn. With a spread of 0.075 the
        // hem swings between 0.066 and 0.084 beyond the hips.
        const float swing = drop * (spread + 0.009f * std::cos(turns * 2 * kPi * static_cast<float>(pleats)));
        return Vec3(fitted.x, height, fitted.z) + outwards * swing;
    }

    Mesh Band(float bottom, float top, int rows, Ink ink) const {
        // Four columns per pleat put a vertex on each crest and in each trough.
        return Dyed(Sheet(pleats * 4, rows, [&](float u, float v) { return At(u, Lerp(bottom, top, v)); }), ink);
    }

    Mesh Edge(float height, float radius, int steps, Ink ink) const {
        return Dyed(Tube([&](float t) { return At(t, height); }, radius, steps, 5), ink);
    }

    // A single straight row, drawn in by 5 percent to stay inside the pleats and flipped so that
    // it shows from within.
    Mesh Lining() const { return Band(hem, flareFrom, 1, kShadeA).Transform(Scale({0.95f, 1, 0.95f})).Flip(); }
};

Mesh Bow(Vec3 at, float size) {
    // The height is scaled by 0.35 + x: pinched to 0.35 at the knot, and 1.45 at the outer end,
    // where x is 1.1.
    Mesh loop = Ball({0.55f, 0, 0}, {0.55f, 0.42f, 0.2f}, 10).Deform([](Vec3 p) {
        return Vec3(p.x, p.y * (0.35f + p.x), p.z);
    });
    return Paired(loop).Add(Ball({}, 0.26f, 8)).Transform(Move(at) * Scale(size));
}

Mesh Stud(const Cloth& cloth, Vec2 place, float radius, float lift = 0.002f) {
    // Flattened to half its radius from front to back. It returns undyed, so the caller picks the
    // ink.
    return Ball(OnFront(cloth.Surface(), place, lift), {radius, radius, radius / 2}, 8);
}

Mesh JetPack() {
    Mesh tank = Dyed(Capsule({0, 0.7f, 0}, {0, 0.86f, 0}, 0.055f, 14), kLightB, kPolish);
    tank.Add(Dyed(Torus(0.055f, 0.01f, 14, 5), kLightA), Move(kUp * 0.82f));
    tank.Add(Dyed(Puck(0.048f, 0.026f, 0.06f, 0.006f, 12), kLightC, kPolish), Move(kUp * 0.6f));
    const Mesh frame = Dyed(Box({0.085f, 0.09f, 0.035f}, 0.02f, 2), kLightC).Transform(Move({0, 0.79f, -0.125f}));
    // The tank is assembled on the axis, then moved aside and mirrored. The frame joins both and
    // is added once.
    return Paired(tank.Transform(Move({0.062f, 0, -0.19f}))).Add(frame);
}

Mesh Necklace(const Field& chest) {
    constexpr int kPearls = 11;
    Mesh necklace;
    for (int i = 0; i < kPearls; ++i) {
        // Runs from -1 to 1. Pearl 5 lands on 0, the lowest point at 0.868, and is the big one;
        // the ends rise to 0.926. An even count would have no pearl in the middle.
        const float across = 2 * static_cast<float>(i) / (kPearls - 1) - 1;
        const Vec2 place{0.06f * std::sin(across * 1.3f), 0.868f + 0.058f * Square(across)};
        necklace.Add(Ball(OnFront(chest, place, 0.005f), i == kPearls / 2 ? 0.013f : 0.008f, 7));
    }
    return Dyed(necklace, kLightC, kPolish);
}

/// A shoe up to `height`, on a sole that makes up for the lift that shoes give.
Mesh Shoes(const Physique& physique, float height, float shaftGap, bool laced) {
    constexpr float kSoleBottom = -0.02f;
    constexpr float kSoleTop = 0.014f;
    const Field leather = [=](Vec3 p) {
        // Below 0.02 the foot is sampled at 0.02, so the sole goes straight down instead of
        // curving in under it.
        const float foot = physique.Feet({p.x, std::max(p.y, 0.02f), p.z}) - 0.016f;
        const float shoe = SmoothMin(foot, physique.Legs(p) - shaftGap, 0.035f);
        // Keeps one shoe, at x beyond 0.008, which leaves 16 mm between the pair, and cuts the
        // sole flat with a softened edge.
        return SmoothMax(std::max(shoe, 0.008f - p.x), kSoleBottom - p.y, 0.008f);
    };
    // The box extends 2 cm above the shoe's height, so that the field is meshed past the line
    // where it will be cut.
    Mesh upper = MeshField(leather, {{-0.02f, -0.04f, -0.12f}, {0.22f, height + 0.02f, 0.2f}}, 0.008f, 480);
    // Both pipings need the uncut upper. The depth spans the gap between shaft and leg and closes
    // the shoe's top.
    Mesh shoe = Dyed(Pipe(upper, Above(height), {0.013f, 0.005f, shaftGap + 0.004f}), kLightB);
    shoe.Add(Dyed(Pipe(upper, Below(kSoleTop), {0.007f, 0.004f}), laced ? kLightB : kShadeC));
    Take(upper, Above(height));
    // Sole first, then the toe cap in front of z = 0.1, then the rest. In this order the cap takes
    // no part of the sole.
    shoe.Add(Dyed(Take(upper, Below(kSoleTop)), kLightC));
    shoe.Add(Dyed(Take(upper, [](Vec3 p) { return p.z - 0.1f; }), laced ? kLightC : kShadeA, kPolish));
    shoe.Add(Dyed(upper, kLightA, laced ? 0.1f : kPolish));
    for (const float z : {0.055f, 0.07f, 0.085f}) {
        const auto lace = [&](float t) {
            // Dropped onto the leather from above. The three laces end at z = 0.085, behind the
            // toe cap.
            return CastOnto(leather, {Lerp(0.078f, 0.128f, t), 0.105f, z}, -kUp).position;
        };
        if (laced) shoe.Add(Dyed(Tube(lace, 0.005f, 4, 5), kLightC));
    }
    return Paired(shoe);
}

}  // namespace

Item Hoodie(const Physique& physique) {
    Cloth hoodie = Bodice(physique, kLongSleeve, kShadeA, 0.017f);
    const auto hood = [](float t) {
        const Vec2 round = OnCircle(t);
        // Starts and ends at the front, at z = 0.082, where the roll is thinnest with 0.017. At
        // the back it swells to 0.044 and sits 2.4 cm higher.
        return Vec3(round.y * 0.095f, 0.958f - 0.012f * round.x, round.x * 0.098f - 0.016f);
    };
    hoodie.Add(Tube(
                   hood, [](float t) { return 0.017f + 0.027f * std::sin(t * kPi); }, 18, 8),
               kLightB);
    hoodie.Add(Ball({0, 0.9f, -0.115f}, {0.09f, 0.075f, 0.042f}, 12), kLightB);
    hoodie.Sew({0, 0.695f}, RoundedRectangle({0.062f, 0.034f}, 0.022f), kShadeA, 1);
    for (const float side : kSides) {
        const auto cord = [&](float t) {
            // Follows the cloth from 0.935 down to 0.825, and the bead hangs at the same curve's
            // end.
            return OnFront(hoodie.Surface(), {side * 0.032f, 0.935f - 0.11f * t}, 0.004f);
        };
        hoodie.Add(Tube(cord, 0.0055f, 5, 5), kLightC).Add(Ball(cord(1), 0.012f, 8), kLightC);
    }
    return Garment(hoodie.Dye(ArmsBeyond(0.07f), kLightB).Finish(kLightA),
                   MaskMaterial("hoodie", {0xFFC93C, 0xF0962C, 0x2CC0B8, 0x1A849C, 0xFFFFFF, 0xC8C8E8}),
                   Together({kTorso, kUpperArms}));
}

Item StripedTee(const Physique& physique) {
    Cloth tee = Bodice(physique, kShortSleeve, kLightC);
    // The sleeves are dyed before the stripes, which then find no plain cloth there and stay on
    // the trunk.
    tee.Sew({-0.055f, 0.83f}, RoundedRectangle({0.024f, 0.026f}, 0.008f), kLightC, 1).Dye(ArmsBeyond(0.03f), kLightB);
    // Stripes 0.028 high every 0.06 leave 0.032 of the base colour between them.
    for (const float bottom : {0.665f, 0.725f, 0.785f, 0.845f}) tee.Stripe(bottom, bottom + 0.028f, kLightB);
    return Garment(tee.Finish(kLightA),
                   MaskMaterial("striped tee", {0xFFFFFF, 0xDCD8F4, 0x465AA8, 0x27305F, 0xFFD23C, 0xF0962C}), kTorso);
}

Item Jeans(const Physique& physique) {
    Cloth jeans = Trousers(physique, kTrouserHem, kLightC, kLightB);
    const Field pockets = [](Vec3 p) { return -Sphere(Mirrored(p), {0.125f, 0.63f, 0.05f}, 0.075f); };
    // The seam is sewn before the dye, which takes the pockets out of the plain cloth and their
    // border with them.
    return Garment(jeans.Trim(pockets, kLightB, {0.003f, 0.002f}).Dye(pockets, kShadeA).Finish(kLightA),
                   MaskMaterial("jeans", {0x4A86E8, 0x2C4CA8, 0xC4E0FF, 0x84A8E0, 0xF0805C, 0xB04838}),
                   Together({kSeat, kThighs}));
}

Item Shorts(const Physique& physique) {
    Cloth shorts = Trousers(physique, 0.375f, kLightC, kLightB, 0.008f);
    for (const float side : kSides) {
        shorts.Sew({side * 0.092f, 0.465f}, RoundedRectangle({0.032f, 0.034f}, 0.012f), kShadeA);
        // The pocket's middle stands 0.005 off the cloth, so a lift of 0.007 sets the button on
        // top of it.
        shorts.Add(Stud(shorts, {side * 0.092f, 0.482f}, 0.011f, 0.007f), kLightC, kPolish);
    }
    return Garment(shorts.Finish(kLightA),
                   MaskMaterial("shorts", {0x6CC070, 0x38885C, 0xFFF1DC, 0xD8C0A8, 0xC87C44, 0x84482C}),
                   Together({kSeat, {"Legs_Upper"}}));
}

Item Skirt(const Physique& physique) {
    const Bell bell{physique, 0.615f, 0.27f, 0.075f, 12};
    // The bands share their borders at 0.315 and 0.3, so the colour changes without a gap.
    Mesh skirt = bell.Band(0.315f, kWaist, 9, kLightA).Add(bell.Band(0.3f, 0.315f, 1, kLightB));
    skirt.Add(bell.Band(bell.hem, 0.3f, 1, kLightA)).Add(bell.Lining());
    // 48 steps match the 12 pleats with four columns each, so the trim follows the hem. The waist
    // needs fewer.
    skirt.Add(bell.Edge(bell.hem, 0.008f, 48, kLightC)).Add(bell.Edge(kWaist, 0.01f, 20, kLightB));
    return Garment(skirt, MaskMaterial("skirt", {0x9A72E8, 0x6444B8, 0xFFD23C, 0xF0962C, 0xFFFFFF, 0xD0C8F0}),
                   {"Legs_Upper"}, kSkirtLegBlend);
}

Item Sneakers(const Physique& physique) {
    return Garment(Shoes(physique, 0.11f, 0.012f, /*laced=*/true),
                   MaskMaterial("sneakers", {0xF5505F, 0xB82C50, 0x4060B0, 0x27365F, 0xFFFFFF, 0xCCCCE8}),
                   {"Legs_Feet"});
}

Item Boots(const Physique& physique) {
    // The shaft reaches 0.205, above the trouser hem at 0.135, and stands 0.023 off the leg. A
    // cuff rises to 0.01 + 0.008 = 0.018, so trousers fit inside.
    return Garment(Shoes(physique, 0.205f, 0.023f, /*laced=*/false),
                   MaskMaterial("boots", {0xB87444, 0x74402A, 0xFFF6E8, 0xD8C4C0, 0x50609C, 0x27305F}), {"Legs_Feet"});
}

Item SpaceSuit(const Physique& physique) {
    Cloth jacket = Bodice(physique, kLongSleeve, kLightB, 0.018f);
    jacket.Add(Torus(0.092f, 0.022f, 20, 7).Transform(Move({0, 0.962f, -0.004f})), kLightC, kPolish);
    jacket.Sew({0, 0.8f}, RoundedRectangle({0.06f, 0.044f}, 0.018f), kLightC, 1);
    // Layer 2 puts its edge at 0.010, above the middle of the panel beneath at 0.009.
    jacket.Sew({0, 0.816f}, RoundedRectangle({0.042f, 0.014f}, 0.01f), kLightA, 2);
    for (const float x : {-0.03f, 0.0f, 0.03f}) jacket.Add(Stud(jacket, {x, 0.778f}, 0.011f, 0.011f), kLightB, kPolish);
    jacket.Trim(ArmsBeyond(0.11f), kLightB, {0.012f, 0.008f});

    Cloth legs = Trousers(physique, kTrouserHem, kLightB, kLightB);
    for (const float side : kSides) legs.Sew({side * kKnee.x, kKnee.y}, Oval({0.036f, 0.045f}), kLightC);

    const Material material = MaskMaterial("space suit", {0xFFFFFF, 0xC8D0F0, 0xFF8A3C, 0xE05434, 0x4A7CE0, 0x27408F});
    // Jacket and legs become one mesh with one material, so the suit is a single skinned part.
    Item suit = Garment(jacket.Finish(kLightA).Add(legs.Finish(kLightA)), material,
                        Together({kTorso, kUpperArms, kSeat, kThighs}));
    suit.prop = {"Chest", {JetPack(), material}};
    return suit;
}

Item EveningGown(const Physique& physique) {
    constexpr float kSash = 0.69f;
    // Fits the upper body alone, since the skirt takes over from the sash downwards.
    Cloth bodice([=](Vec3 p) { return physique.Upper(p); }, kBottomGap + 0.002f);
    bodice.Cut(Collar, kLightB, 0.007f).Cut(ArmsBeyond(kLongSleeve), kLightB);
    bodice.Cut([](Vec3 p) { return std::min(kSash - p.y, 0.2f - std::abs(p.x)); }, kLightB, 0.018f);

    const Bell bell{physique, 0.62f, 0.06f, 0.105f, 10};
    Mesh skirt = bell.Band(0.5f, kSash, 5, kLightA).Add(bell.Band(0.1f, 0.5f, 5, kLightA));
    skirt.Add(bell.Band(bell.hem, 0.1f, 1, kLightB)).Add(bell.Edge(bell.hem, 0.007f, 40, kLightC));

    const Material material =
        MaskMaterial("evening gown", {0xC82850, 0x70143C, 0xFFD24A, 0xD08C2C, 0xFFFFFF, 0xD0C8E8});
    Item gown = Garment(bodice.Finish(kLightA).Add(skirt).Add(bell.Lining()), material,
                        Together({kTorso, kUpperArms, kSeat, kThighs}), kSkirtLegBlend);
    // The pearls are laid on the cloth, not on the skin. As a prop they move rigidly with the
    // chest.
    gown.prop = {"Chest", {Necklace(bodice.Surface()), material}};
    return gown;
}

Item Tuxedo(const Physique& physique) {
    Cloth jacket = Bodice(physique, kLongSleeve, kShadeA);
    // Bodice has already cut the sleeve at 0.303, so no border is left there. Going 4 mm up the
    // sleeve finds cloth to pipe.
    jacket.Trim(ArmsBeyond(kLongSleeve - 0.004f), kLightB, {0.016f, 0.007f});
    // The shirt front. Its corners go round the centre at a height of 0.86, from 0.73 up to 0.94.
    jacket.Sew({0, 0.86f},
               {{0, -0.13f}, {0.03f, -0.04f}, {0.062f, 0.07f}, {0, 0.08f}, {-0.062f, 0.07f}, {-0.03f, -0.04f}},
               kLightB);
    for (const float side : kSides) {
        const auto lapel = [&](float t) { return OnFront(jacket.Surface(), {side * 0.072f * t, 0.725f + 0.225f * t}); };
        // The lapel is widest about three quarters of the way up, where 2.8 t² nears a quarter
        // turn, and narrows again to 0.009 at the top.
        jacket.Add(Tube(
                       lapel, [](float t) { return 0.005f + 0.012f * std::sin(t * t * 2.8f); }, 10, 6),
                   kShadeA, kPolish);
    }
    jacket.Add(Bow(OnFront(jacket.Surface(), {0, 0.92f}, 0.018f), 0.048f), kLightC, kPolish);
    jacket.Add(Stud(jacket, {-0.088f, 0.84f}, 0.017f), kLightC);
    // Both buttons sit below the shirt's point at 0.73, on the closed jacket.
    for (const float y : {0.665f, 0.705f}) jacket.Add(Stud(jacket, {0, y}, 0.011f), kLightB, kPolish);

    Cloth legs = Trousers(physique, kTrouserHem, kShadeA, kShadeA);
    return Garment(jacket.Finish(kLightA).Add(legs.Finish(kLightA)),
                   MaskMaterial("tuxedo", {0x465AA8, 0x252C5C, 0xFFFFFF, 0xD4D4F0, 0xF84C60, 0xB02448}),
                   Together({kTorso, kUpperArms, kSeat, kThighs}));
}

}  // namespace art::doll
