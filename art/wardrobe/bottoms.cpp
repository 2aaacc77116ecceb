// Trousers and skirts, and the overalls, which end in a skirt.
#include "art/figure/physique.h"
#include "art/figure/skinning.h"
#include "art/kit/shapes.h"
#include "art/wardrobe/garment.h"
#include "art/wardrobe/tailoring.h"

namespace art::wardrobe {
namespace {

using figure::BothSides;

// Legs and drapes both end here and the belt is laid along it, so all three move together when it
// changes.
constexpr float kWaist = 0.99f;
constexpr float kAnkleLength = 0.135f;
constexpr float kKneeLength = 0.53f;
constexpr float kInsideArms = 0.27f;  ///< at the waist, whatever is farther from the middle is a hand
constexpr Vec3 kLegOpening{0.2f, 0, 0};
constexpr Vec3 kSkirtOpening{0, 0, 0};

/// Legs that end at `hem`, and are `bagginess` metres wider there than they need be.
Mesh Legs(float hem, float bagginess) {
    // The cloth thickens over the last 24 cm above the hem, and by another 5 mm between heights
    // 0.75 and 0.5. Trousers, with a hem at 0.135 and a bagginess of 0.009, thus end 14 mm farther
    // out than kBottomLayer.
    const Mesh shell = Shell([=](Vec3 p) {
        return kBottomLayer + bagginess * SmoothStep(hem + 0.24f, hem, p.y) + 0.005f * SmoothStep(0.75f, 0.5f, p.y);
    });
    // Cut drops whatever gives a positive value, so the flat 1 removes the hands at any height,
    // while the rest goes only above the waist.
    const Mesh legs = Cut(shell, [](Vec3 p) { return std::abs(p.x) > kInsideArms ? 1 : p.y - kWaist; });
    return Cut(legs, [hem](Vec3 p) { return hem - p.y; }).Edit([](Vertex& vertex) {
        // Darkens the cloth between the legs. At the middle and under 0.78 the shade is 0.7; blue
        // gets its square root, 0.84, which makes the shadow cool rather than grey.
        const float shade =
            1 - 0.3f * SmoothStep(0.05f, 0, std::abs(vertex.position.x)) * SmoothStep(0.88f, 0.78f, vertex.position.y);
        vertex.color = {shade, shade, std::sqrt(shade), 1};
    });
}

/// Low enough to stay beneath any top.
Mesh Belt(const Mesh& cloth) {
    Mesh belt = Dyed(Hem(cloth, {0, kWaist, 0}, 0.007f, kBottomLayer), Dye::Accent);
    const Mesh buckle =
        Panel(cloth, {{-0.014f, 0.965f}, {0.014f, 0.965f}, {0.014f, kWaist}, {-0.014f, kWaist}}, 0.007f);
    return belt.Add(Dyed(buckle, Dye::Detail, kGlossy));
}

// Hem is asked for one leg only; BothSides supplies the other.
Mesh TurnUps(const Mesh& cloth, float radius) {
    return BothSides(Dyed(Hem(cloth, kLegOpening, radius, 0.03f), Dye::Trim));
}

Mesh PocketSeams(const Mesh& cloth) {
    return Dyed(BothSides(Panel(cloth, {{0.06f, 0.96f}, {0.125f, 0.87f}, {0.13f, 0.876f}, {0.067f, 0.96f}}, 0.002f)),
                Dye::Print);
}

// `drape` and `dyed` must have the same shape: the first is measured and cut for the lining and
// the hem, and the second is what these are added to.
Mesh SkirtWithHem(const Mesh& drape, Mesh dyed, Dye hem) {
    // The lowest band, drawn in to the middle, closes the skirt round the legs.
    const float bottom = drape.Extent().min.y;
    constexpr float kBand = 0.04f;
    Mesh lining = Cut(drape, [bottom](Vec3 p) { return p.y - bottom - kBand; }).Flip();
    // Depth is kept at the bottom edge, halved 2 cm up and zero at 4 cm, so the band still meets
    // the hem below while its front and back close on one line above.
    lining.Deform(
        [bottom](Vec3 p) { return Vec3(p.x, p.y, Lerp(p.z, 0.0f, InverseLerp(bottom, bottom + kBand, p.y))); });
    lining = Darkened(Dyed(lining, Dye::Main), 0.72f);
    return dyed.Add(lining).Add(Dyed(Hem(drape, kSkirtOpening, 0.012f, 0.008f), hem));
}

// `cloth` itself stays undyed, because Belt, TurnUps and PocketSeams each take their outline from
// it and bring their own dyes.
Garment Trousers() {
    const Mesh cloth = Legs(kAnkleLength, 0.009f);
    return {Dyed(cloth, Dye::Main).Add(Belt(cloth)).Add(TurnUps(cloth, 0.006f)).Add(PocketSeams(cloth))};
}

Garment Jeans() {
    const Mesh cloth = Legs(0.17f, 0.002f);
    // Not passed through BothSides, so only one knee has a patch.
    const Mesh patch = Panel(cloth, {{0.075f, 0.45f}, {0.13f, 0.44f}, {0.138f, 0.51f}, {0.082f, 0.52f}}, 0.002f);
    Mesh jeans = Dyed(cloth, Dye::Main).Add(Belt(cloth)).Add(TurnUps(cloth, 0.016f));
    return {jeans.Add(PocketSeams(cloth)).Add(Dyed(patch, Dye::Trim))};
}

Garment CheckedTrousers() {
    const Mesh cloth = Legs(kAnkleLength, 0.016f);
    // The name has to be one that kPrints in garment.cpp lists.
    return {Printed(cloth).Add(Belt(cloth)).Add(TurnUps(cloth, 0.009f)), "checks"};
}

Garment Shorts() {
    const Mesh cloth = Legs(0.55f, 0.008f);
    return {Dyed(cloth, Dye::Main).Add(Belt(cloth)).Add(TurnUps(cloth, 0.011f)).Add(PocketSeams(cloth))};
}

Garment CricketWhites() {
    const Mesh cloth = Legs(kAnkleLength, 0.009f);
    const auto roll = [](float x, float z) {
        return Capsule({x, 0.17f, z - 0.012f}, {x - 0.01f, 0.44f, z}, 0.019f, 6);
    };
    Mesh pad = Dyed(roll(0.08f, 0.052f).Add(roll(0.116f, 0.072f)).Add(roll(0.152f, 0.052f)), Dye::Trim);
    pad.Add(Dyed(Ball({0.105f, 0.5f, 0.066f}, {0.062f, 0.062f, 0.03f}, 8), Dye::Print));
    // The pad is not cut from the cloth, so it needs its own binding and its own gender shape, a
    // copy 12 mm farther forward. Both come before BothSides, so that the second pad is made from
    // a finished one.
    figure::BindToBody(pad);
    figure::AddGenderShape(pad, Mesh(pad).Transform(Move({0, 0, 0.012f})));
    return {Dyed(cloth, Dye::Main).Add(Belt(cloth)).Add(TurnUps(cloth, 0.006f)).Add(BothSides(pad))};
}

Garment Skirt() {
    const Mesh drape = Drape(kWaist, kKneeLength, kBottomLayer + 0.002f, 0.2f);
    // The two cuts leave the ring between 0.58 and 0.6.
    Mesh band = Cut(Cut(drape, [](Vec3 p) { return p.y - 0.6f; }), [](Vec3 p) { return 0.58f - p.y; });
    // Lifted off the skirt, since two surfaces in the same place would flicker.
    band.Edit([](Vertex& vertex) { vertex.position += vertex.normal * 0.0045f; });
    return {SkirtWithHem(drape, Dyed(drape, Dye::Main), Dye::Trim).Add(Belt(drape)).Add(Dyed(band, Dye::Print))};
}

Garment Dress() {
    const Mesh bodice = Bodice(0.014f, 0.975f, 0.1f);
    const Mesh drape = Drape(kWaist, 0.56f, 0.014f, 0.28f);
    Mesh dress = SkirtWithHem(drape, Printed(drape), Dye::Trim).Add(Dyed(bodice, Dye::Main, kSatin));
    dress.Add(Dyed(Hem(bodice, kNeckOpening, 0.01f, 0.012f), Dye::Detail, kGlossy));
    dress.Add(BothSides(Dyed(Hem(bodice, kCuffOpening, 0.009f, 0.016f), Dye::Trim)));
    dress.Add(Dyed(Hem(bodice, kWaistOpening, 0.017f, 0.01f), Dye::Accent, kSatin));
    return {dress.Add(
                Dyed(Pin(bodice, {0, 0.985f}, Ball({0, 0, 0.012f}, {0.022f, 0.02f, 0.008f}, 8)), Dye::Detail, kGlossy)),
            "dots"};
}

Garment Apron() {
    const Mesh bodice = Bodice(kOuterLayer, 0.975f, 0.1f);
    // A pattern to cut from: the drape is not added to the apron, only the panels taken from it
    // are.
    const Mesh drape = Drape(kWaist, 0.6f, kOuterLayer + 0.007f, 0.18f);
    const Mesh front =
        Panel(drape, {{-0.1f, 0.6f}, {0.1f, 0.6f}, {0.16f, 0.68f}, {0.11f, 1}, {-0.11f, 1}, {-0.16f, 0.68f}}, 0);
    const Mesh bib = Panel(bodice, {{-0.085f, 0.97f}, {0.085f, 0.97f}, {0.066f, 1.2f}, {-0.066f, 1.2f}}, 0);
    const Mesh strap = Panel(bodice, {{0.046f, 1.19f}, {0.064f, 1.19f}, {0.084f, 1.35f}, {0.066f, 1.35f}}, 0.002f);
    const Mesh pocket = Panel(drape, {{-0.04f, 0.74f}, {0.04f, 0.74f}, {0.062f, 0.83f}, {-0.062f, 0.83f}}, 0.003f);
    // The ball's centre is as far out as its half width, 0.036, so the two loops just touch in the
    // middle.
    const Mesh knot = Paired(Ball({0.036f, 0, 0.01f}, {0.036f, 0.022f, 0.012f}, 6));
    Mesh apron = Dyed(Mesh(front).Add(bib), Dye::Main).Add(Dyed(Hem(front, kSkirtOpening, 0.009f, 0.004f), Dye::Trim));
    apron.Add(Dyed(Hem(bodice, kWaistOpening, 0.012f, 0.014f).Add(Pin(bodice, {0, 0.985f}, knot, -1)), Dye::Accent));
    apron.Add(Dyed(BothSides(strap), Dye::Trim)).Add(Dyed(pocket, Dye::Detail));
    return {apron.Add(Dyed(Pin(bodice, {0, 1.11f}, Ball({}, {0.022f, 0.022f, 0.005f}, 8)), Dye::Print))};
}

}  // namespace

// Lists the functions without calling them; a mesh is built only when `make` is called.
std::vector<Design> Bottoms() {
    return {{"Garment_Bottom_Trousers01", Trousers},      {"Garment_Bottom_Jeans01", Jeans},
            {"Garment_Bottom_Shorts01", Shorts},          {"Garment_Bottom_Skirt01", Skirt},
            {"Garment_Bottom_Checks01", CheckedTrousers}, {"Garment_Bottom_Cricket01", CricketWhites}};
}

std::vector<Design> Overalls() {
    return {{"Garment_Overall_Dress01", Dress}, {"Garment_Overall_Apron01", Apron}};
}

}  // namespace art::wardrobe
