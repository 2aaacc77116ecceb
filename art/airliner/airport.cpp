// The two places where the airliner stands on the ground. Both are modelled on Y = 0 and then lowered.
#include "art/airliner/airliner.h"
#include "art/airliner/fittings.h"
#include "art/airliner/landscape.h"
#include "art/airliner/vehicles.h"
#include "art/furniture/furniture.h"
#include "art/furniture/outdoors.h"
#include "art/furniture/signs.h"
#include "art/kit/thinning.h"

namespace art {
namespace {

constexpr Finish kSunlit{0.3f, 0.35f};
constexpr Color kTarmac = Rgb(0xA9B5D2);
constexpr Color kLinePaint = Rgb(0xFFE07A);
constexpr float kCoat = 0.012f;       // metres between layers on the ground
constexpr int kCoats = 3;             // the last of which lies at ground level
constexpr float kStairsFoot = -4.6f;  // Z

/// A rectangle on the ground, (X, Z), in the given layer of paint.
void Pave(Assembly& ground, Vec2 center, Vec2 halfSize, Color color, int layer, float cornerRadius = 0) {
    // TurnX(90) lays the shape face up, with its Y along Z. Pieces that overlap in different
    // colours need different layers, or they would lie in one plane and flicker.
    ground.Add(cornerRadius > 0 ? Plate(halfSize, cornerRadius) : Quad(halfSize), color, kGlowing,
               Move({center.x, layer * kCoat, center.y}) * TurnX(90));
}

Assembly Stairs() {
    constexpr int kSteps = 10;
    constexpr float kHalfWidth = 1.1f;
    const Vec3 foot{0, 0, kStairsFoot};
    const Vec3 head{0, -kGroundLevel, kSill};
    // Ten steps climb 1.8 m over 4.45 m, so each rises 0.18 m and runs 0.445 m. Head and foot also
    // shape the "Stairs" marker in Airport(), which has to keep the same slope.
    const Vec3 step = (head - foot) / static_cast<float>(kSteps);
    Assembly stairs;
    for (int k = 0; k < kSteps; ++k) {
        const Vec3 tread = foot + step * (k + 0.5f);
        // The box is lowered by its own half height, so its top lies at the tread's height. The
        // extra 0.02 m lets neighbouring steps overlap instead of leaving slits.
        stairs.Add(Box({kHalfWidth, 0.12f, step.z / 2 + 0.02f}, 0.03f), kWhite, kSunlit, Move(tread - kUp * 0.12f));
        // The runner's top ends up 1 cm above the white step and its front edge slightly ahead of
        // it, so that neither face coincides with the step's.
        stairs.Add(Box({0.75f, 0.11f, step.z / 2 + 0.02f}, 0.03f), kCoral, kSunlit,
                   Move(tread + Vec3(0, -0.1f, -0.012f)));
    }
    Assembly side;
    // Drawn as (Z, Y): the turn by -90 degrees below lays the contour's X along Z.
    const Contour cheek{{foot.z - 0.15f, 0}, {-1.5f, 0}, {-1.5f, 1.35f}, {foot.z - 0.15f, 0.12f}};
    side.Add(Extrude({cheek}, 0.06f, 0.025f), kTeal, kSunlit, At({kHalfWidth, 0, 0}, -90));
    // A point over the line from foot to head, with `t` as the share of the climb. The handrail
    // and its posts both use it, so they meet at any slope.
    const auto rail = [&](float t, float height) { return Lerp(foot, head, t) + Vec3(kHalfWidth, height, 0); };
    side.Add(Capsule(rail(0, 0.9f), rail(0.72f, 0.9f), 0.045f, 8), kYellow, kSunlit);
    for (const float t : {0.0f, 0.24f, 0.48f, 0.7f})
        side.Add(Rod(rail(t, 0), rail(t, 0.9f), 0.03f, 6), kWhite, kSunlit);
    side.Add(Rod({0.8f, 0, -0.6f}, {0.8f, 1.5f, -0.6f}, 0.07f), kSteel, kSunlit);
    for (const float z : {-3.7f, -1.9f}) side.Add(Ball({kHalfWidth + 0.1f, 0.2f, z}, {0.09f, 0.2f, 0.2f}), kNavy);
    stairs.mesh.Add(Paired(side.mesh));
    stairs.Ground({0, 0.05f, -2.4f}, {2.2f, 3.2f}, 0.35f);
    return stairs;
}

/// 48 m long, facing -Z.
Assembly Terminal() {
    constexpr int kPanes = 14;
    constexpr float kHalfLength = 24;
    // The panes share the front less 1.5 m at each end: 45 m over 14 panes is about 3.2 m each.
    constexpr float kPane = 2 * (kHalfLength - 1.5f) / kPanes;
    Assembly terminal;
    terminal.Add(Box({kHalfLength, 4, 6}, 0.5f), kCream, kSunlit, Move({0, 3.6f, 6}));
    terminal.Add(Box({kHalfLength + 0.15f, 0.9f, 6.15f}, 0.3f), kTeal, kSunlit, Move({0, 0.2f, 6}));
    for (int pane = 0; pane < kPanes; ++pane) {
        // Centres the row on X = 0: the first pane is at -6.5 panes and the last at 6.5.
        const float x = (pane + 0.5f - kPanes / 2.0f) * kPane;
        for (const Vec2& storey : {Vec2(2.9f, 1.4f), Vec2(5.5f, 1)}) {
            Mesh glass = Plate({kPane / 2 - 0.14f, storey.y}, 0.25f).Transform(Move({x, storey.x, -0.04f}));
            // Painted after it has been moved, so `at.y` is the height on the building and one
            // gradient runs through both storeys.
            terminal.mesh.Add(glass.Paint([](Vec3 at) { return Lerp(kBlue, Rgb(0xA6E0FF), at.y / 7); }, kGlowing));
        }
    }
    for (const float x : {-16.4f, 0.0f, 16.4f}) {  // a roof of three waves
        const Mesh wave =
            Box({8.4f, 0.3f, 7.6f}, 0.28f, 1, 1.5f).Deform([](Vec3 at) { return at - kUp * Square(at.x) / 40.0f; });
        terminal.Add(wave, kCoral, kSunlit, Move({x, 9.3f, 5.6f}));
        Contour gable;
        // Follows the roof's curve 0.1 m below its middle, which hides the gable's top edge inside
        // the slab. Both must keep the same divisor of 40. Counting down lets the outline carry on
        // into the lower corners without crossing itself.
        for (int k = 4; k >= -4; --k) gable.emplace_back(k * 2, 9.2f - Square(k * 2.0f) / 40);
        gable.insert(gable.end(), {{-7.5f, 7}, {7.5f, 7}});
        terminal.Add(Extrude({gable}, 5.6f), kWhite, kSunlit, Move({x, 0, 6}));
    }
    terminal.Add(Box({9.6f, 1.25f, 0.2f}, 0.19f), kNavy, kSunlit, Move({0, 8.3f, -2.2f}));
    terminal.Label({0, 8.3f, -2.45f}, Icon("airplane-takeoff") + " TARNWICK AIRPORT", 1.6f, kWhite);
    terminal.Ground({0, 0.05f, 3}, {32, 9}, 0.4f);
    return terminal;
}

Assembly Hangar(Color color) {
    Contour arch;
    // k / 24 is a share of a full turn, so twelve steps make the upper half of an ellipse, 22 m
    // wide and 9 m high.
    for (int k = 0; k <= 12; ++k) arch.push_back(OnCircle(k / 24.0f) * Vec2(11, 9));
    Assembly hangar;
    hangar.Add(Extrude({arch}, 9, 0.3f), color, kSunlit);
    // The front is scaled about the ground's centre, so its foot stays on the ground. It lies 5 cm
    // ahead of the hangar's face, and the dark door another 5 cm ahead of that.
    hangar.Add(Fill({arch}), kCream, kSunlit, Move({0, 0, -9.05f}) * Scale(0.9f));
    hangar.Patch({0, 2.4f, -9.1f}, {6, 2.8f}, 0.6f, kNavy);
    return hangar;
}

Assembly Cone() {
    Assembly cone;
    cone.Add(Lathe({{0.26f, 0}, {0.26f, 0.05f}, {0.17f, 0.06f}, {0.04f, 0.6f}, {0, 0.62f}}, 10), kCoral, kSunlit);
    // The band runs along the cone's slope, about 7 mm outside it: at height 0.27 the cone's
    // radius is 0.119 and the band's 0.126.
    cone.Add(Lathe({{0.126f, 0.27f}, {0.095f, 0.4f}}, 10), kWhite, kSunlit);
    cone.Ground(kUp * 0.05f, Vec2(0.45f), 0.4f);
    return cone;
}

Assembly Windsock() {
    Assembly windsock;
    windsock.Add(Rod({}, kUp * 6.0f, 0.09f, 6), kWhite, kSunlit);
    for (int band = 0; band < 5; ++band) {
        // Each band starts with the radius at which the last one ended, so the sock narrows evenly
        // from 0.55 to 0.2 m over its 3 m. The turn makes it stream towards -Z, hanging 12 degrees
        // below level.
        windsock.Add(Lathe({{0.55f - band * 0.07f, band * 0.6f}, {0.48f - band * 0.07f, band * 0.6f + 0.6f}}, 10),
                     band % 2 == 0 ? kCoral : kWhite, kSunlit, Move(kUp * 5.6f) * TurnX(-102));
    }
    return windsock;
}

Assembly GateSign() {
    Assembly sign;
    sign.Add(WallSign("airplane", "Gate 13", "", kYellow), Move(kUp * 1.9f));
    sign.Add(
        Paired(
            Rod({0.75f, 0, 0}, {0.75f, 1.7f, 0}, 0.035f).Add(Puck(0.2f, 0.14f, 0.08f, 0.02f, 10), Move({0.75f, 0, 0}))),
        kNavy);
    sign.Add(Placard("seats not guaranteed", 0.15f, kNavy, kYellow), Move({0, 1.42f, -0.05f}));
    return sign;
}

/// White lines round a rectangle on the ground, where something is meant to park.
void Bay(Assembly& ground, Vec2 center, Vec2 halfSize) {
    constexpr float kLine = 0.1f;
    for (const float side : kSides) {
        // These two are longer by kLine at both ends, which fills the corners where they meet the
        // other pair.
        Pave(ground, center + Vec2(side * halfSize.x, 0), {kLine, halfSize.y + kLine}, kWhite, 1);
        Pave(ground, center + Vec2(0, side * halfSize.y), {halfSize.x, kLine}, kWhite, 1);
    }
}

/// Behind the queue: the stand's end, parking for what serves it, and the road that they come by.
void ServiceArea(Assembly& ground) {
    constexpr float kKerb = -20.5f;
    constexpr float kRoad = -35;
    for (int block = -16; block < 16; ++block)
        Pave(ground, {block + 0.5f, kKerb}, {0.5f, 0.2f}, block % 2 == 0 ? kCoral : kWhite, 1);
    // The half turn points the letters' tops at -Z, so they read upright for someone looking away
    // from the airliner.
    ground.Add(Text("STAND 13", 1.5f), kLinePaint, kGlowing, Move({0, kCoat, -23.5f}) * TurnY(180) * TurnX(90));
    // These two centres are the places where ServiceRoad() parks the bus and the baggage train;
    // move them together.
    Bay(ground, {-10.5f, -30.5f}, {4.8f, 1.8f});
    Bay(ground, {9.5f, -27}, {5.2f, 1.6f});
    Pave(ground, {4, kRoad}, {44, 3.4f}, Rgb(0x97A3C6), 1);
    for (int dash = -10; dash < 11; ++dash) Pave(ground, {dash * 4.0f, kRoad}, {1.1f, 0.1f}, kWhite, 2);
    for (const float side : kSides) Pave(ground, {4, kRoad + side * 3.2f}, {44, 0.08f}, kLinePaint, 2);
}

Assembly StandMarkings() {
    constexpr float kSlab = 8;
    Assembly ground;
    for (int row = -6; row < 8; ++row) {
        for (int column = -6; column < 7; ++column) {
            // A chequerboard of two greys. The lowest bit tells odd from even for negative sums as
            // well.
            const Color slab = Lerp(kTarmac, Rgb(0xBAC5DE), (row + column) & 1 ? 0.2f : 0.75f);
            Pave(ground, (Vec2(column, row) + 0.5f) * kSlab, Vec2(kSlab / 2), slab, 0);
        }
    }
    Pave(ground, {0, 32}, {0.16f, 32}, kLinePaint, 1);
    Pave(ground, {0, -11.6f}, {2.45f, 7.2f}, kWhite, 1, 1);  // the way for passengers
    // Inset by 0.15 m and one layer higher, so the white below shows as a border.
    Pave(ground, {0, -11.6f}, {2.3f, 7.05f}, Rgb(0x62CFC6), 2, 0.9f);
    for (const float z : {-6.5f, -8.7f, -10.9f})
        ground.Add(Text(Icon("chevron-up"), 2.6f), kWhite, kGlowing, Move({0, kCoats * kCoat, z}) * TurnX(90));
    for (const float side : kSides) {
        Pave(ground, {side * 15, 4}, {0.12f, 28}, kCoral, 1);
        for (int dash = -8; dash < 12; ++dash) Pave(ground, {side * 19, dash * 5}, {0.14f, 1.3f}, kWhite, 1);
    }
    ServiceArea(ground);
    return ground;
}

/// The airside fence along X, posts and rails.
Assembly Fence(float fromX, float toX) {
    constexpr float kPostGap = 4;
    constexpr float kHeight = 2.2f;
    Assembly fence;
    // A post stands at the far end just when the length is a multiple of kPostGap, as with the 80
    // m from -36 to 44, which take 21 posts.
    for (float x = fromX; x <= toX; x += kPostGap)
        fence.Add(Rod({x, 0, 0}, {x, kHeight, 0}, 0.07f, 5), kSteel, kSunlit);
    for (const float y : {0.8f, 1.5f, kHeight}) fence.Add(Rod({fromX, y, 0}, {toX, y, 0}, 0.04f, 4), kSteel, kSunlit);
    return fence;
}

/// What waits beyond the passengers' queue, seen from the front of it.
Assembly ServiceRoad() {
    Assembly road;
    road.Add(ApronBus(), At({-10.5f, 0, -30.5f}, 0));
    road.Add(BaggageTrain(), At({9.5f, 0, -27}, 180));
    road.Add(FuelTruck(), At({-2, 0, -36}, 180));
    for (const Vec2& at : {Vec2(-16, -28.5f), Vec2(-3.6f, -26.8f), Vec2(3.8f, -25.2f), Vec2(15.2f, -28.6f)})
        road.Add(Cone(), Move({at.x, 0, at.y}));
    road.Add(Fence(-36, 44), Move({0, 0, -45}));
    road.Add(Hangar(kPurple), At({-9, 0, -64}, 180) * Scale(0.6f));
    return road;
}

Assembly Stand() {
    // The stairs are the start of this piece, so they are thinned and culled together with what
    // stands round them.
    Assembly stand = Stairs();
    stand.Add(BaggageTrain(), At({-8.5f, 0, -3.5f}, 125));
    stand.Add(FuelTruck(), At({10.5f, 0, -1.5f}, 60));
    stand.Add(ApronBus(), At({-9.5f, 0, -15}, 100));
    stand.Add(GateSign(), At({-3.4f, 0, -5.2f}, -20));
    stand.Add(Suitcase(kPurple), At({-2.7f, 0, -6.4f}, 30));
    stand.Add(Suitcase(kYellow), At({-3.2f, 0, -6.9f}, -25));
    for (const float side : kSides) {
        for (const Vec2& at : {Vec2(2.9f, -8), Vec2(2.9f, -12.5f), Vec2(2.9f, -17), Vec2(5.6f, 10.5f), Vec2(12.6f, 3)})
            stand.Add(Cone(), Move({side * at.x, 0, at.y}));
    }
    return stand;
}

/// The terminal and its neighbours, in a row along Z that faces +X.
Assembly Buildings() {
    Assembly buildings;
    buildings.Add(Terminal(), At({0, 0, 6}, -90));
    buildings.mesh.Add(ControlTower(), Move({-2, 0, 42}) * Scale(1.4f));
    buildings.Add(Hangar(kBlue), At({-10, 0, 66}, -90));
    buildings.Add(Hangar(kPurple), At({-10, 0, -36}, -90));
    return buildings;
}

Assembly Strip() {
    constexpr float kHalfWidth = 13;
    constexpr Vec2 kEnds{-60, 220};
    Assembly strip;
    // Lays 28 lengths of 10 m, `kEnds` being the first and last Z. The paint starts at `z + 5`,
    // the middle of a length, while the lamps stand at its beginning.
    for (float z = kEnds.x; z < kEnds.y; z += 10) {
        Pave(strip, {0, z + 5}, {kHalfWidth, 5}, Rgb(0x7D89B0), 0);
        Pave(strip, {0, z + 5}, {0.3f, 2.6f}, kWhite, 2);
        for (const float side : kSides) {
            Pave(strip, {side * (kHalfWidth - 1), z + 5}, {0.2f, 5}, kLinePaint, 2);
            strip.Add(Ball({side * (kHalfWidth + 0.8f), 0.15f, z}, 0.26f, 6), kCoral, kGlowing);
        }
    }
    for (const float z : {-14.0f, 42.0f, 150.0f}) {
        for (const float x : {-9.5f, -7.0f, -4.5f, 4.5f, 7.0f, 9.5f}) Pave(strip, {x, z}, {0.7f, 5}, kWhite, 2);
    }
    Pave(strip, {-44, 40}, {22, 70}, kTarmac, 0, 6);
    return strip;
}

Mesh Trees(float x, float fromZ, int count) {
    Mesh trees;
    for (int k = 0; k < count; ++k)
        trees.Add(Tree(k + count), Move({x * (1 + Scatter(k + count) * 0.4f), 0, fromZ + k * 11}));
    return trees;
}

/// Each piece is culled by itself.
Model OnTheGround(const std::vector<Assembly>& pieces) {
    constexpr float kTurf = 0.15f;  // metres under the paving, which the depth buffer can tell apart from afar
    // Layer n lies at n * 0.012 m, so lowering by three coats more than kGroundLevel brings layer
    // 3 to -1.8 and the bare slabs to -1.836.
    const Mat4 lowered = Move(kUp * (kGroundLevel - kCoats * kCoat));
    // Allows coarser shapes further from the origin, where the airliner's door is: 4 mm there,
    // about 8 cm at 50 m.
    const auto toleranceAt = [](Vec3 at) { return 0.004f + 0.0016f * glm::length(at); };
    Model model;
    Mesh shadows;
    for (const Assembly& piece : pieces) {
        model.Add("Scenery", Thinned(piece.mesh, toleranceAt).Transform(lowered));
        // The veils share one mesh, since they take a material of their own.
        shadows.Add(piece.veil, lowered);
    }
    model.Add("Shadows", shadows, VeilMaterial());
    AddCountryside(model, kGroundLevel - kTurf);
    return model;
}

// Moves a piece before it reaches OnTheGround(), so that the thinning there measures distances
// from where the piece finally stands.
Assembly Placed(const Assembly& assembly, const Mat4& placement) {
    Assembly placed;
    placed.Add(assembly, placement);
    return placed;
}

}  // namespace

Model Airport() {
    Assembly field{Trees(60, -50, 12)};
    field.mesh.Add(Airliner(), At({38, 0, 34}, 50));
    field.Ground({38, 0.05f, 34}, Vec2(11), 0.4f);
    // Trees() plants along Z; the quarter turn makes this a row along X at Z = -56, from X = -40
    // to 48.
    field.mesh.Add(Trees(56, -40, 9), TurnY(90));
    field.Add(Windsock(), Move({22, 0, 16}));
    Model model = OnTheGround({StandMarkings(), Stand(), ServiceRoad(), Placed(Buildings(), Move({-27, 0, 0})), field});

    constexpr float kThickness = 0.4f;
    // Given in final coordinates, because the lowering in OnTheGround() does not reach a marker
    // added afterwards.
    const Vec3 foot{0, kGroundLevel, kStairsFoot};
    const Vec3 head{0, 0, kSill};
    const Quat slope = LookRotation(head - foot);
    model.Add({"Stairs",
               kNoNode,
               (foot + head - slope * kUp * kThickness) / 2.0f,
               slope,
               {2, kThickness, glm::distance(foot, head)}});
    return model;
}

Model Runway() {
    Assembly traffic;
    traffic.mesh.Add(Airliner(), At({-34, 0, 84}, 150));
    traffic.Add(ApronBus(), At({-30, 0, 8}, 90));
    traffic.Add(Windsock(), Move({-18, 0, 34}));
    // The +X side is wooded along the whole runway, while the -X side stays open from about Z =
    // -46 to 118, where the buildings stand.
    const Assembly woods{Trees(26, -50, 26).Add(Trees(-26, 118, 12)).Add(Trees(-26, -90, 5))};
    return OnTheGround({Strip(), Placed(Buildings(), Move({-48, 0, 18})), traffic, woods});
}

}  // namespace art
