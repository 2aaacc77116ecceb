// The three side rooms. Each is laid out as seen from the hall, whose wall is at Z = 0.
#include "art/furniture/furniture.h"
#include "art/furniture/room.h"
#include "art/furniture/signs.h"
#include "art/hall/hall.h"

namespace art::hall {
namespace {

constexpr float kAnnexHeight = 3.5f;
// The height of a sign's centre over an entrance. The signs are placed at Z = 0, so their faces
// look into the hall.
constexpr float kSignHeight = 3.25f;

/// Stands something against the left (-1) or right (1) wall of an annex.
Mat4 OnSide(const Annex& annex, float side, float z, float height = 0) {
    // The quarter turn brings the thing's back, at its own Z = 0, against the side wall and its
    // front towards the middle of the annex.
    return At({side * annex.halfWidth, height, z}, side * 90);
}

Assembly Room(const Annex& annex, Color plaster) {
    // The annex's inside starts behind the hall's wall, whose thickness counts towards the depth.
    // With a depth of 6.5 and a wall of 0.5, say, the side walls are 6 long, centred on 3.5, and
    // end at 6.5.
    const float length = annex.depth - kWallThickness;
    const float middle = kWallThickness + length / 2;
    Assembly room;
    // Turned round because a wall's room side is -Z, while this one has to face away from the
    // hall, into the annex.
    room.Add(PiercedWall(2 * annex.halfWidth, kAnnexHeight, plaster, annex), At({0, 0, kWallThickness}, 180));
    room.Add(PaintedWall(2 * annex.halfWidth, kAnnexHeight, plaster), Move({0, 0, annex.depth}));
    for (const float side : kSides) room.Add(PaintedWall(length, kAnnexHeight, plaster), OnSide(annex, side, middle));
    room.Add(Quad({annex.halfWidth, length / 2}), kCream, kBright, Move({0, kAnnexHeight, middle}) * TurnX(-90));
    room.Add(Plate({0.3f, length / 4}, 0.3f), kWhite, kGlowing, Move({0, kAnnexHeight - 0.02f, middle}) * TurnX(-90));
    // The half height equals the rise above the ceiling, so the underside of this bulk is flush
    // with the ceiling.
    room.Obstruct({0, kAnnexHeight + kWallThickness, middle}, {annex.halfWidth, kWallThickness, length / 2});
    return room;
}

Assembly Carpet(Vec3 middle, Vec2 halfSize, Color color, Color border) {
    Assembly carpet;
    carpet.Add(Plate(halfSize, 0.15f), border, {0, 0.3f}, LaidAt(middle + kUp * kLayer));
    // Smaller by 7 cm on each side, which leaves that much border showing, and a layer higher so
    // that the two do not flicker. Anything laid on a carpet needs a third layer, as the lettering
    // in WayOut does.
    carpet.Add(Plate(halfSize - 0.07f, 0.1f), color, {0, 0.3f}, LaidAt(middle + kUp * 2.0f * kLayer));
    return carpet;
}

/// Rubber flaps right across an annex, like those that the luggage comes through.
Assembly FlapCurtain(const Annex& annex, Color color) {
    constexpr int kFlaps = 11;
    constexpr float kHalfDrop = kAnnexHeight / 2;
    // Each flap fills 0.9 of its pitch, and the dark sheet behind shows through the gaps. For a
    // half width of 2.2 the pitch is 0.4: flaps 0.36 wide, centred from -2 to 2. An odd count
    // gives both outer flaps the same shade.
    const float pitch = 2 * annex.halfWidth / kFlaps;
    Assembly curtain;
    curtain.Add(Quad({annex.halfWidth, kHalfDrop}), kMidnight, kMatte, Move({0, kHalfDrop, 2 * kLayer}));
    for (int flap = 0; flap < kFlaps; ++flap) {
        curtain.Patch({(flap + 0.5f) * pitch - annex.halfWidth, kHalfDrop + 0.04f, 0}, {0.45f * pitch, kHalfDrop},
                      0.06f, Lerp(color, kWhite, 0.25f * (flap % 2)), 0.5f);
    }
    return curtain;
}

Assembly Arrivals() {
    Assembly room = Room(kArrivals, kPeach);
    room.Add(FlapCurtain(kArrivals, kBlue), Move({0, 0, kArrivalsCurtain}));
    room.Add(WallSign("account-multiple", "Queue here", "", kYellow), Move({0, kSignHeight, 0}) * Scale(0.9f));
    return room;
}

Assembly WayOut() {
    Assembly room = Room(kWayOut, Rgb(0xFFD2C8));
    room.Add(FlapCurtain(kWayOut, kRed), Move({0, 0, kWayOutCurtain}));
    room.Add(WallSign("exit-to-app", "Exit", "arrow-down", kCoral), Move({0, kSignHeight, 0}));
    room.Add(Poster("bus", "THE BUS", "also goes to places", kYellow), OnSide(kWayOut, 1, 1.6f, 1.9f));
    // Negative Z is the hall's side of the wall, so this mat lies in front of the entrance, not in
    // the annex.
    room.Add(Carpet({0, 0, -0.75f}, {0.9f, 0.5f}, kRed, kNavy));
    room.Add(Text("MAYBE NEXT TIME", 0.17f), kWhite, kGlowing, LaidAt({0, 3 * kLayer, -0.75f}));
    return room;
}

Assembly Sofa(Color color) {
    constexpr float kHalfLength = 0.95f;
    Assembly sofa;
    sofa.Block({0, 0.25f, -0.42f}, {kHalfLength, 0.22f, 0.38f}, 0.1f, color, {}, kPlaster);
    sofa.Block({0, 0.62f, -0.16f}, {kHalfLength, 0.36f, 0.14f}, 0.12f, color, {}, kPlaster);
    for (const float side : kSides) {
        sofa.Block({side * kHalfLength, 0.35f, -0.43f}, {0.13f, 0.33f, 0.41f}, 0.11f, color, {}, kPlaster);
        sofa.Add(Ball({side * 0.58f, 0.64f, -0.36f}, {0.2f, 0.19f, 0.09f}), kYellow, kPlaster);
    }
    // One plain box round seat and arms: 0.95 + 0.13 is the outer side of an arm, and 0.84 its
    // front. The backrest rises above it, to 0.98.
    sofa.Obstruct({0, 0.3f, -0.42f}, {kHalfLength + 0.13f, 0.3f, 0.42f});
    return sofa;
}

Assembly Lounge() {
    Assembly room = Room(kLounge, Rgb(0xE2D2FF));
    room.Add(WallSign("martini", "Lounge", "arrow-down", kGreen), Move({0, kSignHeight, 0}));
    room.Add(Carpet({0, 0, 1.5f}, {0.8f, 3.4f}, kRed, kYellow));
    room.Add(Sofa(kPurple), OnSide(kLounge, -1, 3));
    room.Add(Poster("cookie", "ONE NUT", "free for members", kCoral), OnSide(kLounge, -1, 3, 2));
    room.Add(WallSign("star", "You made it!", "", kYellow), Move({-0.6f, 2.3f, kLounge.depth}));
    room.Add(PottedPlant(kYellow, 4), Move({-1.85f, 0, kLounge.depth - 0.5f}));

    // Its outside, which the hall's windows look out on.
    const Vec3 flank{-kLounge.halfWidth - kWallThickness / 2, 2, kLounge.depth / 2 + kWallThickness / 2};
    // `flank` serves as both centre and half size, since the box starts at the floor and at the
    // hall's wall. It reaches 4 m up, above the ceiling inside; the 0.1 draws in both ends, and
    // the teal coping sits on its top edge.
    room.Add(Box({0.2f, flank.y, flank.z - 0.1f}, 0.05f), kCream, kBright, Move(flank));
    room.Add(Box({0.3f, 0.15f, flank.z - 0.1f}, 0.05f), kTeal, kBright, Move(flank + kUp * flank.y));
    return room;
}

/// Frosted glass in a frame, round the origin.
Mesh DoorLeaf() {
    // A leaf is half the opening wide, so that two of them close it.
    constexpr Vec2 kHalf{kLounge.halfOpening / 2, kDoorHeight / 2};
    constexpr float kHalfThickness = 0.03f;
    // Relies on the leaf being centred on the origin: at.y runs from minus to plus half the door's
    // height, which makes the blend run from 0 to 1.
    const auto frost = [](Vec3 at) { return Lerp(Rgb(0x8FD0F5), Rgb(0xDDF4FF), 0.5f + at.y / kDoorHeight); };
    Assembly face;
    face.mesh.Add(Plate(kHalf - 0.06f, 0.06f).Paint(frost, kGlowing), Move({0, 0, -kHalfThickness - kLayer}));
    face.Patch({0, 0.1f, -kHalfThickness - 2 * kLayer}, Vec2(0.26f), 0.26f, kGreen);
    face.Label({0, 0.1f, -kHalfThickness - 3 * kLayer}, Icon("check"), 0.4f, kWhite);
    face.Patch({0, -0.45f, -kHalfThickness - 2 * kLayer}, {kHalf.x - 0.06f, 0.04f}, 0, kWhite);
    // The back gets the same face turned round, not mirrored, so the tick reads correctly from
    // both sides.
    return Box({kHalf, kHalfThickness}, 0.02f).Paint(kNavy, kPlaster).Add(face.mesh).Add(face.mesh, TurnY(180));
}

}  // namespace

Assembly Annexes() {
    Assembly annexes;
    annexes.Add(Arrivals(), OnLeftWall(kArrivals.z));
    annexes.Add(WayOut(), OnLeftWall(kWayOut.z));
    annexes.Add(Lounge(), OnRightWall(kLounge.z));
    return annexes;
}

void AddLoungeDoor(Model& model) {
    constexpr float kShut = kLounge.halfOpening / 2;
    // A leaf slides by its own width less 6 cm, so that its edge stays in view when open. With a
    // half opening of 1 it is centred on 0.5 when shut, and on 1.44 when open, where it covers
    // 0.94 to 1.94.
    constexpr float kOpen = kShut + kLounge.halfOpening - 0.06f;
    const NodeId door =
        model.AddMarker("Lounge Door", {kHalfWidth + kWallThickness / 2, 0, kLounge.z}, Euler(0, 90, 0));
    Clip opening{.name = "SlideDoorOpen", .duration = 0.5f};
    Clip closing{.name = "SlidedoorClose", .duration = 0.8f};
    for (const float side : kSides) {
        // The clips refer to a leaf by this name, so the node and both curves must use the same
        // one.
        const std::string name = side < 0 ? "Left Leaf" : "Right Leaf";
        const Vec3 shut{side * kShut, kDoorHeight / 2, 0};
        const Vec3 open{side * kOpen, kDoorHeight / 2, 0};
        // The model starts out shut, which is also where the opening clip begins.
        model[model.Add(name, DoorLeaf(), {}, door)].position = shut;
        opening.Position(name, Curve<Vec3>{{0, shut}, {opening.duration, open, Ease::Out}});
        closing.Position(name, Curve<Vec3>{{0, open}, {closing.duration, shut, Ease::Bounce}});
    }
    // Copied into the model, so this has to follow the loop that fills in the curves.
    model.clips.push_back(opening);
    model.clips.push_back(closing);
}

}  // namespace art::hall
