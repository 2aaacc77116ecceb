/*
 * Builds the cabin's furniture from boxes, capsules, flat quads and text, measured in metres. A
 * function starts an empty Assembly, adds parts in the piece's own frame and returns it, so the
 * calls share nothing but constants. Flat details are lifted a few millimetres off what they lie
 * on, often by kLayer, because surfaces in one plane would flicker. The boxes given to Obstruct
 * are written out separately from the visible parts, so a change of size has to be made in both.
 */
#include "art/airliner/fittings.h"

#include <array>

namespace art {
namespace {

constexpr Finish kCloth{0.1f, 0.3f};
constexpr Finish kPlastic{0.35f, 0.35f};
constexpr float kLayer = 0.005f;  // metres between coats of paint

/// A soft block with few triangles, which shades what is near it.
void Pad(Assembly& assembly, const Mat4& placement, Vec3 halfSize, float bevel, Color color, Finish finish = kCloth) {
    assembly.Add(Box(halfSize, bevel), color, finish, placement);
    // Takes the same placement, size and bevel as the block above, so the shading cannot drift
    // from what is drawn.
    assembly.shading.push_back({placement, halfSize, bevel});
}

}  // namespace

Assembly CabinSeat(Color cloth) {
    // The turn applies before the move, so the backrest tilts about its foot at (0, 0.42, -0.55)
    // and its top goes towards -Z. Parts placed with `back *` lean along with it.
    const Mat4 back = Move({0, 0.42f, -0.55f}) * TurnX(-7);
    Assembly seat;
    seat.Block({0, 0.365f, -0.35f}, {0.33f, 0.085f, 0.25f}, 0.075f, cloth, {}, kCloth);
    seat.Add(Box({0.33f, 0.44f, 0.075f}, 0.072f, 2), cloth, kCloth, back * Move({0, 0.4f, 0}));
    // In the backrest's frame the cushion's face is at Z = 0.075, while these reach 0.06 + 0.035 =
    // 0.095 and so stand 2 cm proud of it.
    for (const float y : {0.24f, 0.54f})
        seat.Add(Box({0.22f, 0.14f, 0.035f}, 0.034f), Lerp(cloth, kWhite, 0.22f), kCloth, back * Move({0, y, 0.06f}));
    Pad(seat, back * Move({0, 0.33f, -0.07f}), {0.36f, 0.5f, 0.05f}, 0.045f, kWhite, kPlastic);
    Pad(seat, back * Move({0, 0.86f, -0.02f}), {0.25f, 0.14f, 0.075f}, 0.07f, Lerp(cloth, kWhite, 0.45f));
    Pad(seat, Move({0, 0.14f, -0.4f}), {0.24f, 0.15f, 0.17f}, 0.03f, kNavy);
    for (const float side : kSides) {
        Pad(seat, Move({side * 0.385f, 0.42f, -0.42f}), {0.04f, 0.17f, 0.22f}, 0.038f, kWhite, kPlastic);
        seat.Add(Capsule({side * 0.385f, 0.6f, -0.58f}, {side * 0.385f, 0.6f, -0.22f}, 0.045f, 6), kNavy, kCloth);
        // The seat cushion's top is at 0.365 + 0.085 = 0.45. The belts lie 4 mm over that and the
        // buckle 4 mm over the belts, so neither sinks into what is beneath.
        seat.Add(Quad({0.13f, 0.025f}), kNavy, kCloth, At({side * 0.14f, 0.454f, -0.36f}, side * 12) * TurnX(90));
    }
    seat.Add(Quad({0.04f, 0.034f}), kYellow, kPlastic, Move({0, 0.458f, -0.335f}) * TurnX(90));

    Assembly pocket;  // a folded table, and the safety card under it
    pocket.Patch({0, 0.56f, 0}, {0.26f, 0.17f}, 0.05f, kSteel, 0.5f);
    pocket.Add(Quad({0.08f, 0.1f}), kYellow, kPlastic, Move({0.06f, 0.24f, 0}) * TurnZ(-9));
    // One layer nearer to -Z than the card. The card spans 0.14 to 0.34 in height and this cloth
    // ends at 0.22, so it hides the card's foot and lets the rest stick out.
    pocket.Patch({0, 0.1f, -kLayer}, {0.26f, 0.12f}, 0.04f, cloth, 0.4f);
    // The white shell's rear face is at -0.07 - 0.05 = -0.12 in the backrest's frame, and the
    // group starts one layer behind it.
    seat.Add(pocket, back * Move({0, 0, -0.12f - kLayer}));

    seat.Ground({0, 0.003f, -0.38f}, {0.62f, 0.56f}, 0.45f);

    // Smaller than it looks, so that a sitter's limbs start clear of it when they go limp.
    seat.Obstruct({0, 0.16f, -0.42f}, {0.33f, 0.16f, 0.24f});
    // Unlike the backrest it stands for, this box is upright, from the floor to 1.2 m.
    seat.Obstruct({0, 0.6f, -0.68f}, {0.33f, 0.6f, 0.06f});
    return seat;
}

Assembly OverheadBin(float length) {
    constexpr Vec2 kFoot{2.2f, 2.06f};
    constexpr Vec2 kBulge{1.2f, 2};
    constexpr Vec2 kHead{1.4f, 2.82f};
    constexpr int kSteps = 6;
    Contour section{{1.98f, 2.48f}};
    // Seven points down the curve follow the corner by the wall, in order round the outline. The
    // factor 1.0f keeps the division from being an integer one, which would give 0 until the last
    // step.
    for (int step = 0; step <= kSteps; ++step) section.push_back(Bezier(kHead, kBulge, kFoot, 1.0f * step / kSteps));

    Assembly bin;
    const auto lighterAbove = [](Vec3 at) { return Lerp(Rgb(0xB4C8F5), engine::kWhite, SmoothStep(2, 2.45f, at.y)); };
    bin.mesh = Extrude({section}, length / 2 - 0.014f, 0.03f).Paint(lighterAbove, {0.4f, 0.75f});
    // Has to follow Paint, which colours the whole mesh. A normal that points mostly along Z picks
    // out the end faces.
    bin.mesh.Edit([](Vertex& vertex) {  // darker ends draw the joint between two bins
        if (std::abs(vertex.normal.z) > 0.5f) vertex.color = ToLinear(Rgb(0x8CA3E0));
    });
    // Read from the same curve as the section, so the latch stays on the surface when the three
    // points change. The lamps do the same at 0.8, near the foot, and are turned to shine
    // downwards.
    const Vec2 latch = Bezier(kHead, kBulge, kFoot, 0.36f);
    bin.Add(Capsule({latch, -0.11f}, {latch, 0.11f}, 0.03f, 6), kCoral, kPlastic);
    for (const float side : kSides) {
        const Mat4 lamp = Move({Bezier(kHead, kBulge, kFoot, 0.8f) - Vec2(0, 0.012f), side * 0.1f}) * TurnX(-90);
        bin.Add(Fill({Star(5, 0.05f, 0.05f)}), side > 0 ? kYellow : kTeal, kGlowing, lamp);
    }
    bin.Shade({1.85f, 2.4f, 0}, {0.42f, 0.32f, length / 2}, 0.25f);
    return bin;
}

Assembly Cupboard(Vec2 halfSize, Color color) {
    constexpr float kBody = kWorktopHeight - 0.06f;
    // Aims at drawers about 0.48 m wide and then stretches them to fit. A half width of 0.75 gives
    // 3.125, so 3 columns, each with a half width of 0.7 / 3 = 0.233.
    const int columns = static_cast<int>(std::round(halfSize.x / 0.24f));
    const float halfDrawer = (halfSize.x - 0.05f) / columns;
    Assembly cupboard;
    cupboard.Block({0, kBody / 2, 0}, {halfSize.x - 0.02f, kBody / 2, halfSize.y - 0.02f}, 0.04f, color, {}, kPlastic);
    // The slab spans 0.88 to 0.95, so its top is exactly kWorktopHeight, and it overlaps the body,
    // which ends at 0.89, leaving no gap.
    Pad(cupboard, Move({0, kWorktopHeight - 0.035f, 0}), {halfSize.x, 0.035f, halfSize.y}, 0.03f, kWood, kPlastic);
    for (int column = 0; column < columns; ++column) {
        for (const float y : {0.27f, 0.65f}) {
            // Centres the row on X = 0: three columns get the factors -2, 0 and 2. The body's face
            // is 0.02 inside halfSize.y, and the drawers lie one layer in front of it.
            const Vec3 front{(2 * column + 1 - columns) * halfDrawer, y, 0.02f - halfSize.y - kLayer};
            cupboard.Patch(front, {halfDrawer - 0.02f, 0.17f}, 0.04f, Lerp(color, kWhite, 0.3f), 0.5f);
            cupboard.Patch(front + Vec3(0, 0.09f, -kLayer), {0.07f, 0.016f}, 0.016f, kWhite);
        }
    }
    cupboard.Obstruct({0, kWorktopHeight / 2, 0}, {halfSize.x, kWorktopHeight / 2, halfSize.y});
    return cupboard;
}

Assembly CoffeeMachine() {
    Assembly machine;
    Pad(machine, Move({0, 0.25f, 0}), {0.2f, 0.25f, 0.11f}, 0.05f, kCoral, kPlastic);
    machine.Patch({0, 0.15f, -0.115f}, {0.13f, 0.11f}, 0.03f, kMidnight);
    machine.Add(Puck(0.04f, 0.055f, 0.1f, 0.008f, 8), kWhite, kPlastic, Move({0, 0.04f, -0.13f}));
    machine.Label({0, 0.37f, -0.115f}, "TEA?", 0.1f, kCream);
    return machine;
}

Assembly DrinksTrolley() {
    constexpr Vec3 kHalf{0.24f, 0.42f, 0.4f};
    constexpr std::array kCans{kGreen, kYellow, kPurple};
    Assembly trolley;
    // Hung from its top: the body spans 0.14 to 0.98, and the wheels below fill the remaining 0.14
    // down to the floor.
    trolley.Block({0, kTrolleyHeight - kHalf.y, 0}, kHalf, 0.045f, Rgb(0xDCE6FA), {}, {0.35f, 0.55f});
    trolley.Patch({0, 0.56f, -kHalf.z - kLayer}, {0.18f, 0.33f}, 0.04f, kCoral, 0.6f);
    trolley.Label({0, 0.62f, -kHalf.z - 2 * kLayer}, Icon("coffee"), 0.24f, kCream);
    trolley.Add(Capsule({-0.18f, 0.93f, -0.45f}, {0.18f, 0.93f, -0.45f}, 0.02f, 6), kNavy);
    for (const float side : kSides) {
        // The turn comes last, so moving towards -Z by the trolley's half width puts the plate on
        // its left or right side, facing outwards.
        trolley.Add(Plate({0.33f, 0.09f}, 0.04f), kCoral, kPlastic,
                    TurnY(90 * side) * Move({0, 0.75f, -kHalf.x - kLayer}));
        for (const float z : {-0.3f, 0.3f})
            trolley.Add(Ball({side * 0.18f, 0.07f, z}, {0.035f, 0.07f, 0.07f}, 6), kNavy);
    }
    for (int can = 0; can < 3; ++can) {
        trolley.Add(Puck(0.04f, 0.04f, 0.13f, 0.01f, 8), kCans[can], kPlastic,
                    Move({(can - 1) * 0.11f, kTrolleyHeight, 0.31f}));
    }
    trolley.Obstruct({0, kTrolleyHeight / 2, 0}, {kHalf.x, kTrolleyHeight / 2, kHalf.z});
    return trolley;
}

Assembly CockpitDoor() {
    Assembly door;
    door.Add(Box({0.56f, 1.12f, 0.04f}, 0.035f), kWhite, kPlastic, Move({0, 1.05f, 0}));
    door.Add(Box({0.48f, 1.05f, 0.04f}, 0.03f), kBlue, kPlastic, Move({0, 1.04f, -0.03f}));
    door.Add(Torus(0.19f, 0.03f, 16, 4), kWhite, kPlastic, Move({0, 1.68f, -0.07f}) * TurnX(90));
    // A corner radius equal to the half size makes this a disc. Its edge runs under the middle of
    // the ring, which hides it, and the icon lies one more layer out.
    door.Patch({0, 1.68f, -0.075f}, Vec2(0.19f), 0.19f, kMidnight);
    door.Label({0, 1.68f, -0.08f}, Icon("sleep"), 0.24f, kYellow);
    door.Add(Ball({0.36f, 1, -0.1f}, 0.045f, 8), kYellow, kPlastic);
    door.Add(Placard("PILOT NAPPING", 0.085f, kNavy, kYellow), Move({0, 1.27f, -0.08f}) * TurnZ(-5));
    return door;
}

Assembly Placard(std::string_view text, float size, Color ink, Color plate) {
    Assembly placard;
    // The margins grow with the letters: at size 0.085 there is 0.051 beyond the text at each end,
    // and the half height is 0.064.
    placard.Patch({}, {TextWidth(text, size) / 2 + size * 0.6f, size * 0.75f}, size * 0.35f, plate);
    placard.Label({0, 0, -kLayer}, text, size, ink);
    return placard;
}

}  // namespace art
