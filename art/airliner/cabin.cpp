// The airliner from inside.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "art/airliner/airliner.h"
#include "art/airliner/fittings.h"
#include "art/airliner/fuselage.h"
#include "art/furniture/room.h"
#include "art/furniture/signs.h"

namespace art {
namespace {

constexpr float kFloorAngle = -39;  // where the lining meets the floor
constexpr float kHalfFloor = 2;
constexpr float kRoof = 3;
constexpr Finish kLit{0, 0.72f};
constexpr Color kLiningColor = Rgb(0xFFEBD2);
constexpr Color kBulkheadColor = Rgb(0x9ADFD8);

// The seats stand in a herringbone, so that nothing lies between the aisle and the place for a sitter's feet.
constexpr int kSeats = 8;
constexpr float kFrontRow = 7.95f;
constexpr float kRowPitch = 1.35f;
constexpr float kSeatTurn = 45;

constexpr Vec3 kGalley{1.35f, 0, 10.62f};
constexpr Vec3 kLocker{1.78f, 0, 1.85f};
constexpr Vec3 kTrolley{1.65f, 0, 9.2f};

// The section ignores Z, so the lining is the same all along the cabin, unlike the outer hull with
// its nose and tail.
const Skin kLining{[](float) { return kLiningSection; }, -1};

// Even and odd seats take opposite sides, and each pair is one row further back. Seat 5 is on the
// second side in row 2, at Z = 7.95 - 2 * 1.35 = 5.25. The seats and their markers both come from
// here, so they cannot drift apart.
Vec3 SitPoint(int seat) {
    return {kSides[seat % 2], 0, kFrontRow - kRowPitch * static_cast<float>(seat / 2)};
}

// The sign follows the side, so the two seats of a row are mirror images across the aisle.
float SeatYaw(int seat) {
    return -kSides[seat % 2] * kSeatTurn;
}

/// From a raised lip on the lining out to the hull.
Mesh WindowFrame(int bay) {
    const Skin hull{[](float) { return kHullSection; }};
    // `u` goes round the window and `v` takes the values 0, 0.5 and 1: a wide ring on the wall,
    // the raised lip at the window's edge, and a ring on the hull.
    return Grid(kWindowCorners, 2, [&](float u, float v) {
        const bool onWall = v == 0;
        const Vec2 place = WindowEdge(bay, u, onWall ? 1.24f : 1);
        Vertex vertex = kLining.At(place.x, place.y, onWall ? 0.012f : 0.035f);
        // Leans the normal towards the window's middle, so that the lip and the reveal behind it
        // are lit as a rounded edge and not as flat wall.
        if (!onWall) vertex.normal = glm::normalize(vertex.normal - Vec3(0, OnCircle(u).y, OnCircle(u).x));
        // Just the position moves out to the hull; the normal worked out above is kept.
        if (v == 1) vertex.position = hull.Point(place.x, place.y);
        vertex.color = ToLinear(v == 1 ? Rgb(0x9DB8F0) : kWhite);
        vertex.surface.y = kGlowing.glow;  // in daylight, and so never blotched by shade
        return vertex;
    });
}

/// The +X wall and its half of the ceiling.
Assembly Side() {
    // The strips below climb from the floor to the middle of the ceiling, each starting at the
    // angle where the last one stopped. A boundary that moves must move in both of its neighbours.
    constexpr Span kRail{-17, kWindowBand.from};
    constexpr Span kLamps{64, 68};
    Assembly side;
    side.Add(kLining.Strip({kFloorAngle, kRail.from}, 3), kTeal, kLit);
    side.Add(kLining.Strip(kRail, 1), kYellow, kLit);
    // The bins shade the wall below them.
    const auto underBins = [](Vec3 at) { return Lerp(kLiningColor, Rgb(0xEBC7B4), SmoothStep(1.5f, 2.1f, at.y)); };
    side.mesh.Add(kLining.WindowPanels().Paint(underBins, kLit));
    side.Add(kLining.Strip({kWindowBand.to, kLamps.from}, 4), Rgb(0x7FD6CF), kLit);
    side.Add(kLining.Strip(kLamps, 1), Rgb(0xFFFDF0), kGlowing);
    const auto vaulted = [](Vec3 at) { return Lerp(Rgb(0xFAD8B8), kLiningColor, Square(at.x)); };
    side.mesh.Add(kLining.Strip({kLamps.to, 90}, 2).Paint(vaulted, {0, 0.85f}));
    for (int bay = 0; bay < kBays; ++bay) {
        side.mesh.Add(WindowFrame(bay));
        // The first two bays and the last one have no bin. ObstructShell() blocks the bins with a
        // box of fixed length, which has to follow any change here.
        if (bay >= 2 && bay < kBays - 1) side.Add(OverheadBin(Bay(0).to), Move({0, 0, Bay(bay).At(0.5f)}));
        const float joint = Bay(bay).to;
        // A trim over every second joint between bays, 14 cm wide and 2 cm proud of the lining,
        // left out near both ends of the cabin.
        if (bay % 2 == 1 && bay > 1 && bay < kBays - 1)
            side.Add(kLining.Panel({joint - 0.07f, joint + 0.07f}, {38, 90}, {1, 8}, 0.02f), kTeal, kLit);
    }
    return side;
}

Mesh FloorStrip(Span x, Span z, int columns, float lift = 0) {
    // Rows of about 0.3 m: the 10.55 m carpet gets 35. The 0.15 m sill would round down to 0,
    // hence the minimum of 1.
    const int rows = std::max(1, static_cast<int>((z.to - z.from) / 0.3f));
    return Grid(columns, rows, [&](float u, float v) { return Vertex{{x.At(u), lift, z.At(v)}, kUp}; });
}

/// The +X half.
Assembly Carpet() {
    constexpr Span kLength{0.45f, kCabinLength};
    constexpr Color kPile = Rgb(0x6F8FDC);
    constexpr Finish kWool{0, 0.5f};
    Assembly carpet;
    carpet.Add(FloorStrip({0, 0.52f}, kLength, 1), Rgb(0x3D5CB0), kWool);
    carpet.Add(FloorStrip({0.52f, 0.58f}, kLength, 1), kYellow, kLit);
    // The pile darkens over the last 0.4 m before the wall, by up to 45% of the way to navy. This
    // strip has six columns, where the others make do with one, so that the colours at its
    // vertices can follow the curve.
    carpet.mesh.Add(FloorStrip({0.58f, kHalfFloor}, kLength, 6)
                        .Paint([&](Vec3 at) { return Lerp(kPile, kNavy, 0.45f * SmoothStep(1.6f, 2, at.x)); }, kWool));
    carpet.Add(FloorStrip({0, kHalfFloor}, {0, kLength.from}, 1), kYellow, kLit);
    carpet.Add(FloorStrip({0, kDoorHalfWidth}, {kSill, 0}, 1), kSteel, kLit);
    for (float x = 0; x < kHalfFloor - 0.4f; x += 0.4f) {  // hazard stripes at the sill
        const Contour stripe{{x, 0}, {x + 0.2f, 0}, {x + 0.5f, kLength.from}, {x + 0.3f, kLength.from}};
        // The turn lays the contour's Y along Z, and 4 mm of lift keeps the stripe from flickering
        // against the floor.
        carpet.Add(Fill({stripe}), kNavy, kLit, Move({0, 0.004f, 0}) * TurnX(90));
    }
    for (float z = 1.3f; z < kCabinLength - 1; z += 1.1f) {  // arrows to the door
        // Half an arrow, with its tip on the centre line at the lowest Z. The mirrored carpet
        // supplies the other half, so that it points at the door.
        const Contour arrow{{0, 0}, {0.24f, 0.22f}, {0.24f, 0.36f}, {0, 0.14f}};
        carpet.Add(Fill({arrow}), Rgb(0x8FB0F5), kLit, Move({0, 0.004f, z}) * TurnX(90));
    }
    return carpet;
}

/// A piece of an end wall at Z = 0, facing -Z, from `left` out to the lining.
Mesh EndWall(float left, Span y, int rows) {
    return Grid(4, rows, [&](float u, float v) {
        const float height = y.At(v);
        // Each row reaches out to the lining's width at about its own height and 7 cm beyond, so
        // the wall's edge is buried behind the curved lining.
        return Vertex{{Lerp(left, kLiningSection.HalfWidthAt(height - 0.02f) + 0.07f, u), height, 0}, -kForward};
    });
}

// `opening` is half the doorway's width, and 0 gives a closed wall. Above kDoorHeight the wall
// runs to the centre line in either case.
Mesh Bulkhead(float opening) {
    // The same angle at which the teal of Side() ends, so the colour runs level round the corner.
    const float dado = kLiningSection.At(-17).y;
    Mesh half = EndWall(opening, {0, dado}, 2).Paint(kTeal, kLit);
    half.Add(
        EndWall(opening, {dado, kDoorHeight}, 6).Add(EndWall(0, {kDoorHeight, kRoof}, 6)).Paint(kBulkheadColor, kLit));
    return Paired(half);
}

Assembly SafetyCard(std::string_view icon, std::string_view headline, std::string_view smallPrint, Color color) {
    Assembly card;
    card.Add(Poster(icon, headline, smallPrint, color), Scale(0.68f));
    return card;
}

/// Facing -Z, like all furniture.
Assembly RearWall() {
    Assembly wall;
    // Modelled facing -Z and turned round by Furnished(), which swaps the sides: what stands at
    // negative X here ends up at positive X in the cabin.
    wall.mesh = Bulkhead(kDoorHalfWidth);
    for (const float side : kSides) {
        wall.Add(Box({0.07f, kDoorHeight / 2 + 0.05f, 0.12f}, 0.04f), kYellow, {0.3f, 0.5f},
                 Move({side * (kDoorHalfWidth + 0.06f), kDoorHeight / 2, 0.04f}));
    }
    wall.Add(Box({kDoorHalfWidth + 0.13f, 0.06f, 0.12f}, 0.04f), kYellow, {0.3f, 0.5f},
             Move({0, kDoorHeight + 0.05f, 0.04f}));
    wall.Add(Placard(Icon("run") + " EARLY ARRIVALS", 0.19f, kWhite, Rgb(0x27A85A)), Move({0, 2.69f, -0.03f}));
    wall.Add(SafetyCard("stairs", "MIND THE STEP", "it is 9 km", kCoral), Move({-1.82f, 1.45f, 0}));
    wall.Add(SafetyCard("duck", "STAY CALM", "and flap", kSky), Move({1.82f, 1.45f, 0}));
    return wall;
}

Assembly FrontWall() {
    Assembly wall;
    wall.mesh = Bulkhead(0);
    wall.Add(CockpitDoor());
    wall.Add(Placard(Icon("white-balance-sunny") + " SUNNY AIR", 0.24f, kCream, kCoral), Move({0, 2.52f, -0.02f}));
    wall.Add(SafetyCard("silverware", "CHICKEN", "or else", kPurple), Move({-1.1f, 1.75f, 0}));
    wall.Add(SafetyCard("umbrella", "PARACHUTES", "sold separately", kYellow), Move({1.1f, 1.75f, 0}));
    // Stands on the galley cupboard at -X, which Furnished() places from kGalley. This position is
    // written out separately and does not follow that constant.
    wall.Add(CoffeeMachine(), Move({-1.8f, kWorktopHeight, -0.14f}));
    return wall;
}

/// Hangs across the aisle, and tells an officer who has skipped the briefing what the job is.
Assembly BeltSign() {
    Assembly sign;
    sign.Add(Box({0.98f, 0.14f, 0.04f}, 0.035f), kNavy, kLit);
    sign.Add(Paired(Rod({0.4f, 0, 0}, {0.4f, 0.26f, 0}, 0.015f, 5)), kSteel, kLit);
    sign.Label({0, 0, -0.045f}, "SEAT BELTS: JUST PAINT", 0.14f, kYellow);
    sign.Add(Text("8 TOO MANY: USE THE DOOR", 0.125f), kYellow, kGlowing, At({0, 0, 0.045f}, 180));
    return sign;
}

/// Thick, so that nothing thrown gets through, and with no ledge outside the door.
void ObstructShell(Assembly& cabin) {
    constexpr float kMiddle = kCabinLength / 2;
    for (const float side : kSides) {
        // A centre and half sizes: the block covers X from 2.1 to 2.7 and Z from -0.15, the sill,
        // to 11.55, overlapping the block behind the front wall so that the corner is shut.
        cabin.Obstruct({side * 2.4f, 1.4f, kMiddle + 0.2f}, {0.3f, 2, kMiddle + 0.35f});
        cabin.Obstruct({side * 1.85f, 2.5f, 6.05f}, {0.4f, 0.4f, 3.85f});  // the bins
        // The wall beside the door. Its centre is offset by its own half width, so its inner edge
        // falls exactly on kDoorHalfWidth and the doorway stays open.
        cabin.Obstruct({side * (kDoorHalfWidth + 0.6f), 1.4f, -0.1f}, {0.6f, 2, 0.15f});
    }
    cabin.Obstruct({0, 3.2f, kMiddle}, {2.7f, 0.3f, kMiddle + 0.15f});
    cabin.Obstruct({0, 1.4f, kCabinLength + 0.25f}, {2.7f, 2, 0.3f});
}

Assembly Furnished() {
    constexpr std::array kCloths{kBlue, kCoral, kPurple, kTeal};  // to set off what the sitters wear
    Assembly cabin;
    for (const float side : kSides) {
        // Side() and Carpet() are modelled for +X alone, so the other side is a mirror image. The
        // cupboards are whole pieces, and just their positions are mirrored.
        cabin.Add(Side(), Scale({side, 1, 1}));
        cabin.Add(Carpet(), Scale({side, 1, 1}));
        cabin.Add(Cupboard({0.7f, 0.38f}, kBlue), Move(kGalley * Vec3(side, 1, 1)));
        cabin.Add(Cupboard({0.5f, 0.3f}, kCoral), At(kLocker * Vec3(side, 1, 1), side * 90));
    }
    for (int seat = 0; seat < kSeats; ++seat)
        cabin.Add(CabinSeat(kCloths[seat / 2]), At(SitPoint(seat), SeatYaw(seat)));
    cabin.Add(BeltSign(), Move({0, 2.74f, 6.05f}));
    cabin.Add(DrinksTrolley(), At(kTrolley, 8));
    cabin.Add(RearWall(), TurnY(180));
    cabin.Add(FrontWall(), Move({0, 0, kCabinLength}));
    ObstructShell(cabin);
    return cabin;
}

void AddMarkers(Model& model) {
    const auto mark = [&](std::string name, Vec3 position, float yaw) {
        model.AddMarker(std::move(name), position, AngleAxis(yaw, kUp));
    };
    for (int seat = 0; seat < kSeats; ++seat)
        mark(fmt::format("Sit Point {}", seat + 1), SitPoint(seat), SeatYaw(seat));

    const Vec3 worktop = kUp * kWorktopHeight;
    // The cupboard positions are given for +X; multiplying by this picks the one on the other
    // side.
    const Vec3 toPort{-1, 1, 1};
    // The trolley is itself turned by 8 degrees, so 98 sets the tray square across it.
    mark("Meal Tray Spot", kTrolley + Vec3(0, kTrolleyHeight, -0.08f), 98);
    mark("Cushion Spot", kLocker * toPort + worktop + kForward * 0.22f, 20);
    mark("Life Vest Spot", kLocker + worktop + kForward * 0.2f, 80);
    mark("Hand Luggage Spot", kLocker + worktop - kForward * 0.28f, 70);
    mark("Teddy Spot", kLocker * toPort + worktop - kForward * 0.28f, -70);
    mark("Coffee Pot Spot", kGalley * toPort + worktop + Vec3(-0.3f, 0, -0.2f), 0);
    mark("Return Place", kGalley * toPort + worktop + Vec3(0.3f, 0, -0.05f), 0);
    mark("Bat Spot", kGalley + worktop - kForward * 0.15f, 90);
}

/// The +X leaf, with its hinge on the origin.
Mesh DoorLeaf() {
    constexpr Vec3 kHalf{kDoorHalfWidth / 2, kDoorHeight / 2, 0.045f};
    // The fittings of one face, with heights measured from the floor.
    Assembly face;
    face.Add(Torus(0.27f, 0.045f, 18, 4), kWhite, {0.4f, 0.5f}, Move({0, 1.62f, 0}) * TurnX(90));
    face.Add(Plate({0.55f, 0.07f}, 0.04f), kWhite, kLit, Move({0, 0.62f, 0}));
    face.Add(Plate({0.55f, 0.16f}, 0.05f), kNavy, kLit, Move({0, 0.27f, 0}));
    face.Add(Capsule({-0.52f, 0.88f, -0.04f}, {-0.52f, 1.36f, -0.04f}, 0.035f, 8), kYellow, {0.6f, 0.5f});

    Contour porthole = RoundedRectangle(Vec2(0.27f), 0.27f);
    // The inner contour has to run against the outer one to count as a hole.
    std::ranges::reverse(porthole);
    // The panel is extruded round its own middle, so the porthole's height above the floor loses
    // half the door's: 1.62 - 1.2 = 0.42. The ring in `face` uses the same 1.62 and must move with
    // it.
    for (Vec2& point : porthole) point.y += 1.62f - kHalf.y;
    Mesh leaf = Extrude({RoundedRectangle(Vec2(kHalf), 0.02f, 1), porthole}, kHalf.z, 0.015f);
    leaf.Paint(kCoral, {0.3f, 0.55f}).Transform(Move({0, kHalf.y, 0}));
    // The fittings go on the -Z face, 4 mm clear of it, and the scale by -1 puts a mirrored set on
    // the other.
    for (const float side : kSides) leaf.Add(face.mesh, Scale({1, 1, side}) * Move({0, 0, -kHalf.z - 0.004f}));
    // Brings the outer edge to X = 0, so the leaf reaches to -kDoorHalfWidth and turning its node
    // swings it about the hinge.
    return leaf.Transform(Move({-kHalf.x, 0, 0}));
}

}  // namespace

Model Cabin() {
    constexpr float kSquare = 2.3f;  // a few rows deep, so that what is behind a camera in the aisle is left out
    // Finer at the windows, whose round frames show every missing corner.
    const auto toleranceAt = [](Vec3 at) { return std::abs(at.x) > 2.2f ? 0.0015f : 0.004f; };
    Model model = FinishInterior(Furnished(), {kSquare, toleranceAt});
    AddMarkers(model);
    return model;
}

Model BackDoor() {
    constexpr float kOpen = 94;
    // Degrees against time: a slight pull inwards, a swing past the stop to 100, a rebound to 87
    // and rest at 94. The closing curve starts at that angle and ends at 0, so the clips follow
    // each other without a jump.
    const Curve<float> opening{{0, 0}, {0.15f, -2}, {0.6f, kOpen + 6, Ease::In}, {0.78f, kOpen - 7}, {1, kOpen}};
    const Curve<float> closing{
        {0, kOpen}, {0.15f, kOpen + 4}, {0.75f, 0, Ease::In}, {0.87f, 4, Ease::Out}, {1, 0, Ease::In}};
    Model model;
    // The curves are written to these by index below, so opening has to stay first and closing
    // second.
    model.clips = {{.name = "BackDoorOpen"}, {.name = "BackDoorAnim"}};
    for (const float side : kSides) {
        const std::string name = side < 0 ? "Left Leaf" : "Right Leaf";
        // Hinged at the edge of the doorway, each leaf reaches to the centre line, where the two
        // meet.
        model[model.Add(name, DoorLeaf().Transform(Scale({side, 1, 1})))].position = {side * kDoorHalfWidth, 0, -0.08f};
        // The leaves turn in opposite senses, and so both swing out towards -Z, away from the
        // cabin.
        model.clips[0].Angles(name, [&](float time) { return kUp * opening(time) * -side; });
        model.clips[1].Angles(name, [&](float time) { return kUp * closing(time) * -side; });
    }
    return model;
}

}  // namespace art
