// Shoes and gloves. A shoe is drawn with its ankle above the origin.
#include "art/figure/physique.h"
#include "art/figure/skeleton.h"
#include "art/figure/skinning.h"
#include "art/kit/shapes.h"
#include "art/wardrobe/garment.h"
#include "art/wardrobe/tailoring.h"

namespace art::wardrobe {
namespace {

using namespace figure;
using namespace sdf;

constexpr Bounds kShoeBox{{-0.1f, -0.02f, -0.11f}, {0.1f, 0.27f, 0.23f}};

// A solid foot shape that can be called as a distance field: a toe ellipsoid blended into an
// upright cone and cut off at `top`. Upper, Sole, Lace and SideSpots all sample the same one, so a
// change of measurements carries over to every part.
struct Last {
    float width = 0.056f;
    float toeHeight = 0.052f;
    float top = 0.125f;  ///< height of the opening
    float sole = 0.024f;

    float operator()(Vec3 p) const {
        const float shape = SmoothMin(Ellipsoid(p, {0, 0.03f, 0.078f}, {width, toeHeight, 0.1f}),
                                      RoundCone(p, {0, 0.03f, -0.015f}, {0, top, -0.01f}, 0.05f, 0.043f), 0.04f);
        return SmoothMax(shape, p.y - top, 0.01f);
    }
};

Mesh Upper(const Last& last, Finish finish) {
    // The flat bottom at 5 mm lies inside the sole, so it has to stay below `last.sole`, which is
    // at least 0.012 here.
    const Field field = [&last](Vec3 p) { return std::max(last(p), 0.005f - p.y); };
    return Dyed(MeshField(field, kShoeBox, 0.005f, 150, [&last](Vec3 p) { return p.y - last.sole; }), Dye::Main,
                finish);
}

Mesh Sole(const Last& last) {
    const Field field = [&last](Vec3 p) {
        // Sampling at the fixed height of 0.03 gives the same outline at every height, widened by
        // 5 mm. The second term is a slab from 0 to `last.sole`, so a sole of 0.024 is 0.012
        // either side of its middle.
        return SmoothMax(last({p.x, 0.03f, p.z}) - 0.005f, std::abs(p.y - last.sole / 2) - last.sole / 2, 0.008f);
    };
    return Dyed(MeshField(field, kShoeBox, 0.004f, 64), Dye::Trim);
}

/// A strap or lace that lies across the instep at `z`.
Mesh Lace(const Last& last, float z, float halfWidth, float radius) {
    // Drops points straight down on to the shoe from a height of 0.12, going from one side to the
    // other as t runs from 0 to 1.
    const Path path = [&](float t) { return CastOnto(last, {halfWidth * (2 * t - 1), 0.12f, z}, -kUp).position; };
    // The broad strap of Brogues, 0.044, needs six pieces to follow the curve; laces of 0.022
    // manage with two.
    return Tube(path, radius, halfWidth > 0.03f ? 6 : 2, 4);
}

Mesh Laces(const Last& last) {
    return Dyed(Lace(last, 0.062f, 0.022f, 0.005f).Add(Lace(last, 0.085f, 0.022f, 0.005f)), Dye::Accent);
}

Mesh Collar(const Last& last, float radius) {
    // The -0.01 matches the upper end of the cone in Last, which keeps the ring centred on the
    // opening.
    return Dyed(Torus(0.04f, radius, 8, 3).Transform(Move({0, last.top - 0.004f, -0.01f})), Dye::Detail);
}

Mesh SideSpots(const Last& last) {
    const Vec3 spot = CastOnto(last, {0.1f, 0.06f, -0.005f}, -kRight).position;
    return Dyed(Paired(Ball(spot, {0.004f, 0.015f, 0.015f}, 6)), Dye::Print);
}

Garment PairOf(Mesh shoe) {
    const Mat4 underAnkle = Move({Joint("RightFoot").x, 0, 0});
    // Copied before `shoe` is moved, because Transform changes the mesh in place and the copy
    // would otherwise be shifted twice. Scaling comes before the move, so the shoe grows about its
    // own origin and stays under the ankle.
    const Mesh large = Mesh(shoe).Transform(underAnkle * Scale({1.2f, 1.06f, 1.2f}));
    // Bound only once it is in place on the figure, and mirrored last, so that BothSides receives
    // a shoe with its weights and gender shape.
    BindToBody(shoe.Transform(underAnkle));
    return {BothSides(AddGenderShape(shoe, large))};
}

Garment Trainers() {
    const Last last;
    return PairOf(Upper(last, kSatin).Add(Sole(last)).Add(Laces(last)).Add(Collar(last, 0.008f)).Add(SideSpots(last)));
}

Garment Brogues() {
    const Last last{.width = 0.053f, .toeHeight = 0.044f, .sole = 0.016f};
    Mesh shoe = Upper(last, kGlossy).Add(Sole(last)).Add(Laces(last)).Add(Collar(last, 0.005f));
    return PairOf(shoe.Add(Dyed(Lace(last, 0.125f, 0.044f, 0.0025f), Dye::Print)));
}

Garment Boots() {
    const Last last{.width = 0.06f, .toeHeight = 0.06f, .top = 0.16f, .sole = 0.034f};
    return PairOf(Upper(last, {}).Add(Sole(last)).Add(Laces(last)).Add(Collar(last, 0.012f)).Add(SideSpots(last)));
}

Garment Pumps() {
    const Last last{.width = 0.051f, .toeHeight = 0.04f, .top = 0.085f, .sole = 0.012f};
    // Found by casting down on to the toe, so the bow stays on the surface if the measurements
    // change.
    const Vec3 toe = CastOnto(last, {0, 0.2f, 0.11f}, -kUp).position;
    Mesh shoe = Upper(last, kGlossy).Add(Sole(last)).Add(Collar(last, 0.005f));
    // The two loops stop 1 mm short of the middle, and the ball added next covers the gap.
    shoe.Add(Dyed(Paired(Ball(toe + Vec3(0.019f, 0.002f, 0), {0.018f, 0.008f, 0.013f}, 6)), Dye::Accent, kSatin));
    return PairOf(shoe.Add(Dyed(Ball(toe + Vec3(0, 0.006f, 0), 0.008f, 6), Dye::Print, kGlossy)));
}

/// Fluffy, with a bunny's ears and eyes on the toe.
Garment Slippers() {
    const Last last{.width = 0.06f, .toeHeight = 0.05f, .top = 0.072f, .sole = 0.014f};
    const Vec3 toe = CastOnto(last, {0, 0.2f, 0.1f}, -kUp).position;
    Mesh shoe = Upper(last, kMatte).Add(Sole(last)).Add(Collar(last, 0.011f));
    for (const float side : kSides) {
        const Vec3 root = toe + Vec3(0.018f * side, -0.004f, -0.03f);
        // Moving to the root and back makes the ear lean outwards about its own base instead of
        // about the shoe's origin.
        shoe.Add(Dyed(Ball(root + Vec3(0.006f * side, 0.03f, -0.008f), {0.011f, 0.032f, 0.006f}, 8)
                          .Transform(Move(root) * TurnZ(-16 * side) * Move(-root)),
                      Dye::Accent, kMatte));
        shoe.Add(Dyed(Ball(toe + Vec3(0.014f * side, -0.004f, 0.012f), 0.006f, 6), Dye::Print, kGlossy));
    }
    return PairOf(shoe.Add(Dyed(Ball(toe + Vec3(0, -0.012f, 0.026f), 0.008f, 6), Dye::Detail, kSatin)));
}

Garment Gloves() {
    // For parts drawn in the hand's own space: places them on the figure and ties them wholly to
    // the hand bone, so they stay rigid. The glove itself comes from Hand and does not go through
    // here.
    const auto onHand = [](Mesh mesh, Dye dye) {
        return Dyed(mesh.Transform(HandToFigure()).BindTo(BoneIndex("RightHand")), dye);
    };
    Mesh glove = Dyed(Hand(0.005f), Dye::Main, kSatin);
    glove.Add(onHand(Torus(0.038f, 0.013f, 10, 4).Transform(Move({-0.012f, 0, 0}) * TurnZ(90)), Dye::Trim));
    // Three pads side by side at -0.024, 0 and 0.024, one for each remaining dye.
    float z = -0.024f;
    for (const Dye dye : {Dye::Accent, Dye::Detail, Dye::Print}) {
        glove.Add(onHand(Ball({0.06f, 0.024f, z}, {0.026f, 0.007f, 0.008f}, 5), dye));
        z += 0.024f;
    }
    return {BothSides(glove)};
}

}  // namespace

std::vector<Design> ShoesAndGloves() {
    return {{"Garment_Feet_Trainers01", Trainers}, {"Garment_Feet_Brogues01", Brogues},
            {"Garment_Feet_Boots01", Boots},       {"Garment_Feet_Pumps01", Pumps},
            {"Garment_Feet_Slippers01", Slippers}, {"Garment_Gloves_Padded01", Gloves}};
}

}  // namespace art::wardrobe
