/*
 * Assembles each top from one `Bodice`. The bare `cloth` is kept, and a dyed or printed copy of it
 * collects the trimmings, which are themselves hemmed, panelled or pinned from the bare cloth and
 * so move with it. Panels that overlap are told apart by their lift, the higher one showing. Some
 * garments also name the pattern for their printed parts. `Tops` lists the makers without calling
 * them.
 */
#include "art/figure/skinning.h"
#include "art/kit/shapes.h"
#include "art/wardrobe/garment.h"
#include "art/wardrobe/tailoring.h"

namespace art::wardrobe {
namespace {

using figure::BothSides;

constexpr float kShortSleeve = 0.16f;
constexpr float kLongSleeve = 0.45f;
// The two lengths of the body are heights of the hem, so a smaller number makes a longer garment.
constexpr float kHipLength = 0.895f;
constexpr float kWaistLength = 0.945f;
// Higher than the neck is cut in front, so a panel drawn up to here ends at the cloth's own edge.
constexpr float kAboveCollar = 1.35f;

Mesh Neckband(const Mesh& cloth, Dye dye, float radius = 0.012f) {
    return Dyed(Hem(cloth, kNeckOpening, radius, 0.016f), dye);
}

// `kCuffOpening` lies on the side of positive x, so one cuff is made and `BothSides` supplies the
// other.
Mesh Cuffs(const Mesh& cloth, Dye dye, float radius = 0.011f) {
    return BothSides(Dyed(Hem(cloth, kCuffOpening, radius, 0.022f), dye));
}

// Turns in by the whole gap of the top layer, which closes the view up between cloth and skin.
Mesh Waistband(const Mesh& cloth, Dye dye, float radius = 0.011f) {
    return Dyed(Hem(cloth, kWaistOpening, radius, kTopLayer), dye);
}

Mesh Buttons(const Mesh& cloth, float x, std::initializer_list<float> heights, Dye dye) {
    Mesh buttons;
    // The centre is 0.004 out and the half depth is 0.005, so each button sinks 0.001 into the
    // cloth and leaves no slit behind it.
    for (const float y : heights) buttons.Add(Pin(cloth, {x, y}, Ball({0, 0, 0.004f}, {0.009f, 0.009f, 0.005f}, 6)));
    return Dyed(buttons, dye, kSatin);
}

Mesh Strip(const Mesh& cloth, Vec2 low, Vec2 high, float lift) {
    return Panel(cloth, {low, {high.x, low.y}, high, {low.x, high.y}}, lift);
}

/// What shows between the fronts of an open jacket, down to `bottom`.
Mesh ShirtFront(const Mesh& cloth, float bottom, Dye dye) {
    return Dyed(Panel(cloth, {{0, bottom}, {0.056f, kAboveCollar}, {-0.056f, kAboveCollar}}, 0.002f), dye);
}

// `width` moves only the corner at height 1.285: 0.05 puts it at x = 0.092. The lift of 0.005 lays
// the lapels over the shirt front, whose slanting edges they cover.
Mesh Lapels(const Mesh& cloth, float bottom, float width) {
    return BothSides(
        Panel(cloth, {{0, bottom}, {0.012f, bottom}, {0.042f + width, 1.285f}, {0.054f, kAboveCollar}}, 0.005f));
}

Mesh CollarPoints(const Mesh& cloth, Dye dye) {
    // Lifted above the lapels' 0.005 and the topmost stripe of the cricket jumper.
    return Dyed(
        BothSides(Panel(cloth, {{0.002f, 1.312f}, {0.046f, 1.258f}, {0.078f, 1.315f}, {0.04f, kAboveCollar}}, 0.0065f)),
        dye);
}

Mesh Necktie(const Mesh& cloth, Dye dye) {
    // The lift lies between the shirt front's 0.002 and the lapels' 0.005, so the tie hangs over
    // the one and under the other. The knot hides its top edge.
    Mesh tie = Panel(cloth, {{0, 1.115f}, {0.017f, 1.15f}, {0.006f, 1.3f}, {-0.006f, 1.3f}, {-0.017f, 1.15f}}, 0.004f);
    return Dyed(tie.Add(Pin(cloth, {0, 1.297f}, Ball({0, 0, 0.006f}, {0.014f, 0.016f, 0.01f}, 6))), dye, kSatin);
}

Mesh Bow(const Mesh& cloth, float height, Dye dye) {
    // The loops and the knot are joined before pinning, so they share one place and one direction
    // on the cloth.
    Mesh bow = Paired(Ball({0.022f, 0, 0.012f}, {0.02f, 0.015f, 0.008f}, 6)).Add(Ball({0, 0, 0.016f}, 0.009f, 6));
    return Dyed(Pin(cloth, {0, height}, bow), dye, kSatin);
}

Mesh Badge(const Mesh& cloth, Dye dye) {
    // The corners go round in order and the figure is convex, as `Panel` needs.
    return Dyed(Panel(cloth, {{-0.082f, 1.19f}, {-0.064f, 1.205f}, {-0.064f, 1.235f}, {-0.1f, 1.235f}, {-0.1f, 1.205f}},
                      0.003f),
                dye);
}

Garment HolidayShirt() {
    const Mesh cloth = Bodice(kTopLayer, kHipLength, kShortSleeve);
    Mesh shirt = Printed(cloth).Add(Neckband(cloth, Dye::Trim)).Add(CollarPoints(cloth, Dye::Trim));
    shirt.Add(Cuffs(cloth, Dye::Trim, 0.008f)).Add(Waistband(cloth, Dye::Accent, 0.007f));
    // Lies under the buttons, which stand out by 0.009 against its 0.002.
    shirt.Add(Dyed(Strip(cloth, {-0.009f, kHipLength}, {0.009f, 1.31f}, 0.002f), Dye::Accent));
    return {shirt.Add(Buttons(cloth, 0, {1.24f, 1.15f, 1.06f, 0.97f}, Dye::Detail)), "flowers"};
}

Garment Sweater() {
    const Mesh cloth = Bodice(kTopLayer, 0.92f, kLongSleeve);
    Mesh sweater =
        Dyed(cloth, Dye::Main).Add(Neckband(cloth, Dye::Trim, 0.016f)).Add(Cuffs(cloth, Dye::Accent, 0.013f));
    // A band between heights 0.979 and 1.047. Beyond 0.2 from the middle its lower edge climbs
    // nine times as fast as x grows, so it closes at about 0.208 and stays off the sleeves.
    const Mesh yoke = Cut(Cut(cloth, [](Vec3 p) { return 0.979f - p.y + std::max(std::abs(p.x) - 0.2f, 0.0f) * 9; }),
                          [](Vec3 p) { return p.y - 1.047f; });
    // Raised a little, as it would otherwise lie in the very same surface as the sweater and
    // flicker.
    sweater.Add(Printed(Mesh(yoke).Edit([](Vertex& vertex) { vertex.position += vertex.normal * 0.002f; })));
    return {sweater.Add(Waistband(cloth, Dye::Detail, 0.013f)), "zigzag"};
}

Garment Suit() {
    // The shirt front and the lapels both end here, and the buttons start just below it.
    constexpr float kButtoned = 1.06f;
    const Mesh cloth = Bodice(kTopLayer, 0.875f, kLongSleeve);
    Mesh suit = Dyed(cloth, Dye::Main).Add(Neckband(cloth, Dye::Trim)).Add(Cuffs(cloth, Dye::Trim));
    suit.Add(Darkened(Waistband(cloth, Dye::Main, 0.006f), 0.75f)).Add(ShirtFront(cloth, kButtoned, Dye::Trim));
    suit.Add(Darkened(Dyed(Lapels(cloth, kButtoned, 0.05f), Dye::Main), 0.6f)).Add(Necktie(cloth, Dye::Accent));
    suit.Add(Dyed(Panel(cloth, {{-0.115f, 1.19f}, {-0.075f, 1.185f}, {-0.098f, 1.218f}}, 0.006f), Dye::Print));
    return {suit.Add(Buttons(cloth, 0, {1.03f, 0.97f}, Dye::Detail))};
}

Garment Cardigan() {
    constexpr float kButtoned = 1.11f;
    const Mesh cloth = Bodice(kTopLayer, kWaistLength, kLongSleeve);
    Mesh cardigan = Dyed(cloth, Dye::Main).Add(Neckband(cloth, Dye::Trim)).Add(Cuffs(cloth, Dye::Accent, 0.013f));
    cardigan.Add(Waistband(cloth, Dye::Accent)).Add(ShirtFront(cloth, kButtoned, Dye::Trim));
    cardigan.Add(Dyed(Lapels(cloth, kButtoned, 0.018f), Dye::Accent));
    cardigan.Add(Dyed(Pin(cloth, {0, 1.29f}, Ball({0, 0, 0.005f}, {0.013f, 0.016f, 0.007f}, 8)), Dye::Print, kGlossy));
    return {cardigan.Add(Buttons(cloth, 0, {1.085f, 1.035f, 0.985f}, Dye::Detail))};
}

Garment Hoodie() {
    const Mesh cloth = Bodice(kTopLayer + 0.005f, kHipLength, kLongSleeve);
    Mesh hoodie = Dyed(cloth, Dye::Main).Add(Neckband(cloth, Dye::Accent, 0.024f)).Add(Cuffs(cloth, Dye::Trim, 0.013f));
    hoodie.Add(Waistband(cloth, Dye::Trim, 0.013f)).Add(Badge(cloth, Dye::Print));
    // The hood hangs at the back, hence the side of -1. Its ball reaches 0.03 into the cloth, so
    // only a flattened bulge shows.
    hoodie.Add(Dyed(Pin(cloth, {0, 1.275f}, Ball({0, -0.01f, 0.012f}, {0.1f, 0.085f, 0.042f}, 10), -1), Dye::Accent));
    hoodie.Add(
        Dyed(Panel(cloth, {{-0.082f, 0.95f}, {0.082f, 0.95f}, {0.055f, 1.05f}, {-0.055f, 1.05f}}, 0.005f), Dye::Trim));
    return {hoodie.Add(Dyed(BothSides(Strip(cloth, {0.023f, 1.18f}, {0.031f, 1.32f}, 0.005f)), Dye::Detail))};
}

Garment StripedTee() {
    const Mesh cloth = Bodice(kTopLayer, 0.92f, kShortSleeve);
    Mesh tee = Printed(cloth).Add(Neckband(cloth, Dye::Trim, 0.01f)).Add(Cuffs(cloth, Dye::Trim, 0.008f));
    return {tee.Add(Waistband(cloth, Dye::Accent, 0.008f)).Add(Badge(cloth, Dye::Detail)), "stripes"};
}

Garment Blouse() {
    const Mesh cloth = Bodice(kTopLayer, kWaistLength, 0.13f);
    Mesh blouse = Printed(cloth).Add(Neckband(cloth, Dye::Trim, 0.01f)).Add(CollarPoints(cloth, Dye::Trim));
    blouse.Add(Cuffs(cloth, Dye::Trim, 0.013f))
        .Add(Waistband(cloth, Dye::Trim, 0.007f))
        .Add(Bow(cloth, 1.29f, Dye::Accent));
    return {blouse.Add(Buttons(cloth, 0, {1.22f, 1.14f, 1.06f}, Dye::Detail)), "dots"};
}

Garment ChefsJacket() {
    // Above the 0.25 at which `Bodice` stops treating a sleeve as short, so it stays narrow.
    const Mesh cloth = Bodice(kTopLayer, 0.875f, 0.36f);
    Mesh jacket = Dyed(cloth, Dye::Main).Add(Neckband(cloth, Dye::Accent, 0.019f)).Add(Cuffs(cloth, Dye::Trim, 0.016f));
    jacket.Add(Waistband(cloth, Dye::Trim, 0.006f)).Add(Bow(cloth, 1.295f, Dye::Accent));
    jacket.Add(Dyed(Strip(cloth, {0.063f, 0.88f}, {0.068f, 1.29f}, 0.002f), Dye::Print));
    // One row beside the middle, doubled into two.
    return {jacket.Add(BothSides(Buttons(cloth, 0.04f, {1.22f, 1.13f, 1.04f, 0.96f}, Dye::Detail)))};
}

Garment CricketJumper() {
    const Mesh cloth = Bodice(kTopLayer, kHipLength, kLongSleeve);
    const auto vee = [&cloth](float bottom, float lift, Dye dye) {
        // The width grows in proportion to the height, so the edges of the three figures run
        // parallel. A bottom of 1.12 gives 0.106 and one of 1.19 gives 0.074.
        const float halfWidth = (kAboveCollar - bottom) * 0.46f;
        return Dyed(Panel(cloth, {{0, bottom}, {halfWidth, kAboveCollar}, {-halfWidth, kAboveCollar}}, lift), dye);
    };
    Mesh jumper = Dyed(cloth, Dye::Main).Add(Neckband(cloth, Dye::Trim)).Add(CollarPoints(cloth, Dye::Trim));
    // Each smaller figure lies on the larger one and leaves a stripe of it in view, so the lifts
    // must rise in this order.
    jumper.Add(vee(1.12f, 0.002f, Dye::Accent))
        .Add(vee(1.155f, 0.0035f, Dye::Detail))
        .Add(vee(1.19f, 0.005f, Dye::Trim));
    return {
        jumper.Add(Cuffs(cloth, Dye::Accent)).Add(Waistband(cloth, Dye::Accent, 0.013f)).Add(Badge(cloth, Dye::Print))};
}

Garment LabCoat() {
    constexpr float kButtoned = 1.09f;
    const Mesh cloth = Bodice(kTopLayer, 0.9f, kLongSleeve);
    // The tails begin at 0.945, above the bodice's hem at 0.9, so no gap opens between them. The
    // front parts from 0.87 downwards, 0.052 to either side at the bottom; the back is left whole.
    const Mesh tails = Cut(Drape(0.945f, 0.56f, kTopLayer + 0.002f, 0.21f),
                           [](Vec3 p) { return p.z > 0 ? 0.87f - p.y - 6 * std::abs(p.x) : -1; });
    // The flipped copy gives the tails an inner face, which shows where the front parts.
    Mesh coat = Dyed(Mesh(cloth).Add(tails).Add(Mesh(tails).Flip()), Dye::Main);
    coat.Add(Neckband(cloth, Dye::Trim))
        .Add(Darkened(Cuffs(cloth, Dye::Main), 0.85f))
        .Add(ShirtFront(cloth, kButtoned, Dye::Trim));
    coat.Add(Darkened(Dyed(Lapels(cloth, kButtoned, 0.05f), Dye::Main), 0.78f)).Add(Bow(cloth, 1.297f, Dye::Accent));
    // Cut from the tails, because the bodice ends above these pockets.
    coat.Add(Darkened(Dyed(BothSides(Strip(tails, {0.07f, 0.76f}, {0.14f, 0.84f}, 0.004f)), Dye::Main), 0.78f));
    coat.Add(Darkened(Dyed(Strip(cloth, {-0.115f, 1.13f}, {-0.068f, 1.18f}, 0.005f), Dye::Main), 0.78f));
    // The two pens start below the pocket's top edge at 1.18 and are lifted less than its 0.005,
    // so they seem to stick out of it.
    coat.Add(Dyed(Strip(cloth, {-0.104f, 1.17f}, {-0.096f, 1.215f}, 0.003f), Dye::Print));
    coat.Add(Dyed(Strip(cloth, {-0.09f, 1.17f}, {-0.082f, 1.205f}, 0.003f), Dye::Accent));
    return {coat.Add(Buttons(cloth, 0, {1.06f, 0.99f}, Dye::Detail))};
}

}  // namespace

std::vector<Design> Tops() {
    return {{"Garment_Top_Shirt01", HolidayShirt},
            {"Garment_Top_Sweater01", Sweater},
            {"Garment_Top_Suit01", Suit},
            {"Garment_Top_Cardigan01", Cardigan},
            {"Garment_Top_Hoodie01", Hoodie},
            {"Garment_Top_Tee01", StripedTee},
            {"Garment_Top_Blouse01", Blouse},
            {"Garment_Top_Chef01", ChefsJacket},
            {"Garment_Top_Cricket01", CricketJumper},
            {"Garment_Top_LabCoat01", LabCoat}};
}

}  // namespace art::wardrobe
