// The duty-free stall, and the till on the officer's desk.
#include <fmt/core.h>

#include <algorithm>

#include "art/furniture/furniture.h"
#include "art/kit/occlusion.h"
#include "art/kit/thinning.h"
#include "art/shop/shop.h"

namespace art {
namespace {

constexpr float kHalfWidth = 1.9f;
// The customer stands on the side of -Z, so the counter comes first, then the shelf, then the
// wall. Whatever must show in front of something else has the smaller z.
constexpr float kCounterZ = -0.4f;
constexpr float kWallZ = 0.62f;
constexpr float kShelfHeight = 1.6f;
constexpr float kShelfZ = 0.2f;
constexpr float kEavesHeight = 2.72f;
constexpr int kSlots = 5;
constexpr float kSlotSpacing = 0.54f;
constexpr float kPlinthHeight = 0.2f;
constexpr float kButtonSpacing = 0.44f;
constexpr float kCaptionSize = 0.1f;  ///< the em of the buttons' captions, unless the longest would not fit
constexpr float kCaptionRoom = 0.4f;  ///< metres across, under a button

// The caption is only a view, so it has to point at text that outlives the face, as the literals
// in ButtonFaces do.
struct ButtonFace {
    std::string_view caption;
    Color color;
    Mesh symbol;  ///< flat, and about 0.12 m across
};

Mesh Symbol(std::string_view icon) {
    return Text(Icon(icon), 0.15f);
}

Mesh Symbol(const Contour& contour) {
    // Contours are drawn in centimetres: the trousers, 12 units tall, come out at 0.12 m.
    return Fill({contour}).Transform(Scale(0.01f));
}

// The order is that of the buttons along X. Booth numbers them as racks in this order and takes
// the last for closing the shop, so "CLOSE" has to stay at the end.
std::vector<ButtonFace> ButtonFaces() {
    const Contour trousers{{-4.8f, -6}, {-1.2f, -6}, {0, 1.2f}, {1.2f, -6}, {4.8f, -6}, {3.8f, 6}, {-3.8f, 6}};
    const Contour hat{{-6.5f, -4}, {6.5f, -4}, {6.5f, -2}, {3.4f, -2}, {4, 5.2f}, {-4, 5.2f}, {-3.4f, -2}, {-6.5f, -2}};
    const Contour boot{{-5, -4.5f}, {6, -4.5f}, {6, -2}, {4.6f, -0.6f}, {0.4f, 1}, {0, 5}, {-5, 5}};
    return {{"BATS", kCoral, Symbol("gavel")},          {"SHIRTS", kBlue, Symbol("tshirt-crew")},
            {"TROUSERS", kTeal, Symbol(trousers)},      {"HATS", kPurple, Symbol(hat)},
            {"GLASSES", kOrange, Symbol("sunglasses")}, {"SHOES", kSky, Symbol(boot)},
            {"FRUIT", kGreen, Symbol("food-apple")},    {"CLOSE", kRed, Symbol("close")}};
}

/// The face of the sloping console, at the button of that index.
Mat4 OnConsole(float index) {
    // The mean of the indices 0 to 7, so it has to change with the number of faces. Index 0 lies
    // at x = -3.5 * 0.44 = -1.54 and index 7 at 1.54. The index is a float so that the middle
    // itself can be asked for.
    constexpr float kMiddle = 3.5f;
    // Turned first and moved after, so that a Move multiplied on from the right runs along the
    // sloping face, or out of it.
    return Move({(index - kMiddle) * kButtonSpacing, kCounterHeight + 0.16f, kCounterZ - 0.06f}) * TurnX(42);
}

Mesh PushButton(const ButtonFace& face) {
    Assembly button;
    // TurnX(-90) points a puck's axis to -Z, out of the console. The coloured cap is 0.05 high,
    // and the symbol lies 2 mm before it so as not to sink in.
    button.Add(Puck(0.118f, 0.118f, 0.02f, 0.008f, 18), kWhite, kSatin, TurnX(-90));
    button.Add(Puck(0.102f, 0.098f, 0.05f, 0.016f, 18), face.color, kGlossy, TurnX(-90));
    button.Add(face.symbol, kWhite, kGlowing, Move({0, 0, -0.052f}));
    return button.mesh;
}

// Holds the board and the captions, which become part of the stall. The buttons are nodes of their
// own, added by Booth, so a caption stays in place when its button moves.
Assembly Console() {
    Assembly console;
    // Set back by half its depth, 0.07, so that its front lies just where OnConsole puts the
    // buttons and captions.
    console.Add(Box({kHalfWidth - 0.1f, 0.185f, 0.07f}, 0.03f), kNavy, kSatin,
                OnConsole(3.5f) * Move({0, -0.025f, 0.07f}));
    const std::vector<ButtonFace> faces = ButtonFaces();
    float size = kCaptionSize;
    // At an em of 1 a caption's width is also the number of ems it takes, so the room divided by
    // it is the largest em that fits. One 5 ems wide would bring the size down to 0.4 / 5 = 0.08.
    // The smallest result serves all, so the captions match.
    for (const ButtonFace& face : faces) size = std::min(size, kCaptionRoom / TextWidth(face.caption, 1));
    float index = 0;
    for (const ButtonFace& face : faces)
        console.Add(Text(face.caption, size), kWhite, kGlowing, OnConsole(index++) * Move({0, -0.16f, -0.003f}));
    return console;
}

Assembly Awning() {
    constexpr int kStripes = 11;
    constexpr float kHalfStripe = (kHalfWidth + 0.15f) / kStripes;
    constexpr float kFront = -0.72f;
    Assembly awning;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        // Centres of stripes that touch: the first is at -10 half stripes, the sixth at 0, the
        // last at +10. An odd number of stripes gives both ends the same colour.
        const float x = (2 * stripe + 1 - kStripes) * kHalfStripe;
        const Color color = stripe % 2 == 0 ? kCoral : kWhite;
        awning.Add(Box({kHalfStripe, 0.02f, 0.74f}, 0.01f), color, {0, 0.35f},
                   Move({x, kEavesHeight + 0.25f, -0.02f}) * TurnX(-19));
        // A scallop at the front edge of each stripe. The disc is stood up before it is scaled, so
        // the 0.7 flattens its height and not its thickness.
        awning.Add(Puck(kHalfStripe, kHalfStripe, 0.03f, 0.01f), color, {0, 0.35f},
                   Move({x, kEavesHeight - 0.01f, kFront}) * Scale({1, 0.7f, 1}) * TurnX(-90));
    }
    return awning;
}

Assembly Bunting() {
    constexpr int kFlags = 14;
    constexpr Color kColors[] = {kYellow, kCoral, kTeal, kWhite};
    // The middle point only pulls at the curve: the line hangs down to (2.86 + 2.5) / 2 = 2.68,
    // not to 2.5.
    const auto line = [](float t) {
        return Bezier<Vec3>({-kHalfWidth, 2.86f, 0}, {0, 2.5f, 0}, {kHalfWidth, 2.86f, 0}, t) +
               kForward * (kWallZ - 0.08f);
    };
    Assembly bunting;
    bunting.Add(Tube(line, 0.008f, kFlags), kWhite, kGlowing);
    for (int flag = 0; flag < kFlags; ++flag) {
        // The middle of each flag's share of the line, so that no flag hangs at the very ends.
        const float t = (flag + 0.5f) / kFlags;
        // The turn follows the line's slope. At its ends the line changes by 0.36 over 1.9, about
        // 11 degrees, which is 22 * 0.5; in the middle it is level.
        bunting.Add(Fill({{{-0.1f, 0}, {0, -0.19f}, {0.1f, 0}}}), kColors[flag % std::ssize(kColors)], {0, 0.8f},
                    Move(line(t)) * TurnZ(22 * (t - 0.5f)));
    }
    return bunting;
}

Assembly Signboard() {
    constexpr int kBulbs = 13;
    constexpr Vec3 kMiddle{0, kEavesHeight + 0.52f, -0.5f};
    Assembly sign;
    // The yellow board lies behind the navy one and stands out round it as a frame. The lettering
    // is 5 mm before the navy front.
    sign.Block(kMiddle + kForward * 0.03f, {1.42f, 0.34f, 0.05f}, 0.05f, kYellow, {}, {0.4f, 0.3f});
    sign.Block(kMiddle, {1.3f, 0.23f, 0.04f}, 0.04f, kNavy);
    sign.Label(kMiddle - kForward * 0.045f, Icon("shopping") + " DUTY FREE", 0.34f, kWhite);
    // Bulb 6 is the middle one of 13, so the 6 below goes with kBulbs. The rows run 0.285 from the
    // middle, halfway between the navy board's edge at 0.23 and the yellow one's at 0.34.
    for (int bulb = 0; bulb < kBulbs; ++bulb)
        for (const float side : kSides)
            sign.Add(Ball(kMiddle + Vec3(0.215f * (bulb - 6), 0.285f * side, -0.025f), 0.03f, 6), kWhite, kGlowing);
    return sign;
}

// Gathers what is to be one mesh, and also the obstacles, which Booth turns into nodes. An
// obstacle need not match what is seen.
Assembly Stall() {
    constexpr Vec3 kHalfWall{kHalfWidth, 1.6f, 0.06f};
    Assembly stall;
    stall.Add(Counter({kHalfWidth, 0.32f}), Move({0, 0, kCounterZ}));
    stall.Label({0, 0.58f, kCounterZ - 0.245f}, "Nothing you need. Everything you want.", 0.15f, kWhite);
    stall.Block({0, kHalfWall.y, kWallZ}, kHalfWall, 0.04f, Rgb(0x7B5FD0), {}, {0, 0.35f});
    stall.Obstruct({0, kHalfWall.y, kWallZ}, kHalfWall);
    for (const float side : kSides) {
        const float x = (kHalfWidth - 0.04f) * side;
        stall.Block({x, 0.52f, 0.25f}, {0.05f, 0.52f, 0.38f}, 0.03f, kTeal);
        // Higher than the panel it goes with, 2.6 m against 1.04, so that the open side above the
        // panel is blocked as well.
        stall.Obstruct({x, 1.3f, 0.25f}, {0.05f, 1.3f, 0.38f});
        stall.Add(Rod({x, kCounterHeight, kCounterZ - 0.2f}, {x, kEavesHeight + 0.05f, kCounterZ - 0.2f}, 0.035f),
                  kYellow, kGlossy);
    }
    for (const Assembly& part : {Console(), Awning(), Bunting(), Signboard()}) stall.Add(part);
    stall.Ground({}, {kHalfWidth + 0.6f, 1.3f});
    return stall;
}

Assembly Present(Vec3 halfSize, Color paper, Color ribbon) {
    constexpr float kHalfRibbon = 0.025f;
    Assembly present;
    // Lifted by half its height, so that the present stands on its origin and can be set down on
    // any surface.
    present.Block(kUp * halfSize, halfSize, 0.015f, paper, {}, {0.3f, 0.2f});
    // 4 mm larger than the paper in height and depth, so that the ribbon shows on the faces
    // instead of lying in them.
    present.Block(kUp * halfSize, {kHalfRibbon, halfSize.y + 0.004f, halfSize.z + 0.004f}, 0.006f, ribbon);
    for (const float side : kSides)
        present.Add(Torus(0.036f, 0.013f, 10), ribbon, kSatin,
                    Move({0.04f * side, 2 * halfSize.y + 0.03f, 0}) * TurnX(90));
    return present;
}

/// What stands in the closed shop.
Assembly Table() {
    constexpr float kTop = 1.42f;
    Assembly table;
    // Reaches from the floor up to kTop, where the presents stand. It fills much the same place as
    // the Stand's shelf, which is why Booth makes the two separate nodes.
    table.Block({0, kTop / 2, kShelfZ + 0.05f}, {1.7f, kTop / 2, 0.26f}, 0.04f, kCream, {}, {0, 0.2f});
    for (const float side : kSides) {
        const bool left = side < 0;
        table.Add(Present({0.2f, 0.17f, 0.15f}, left ? kTeal : kYellow, left ? kYellow : kCoral),
                  At({1.4f * side, kTop, kShelfZ}, 14 * side));
        table.Add(Present(Vec3(0.11f), left ? kCoral : kGreen, kWhite),
                  At({1.0f * side, kTop, kShelfZ - 0.05f}, -20 * side));
    }
    table.Block({0, 1.92f, kShelfZ + 0.2f}, {0.8f, 0.36f, 0.025f}, 0.024f, kWhite, {}, {0, 0.6f});
    // The board's front is at kShelfZ + 0.175, so both lines of text float 5 mm before it.
    table.Label({0, 2.05f, kShelfZ + 0.17f}, "Go on,", 0.22f, kCoral);
    table.Label({0, 1.79f, kShelfZ + 0.17f}, "push a button!", 0.19f, kNavy);
    return table;
}

Vec3 SlotPlace(int slot) {
    // Centred on x = 0: the slots lie at -1.08, -0.54, 0, 0.54 and 1.08. Dividing by 2.0f keeps
    // the half that an even number of slots would need.
    return {(slot - (kSlots - 1) / 2.0f) * kSlotSpacing, kShelfHeight, kShelfZ};
}

/// A shelf with a lit niche for each item.
Assembly Stand() {
    Assembly stand;
    // The top is 0.03 below kShelfHeight. The pucks fill that gap, so an item placed at SlotPlace
    // stands right on its puck.
    stand.Block({0, kShelfHeight - 0.13f, kShelfZ + 0.06f}, {1.75f, 0.1f, 0.3f}, 0.03f, kWood, {}, {0.2f, 0.25f});
    for (int slot = 0; slot < kSlots; ++slot) {
        const Vec3 place = SlotPlace(slot);
        stand.Add(Puck(0.19f, 0.18f, 0.03f, 0.01f), kWhite, {0.4f, 0.3f}, Move(place - kUp * 0.03f));
        // The niche is flat: a yellow patch 6 mm before the wall, and a pale one 4 mm before that,
        // smaller by 2 cm on each side, which leaves a yellow rim.
        stand.Patch({place.x, place.y + 0.38f, kWallZ - 0.066f}, {0.255f, 0.44f}, 0.12f, kYellow);
        stand.Patch({place.x, place.y + 0.38f, kWallZ - 0.07f}, {0.235f, 0.42f}, 0.105f, Rgb(0xC9E9FA));
    }
    return stand;
}

/// Shaded, and then thinned by as little as a player leaning on the counter could miss.
Mesh Shaded(Mesh mesh) {
    constexpr float kReach = 0.15f;
    constexpr float kTolerance = 0.001f;  // metres
    // Before the thinning, while the mesh still has all its vertices to take the shade.
    BakeSelfOcclusion(mesh, kReach, 0.45f);
    return Thinned(mesh, [](Vec3 /*at*/) { return kTolerance; });
}

// Takes only the shift and the turn out of `placement`, which must therefore hold no scale. A size
// belongs in the node's own scale, as with the obstacles.
NodeId AddPlaced(Model& model, Node node, const Mat4& placement) {
    node.position = placement[3];
    node.rotation = glm::quat_cast(Mat3(placement));
    return model.Add(std::move(node));
}

/// A coat hanger on an arm out of the stand's wall. The hook bends round the arm, so that whatever hangs from the
/// bar, which lies along X, hangs from the arm.
Assembly HangerOnItsArm() {
    constexpr float kBar = -0.06f;  ///< below the garment's top, so that the collar hides the bar
    constexpr float kArm = 0.12f;
    constexpr float kHook = 0.013f;  ///< radius of the hook's bend, round the arm
    // From a slot at kShelfZ to the pale patch of the niche: 0.62 - 0.07 - 0.2 = 0.35. It follows
    // the wall and the shelf, but its 0.07 must be kept like that in Stand.
    const float wall = kWallZ - 0.07f - kShelfZ;
    Assembly hanger;
    const auto bar = [](float t) {
        return Bezier<Vec3>({-0.13f, kBar - 0.01f, 0}, {0, kBar + 0.05f, 0}, {0.13f, kBar - 0.01f, 0}, t);
    };
    hanger.Add(Tube(bar, 0.011f, 12, 8), kWood, kSatin);
    // Round off the ends of the bar, at the same radius as its tube.
    for (const float side : kSides) hanger.Add(Ball(bar(side < 0 ? 0 : 1), 0.011f, 8), kWood, kSatin);
    const Vec3 arm{kHook, kArm, 0};  ///< a little off the middle, so that the neck rises from the middle
    // Starts inside the bar, whose middle is at -0.04, and ends where the hook begins, straight
    // above the origin.
    hanger.Add(Rod({0, kBar + 0.03f, 0}, arm - Vec3(kHook, 0, 0), 0.004f, 6), kSteel, kGlossy);
    const auto hook = [&](float t) {
        // Starts at 180 degrees, on the neck, goes over the top of the arm and ends at -54 degrees
        // on the far side. With a wire of 4 mm radius, a bend of 13 mm leaves 9 mm inside, just
        // clear of the arm's 8.
        const float angle = glm::pi<float>() * (1 - 1.3f * t);
        return arm + kHook * Vec3(std::cos(angle), std::sin(angle), 0);
    };
    hanger.Add(Tube(hook, 0.004f, 10, 6), kSteel, kGlossy);
    hanger.Add(Rod(arm - kForward * 0.05f, arm + kForward * wall, 0.008f, 8), kSteel, kGlossy);
    hanger.Add(Ball(arm - kForward * 0.05f, 0.013f, 8), kSteel, kGlossy);
    return hanger;
}

/// A turned white stand with a yellow lip, so that a small thing on show sits up in the middle of its niche.
Assembly PlinthOnTheShelf() {
    Assembly plinth;
    // Leaves room for the yellow lip, 0.024 thick, so that the whole is kPlinthHeight tall.
    const float top = kPlinthHeight - 0.024f;
    // Points are radius and height. The profile begins and ends on the axis, so the shape is
    // closed.
    plinth.Add(Lathe({{0, 0},
                      {0.085f, 0},
                      {0.085f, 0},
                      {0.088f, 0.012f},
                      {0.062f, 0.04f},
                      {0.052f, top - 0.05f},
                      {0.08f, top - 0.012f},
                      {0.135f, top},
                      {0.135f, top},
                      {0, top}},
                     24),
               kWhite, {0.4f, 0.3f});
    plinth.Add(Puck(0.15f, 0.15f, 0.024f, 0.009f, 24), kYellow, kSatin, Move(kUp * top));
    return plinth;
}

}  // namespace

Model Plinth() {
    Model model;
    model.Add("Plinth", Shaded(PlinthOnTheShelf().mesh));
    return model;
}

Model Hanger() {
    Model model;
    model.Add("Hanger", HangerOnItsArm().mesh);
    return model;
}

Model Booth() {
    // Kept whole, for its mesh, its veil and its obstacles are each used below.
    const Assembly stall = Stall();
    Model model;
    model.Add({.name = "Stall", .parts = {{Shaded(stall.mesh), {}}, {stall.veil, VeilMaterial()}}});
    model.Add("Table", Shaded(Table().mesh));
    const NodeId stand = model.Add("Stand", Shaded(Stand().mesh));
    // The markers all have the same name, so only their order under the stand, or their place,
    // tells the slots apart.
    for (int slot = 0; slot < kSlots; ++slot) model.AddMarker("Slot", SlotPlace(slot), {}, stand);

    const NodeId buttons = model.AddMarker("Buttons");
    const std::vector<ButtonFace> faces = ButtonFaces();
    for (std::size_t index = 0; index < faces.size(); ++index) {
        // Of eight faces, indices 0 to 6 become "Rack 1" to "Rack 7", and the last becomes "Close
        // Shop".
        const std::string name = index + 1 < faces.size() ? fmt::format("Rack {}", index + 1) : "Close Shop";
        // The slope goes into the node and not into the mesh, so a button's own Z axis runs
        // straight into the console.
        AddPlaced(model, {.name = name, .parent = buttons, .parts = {{PushButton(faces[index]), {}}}},
                  OnConsole(static_cast<float>(index)) * Move({0, 0.02f, 0}));
    }
    const NodeId obstacles = model.AddMarker("Obstacles");
    // A unit box measures 1 across, hence twice the half size. The solid's placement gives the
    // shift and turn.
    for (const Solid& solid : stall.obstacles)
        AddPlaced(model, {.name = "Obstacle", .parent = obstacles, .scale = solid.halfSize * 2.0f}, solid.placement);
    return model;
}

Model Till() {
    constexpr int kKeyRows = 3;
    constexpr int kKeyColumns = 4;
    // The frame of the sloping key panel: -Z points out of it, and rows and columns run along it.
    const Mat4 keyboard = Move({0, 0.135f, -0.04f}) * TurnX(55);
    Assembly till;
    till.Block({0, 0.04f, 0}, {0.2f, 0.04f, 0.17f}, 0.02f, kNavy, {}, kSatin);
    // A drawer that stands 5.5 cm out of the base, with three green notes rising 5 mm above its
    // top.
    till.Block({0, 0.04f, -0.18f}, {0.16f, 0.022f, 0.045f}, 0.008f, kSteel, {}, kSatin);
    for (const float x : {-0.1f, 0.0f, 0.1f}) till.Block({x, 0.063f, -0.185f}, {0.04f, 0.004f, 0.032f}, 0.003f, kGreen);
    till.Block({0, 0.15f, 0.08f}, {0.18f, 0.09f, 0.08f}, 0.03f, kCoral, {}, kGlossy);
    till.Add(Box({0.18f, 0.115f, 0.035f}, 0.025f, 2), kCoral, kGlossy, keyboard * Move({0, 0, 0.02f}));
    for (int row = 0; row < kKeyRows; ++row) {
        for (int column = 0; column < kKeyColumns; ++column) {
            // Columns are centred on 1.5 and rows on 1. The panel's front is at -0.015, so a key
            // starts 2 mm inside it and leaves no gap. The last column is yellow.
            till.Add(Puck(0.024f, 0.022f, 0.018f, 0.006f, 8), column + 1 < kKeyColumns ? kCream : kYellow, kSatin,
                     keyboard * Move({0.075f * (column - 1.5f), 0.06f * (row - 1), -0.013f}) * TurnX(-90));
        }
    }
    till.Block({0, 0.3f, 0.09f}, {0.17f, 0.065f, 0.035f}, 0.025f, kGold, {}, kGlossy);
    // The gold housing's front is at 0.055, the dark screen at 0.053 and the text at 0.05, each
    // just before the last.
    till.Patch({0, 0.3f, 0.053f}, {0.145f, 0.045f}, 0.02f, kMidnight);
    till.Label({0, 0.3f, 0.05f}, "$ SELL $", 0.07f, Rgb(0x7CF59A));
    till.Add(Capsule({0.19f, 0.14f, 0.07f}, {0.22f, 0.24f, 0.02f}, 0.008f, 6), kSteel, kGlossy);
    till.Add(Ball({0.22f, 0.245f, 0.018f}, 0.022f), kRed, kGlossy);
    Model model;
    model.Add("Till", Shaded(till.mesh));
    return model;
}

}  // namespace art
