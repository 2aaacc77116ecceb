// Painted walls with a row of windows above them, glass towards the apron, and a roof that is open over the desk.
#include <array>

#include "art/furniture/room.h"
#include "art/hall/hall.h"

namespace art::hall {
namespace {

constexpr float kStoreyHeight = 4.4f;
constexpr float kGlassHeight = 5.35f;
/// Where the right wall turns from plaster to glass.
constexpr float kGlassFrom = kLounge.z + kLounge.halfWidth + kWallThickness;
// A Rect lies on the floor plan here, so its y stands for the hall's z.
constexpr Rect kSkylight{{-3.3f, -1.9f}, {3.3f, 5.3f}};
constexpr Color kCeiling = Rgb(0xFBEAD6);

/// A stock wall reaches round its corners, and would shut the openings beside it.
Assembly Flush(Assembly wall, float length, float height) {
    // The wall's painted face is at z = 0 and its body behind it, towards +Z, so the one box that
    // replaces the stock obstacles is centred half a thickness back and ends exactly at the
    // length.
    wall.obstacles.clear();
    wall.Obstruct({0, height / 2, kWallThickness / 2}, Vec3(length, height, kWallThickness) / 2.0f);
    return wall;
}

Assembly Plaster(float length, float height, Color color) {
    return Flush(PaintedWall(length, height, color), length, height);
}

Assembly DoorFrame(float halfOpening) {
    constexpr float kHalfPost = 0.13f;
    constexpr float kHalfLintel = 0.17f;
    constexpr float kHalfDepth = 0.11f;
    Assembly frame;
    for (const float side : kSides) {
        // The post overlaps the opening by 1 cm, which hides the edge where the plaster stops.
        const Vec3 post{side * (halfOpening + kHalfPost - 0.01f), kDoorHeight / 2, 0.04f};
        frame.Block(post, {kHalfPost, kDoorHeight / 2 + 0.05f, kHalfDepth}, 0.04f, kWhite, {}, kPlaster);
        // Lines the cheek of the opening over the front half of the wall's thickness, z from 0 to
        // 0.25; the last quad does the same for the top.
        frame.Add(Quad({kWallThickness / 4, kDoorHeight / 2}), kSteel, kBright,
                  At({side * halfOpening, kDoorHeight / 2, kWallThickness / 4}, side * 90));
    }
    frame.Block({0, kDoorHeight + kHalfLintel - 0.01f, 0.04f},
                {halfOpening + 2 * kHalfPost + 0.03f, kHalfLintel, kHalfDepth + 0.02f}, 0.05f, kWhite, {}, kPlaster);
    frame.Add(Quad({halfOpening, kWallThickness / 4}), kSteel, kBright,
              Move({0, kDoorHeight, kWallThickness / 4}) * TurnX(-90));
    frame.shading.clear();
    return frame;
}

Assembly Clerestory(float length) {
    constexpr float kPaneWidth = 2.1f;
    Assembly windows;
    // The pane count follows the length, so panes stay close to 2.1 m: a run of 16.7 m gives 7.95,
    // rounded to 8.
    windows.Add(WindowWall(length, kHeight - kStoreyHeight, static_cast<int>(std::round(length / kPaneWidth))),
                Move({0, kStoreyHeight, 0}));
    windows.shading.clear();
    windows.veil = {};
    return windows;
}

/// Windows from the floor up, under a band of plaster.
Assembly Glazing(float length, int panes) {
    constexpr float kHalfBand = (kHeight - kGlassHeight) / 2;
    Assembly wall = WindowWall(length, kGlassHeight, panes);
    wall.Add(Quad({length / 2, kHalfBand}), kCream, kBright, Move({0, kHeight - kHalfBand, 0}));
    wall.Add(Box({length / 2, 0.07f, 0.08f}, 0.025f), kTeal, kPlaster, Move({0, kHeight - 0.07f, 0}));
    wall.obstacles.clear();
    // Stands 18 cm in front of the glass and runs half a metre past both ends, so that it overlaps
    // the neighbouring walls at the corners. The box in Flush, by contrast, ends at the length.
    wall.Obstruct({0, kHeight / 2, kWallThickness - 0.18f}, {length / 2 + kWallThickness, kHeight / 2, kWallThickness});
    return wall;
}

Assembly Column() {
    constexpr float kRadius = 0.3f;
    Assembly column;
    column.Add(Rod({}, kUp * kHeight, kRadius, 16), kWhite, {0.15f, 0.35f});
    column.Add(Puck(kRadius + 0.04f, kRadius + 0.04f, 1, 0.03f), kWood, kPlaster);
    column.Add(Puck(kRadius + 0.02f, kRadius + 0.2f, 0.5f, 0.04f), kTeal, kPlaster, Move({0, kHeight - 0.5f, 0}));
    column.Shade({0, 0.5f, 0}, {kRadius, 0.5f, kRadius}, kRadius);
    column.Obstruct({0, kHeight / 2, 0}, {kRadius, kHeight / 2, kRadius});
    return column;
}

Assembly LeftWall() {
    // PiercedWall keeps its opening in the middle, so an end is found by mirroring the partition
    // in the opening: 2 * 2.6 - 5.8 = -0.6, and 2 * 7.6 - 5.8 = 9.4 for the arrivals. The two
    // pierced pieces then meet at the partition, and plain plaster fills the rest up to the
    // corners.
    constexpr float kNearEnd = 2 * kWayOut.z - kPartitionZ;
    constexpr float kFarEnd = 2 * kArrivals.z - kPartitionZ;
    Assembly wall;
    wall.Add(Plaster(kNearEnd - kBack, kStoreyHeight, kMint), OnLeftWall((kNearEnd + kBack) / 2));
    wall.Add(PiercedWall(kPartitionZ - kNearEnd, kStoreyHeight, kMint, kWayOut), OnLeftWall(kWayOut.z));
    wall.Add(PiercedWall(kFarEnd - kPartitionZ, kStoreyHeight, kMint, kArrivals), OnLeftWall(kArrivals.z));
    wall.Add(Plaster(kFront - kFarEnd, kStoreyHeight, kMint), OnLeftWall((kFront + kFarEnd) / 2));
    wall.Add(Clerestory(kFront - kBack), OnLeftWall((kFront + kBack) / 2));
    return wall;
}

Assembly RightWall() {
    constexpr float kNearEnd = 2 * kLounge.z - kGlassFrom;
    Assembly wall;
    wall.Add(Plaster(kNearEnd - kBack, kStoreyHeight, kMint), OnRightWall((kNearEnd + kBack) / 2));
    wall.Add(PiercedWall(kGlassFrom - kNearEnd, kStoreyHeight, kMint, kLounge), OnRightWall(kLounge.z));
    // Stops where the glass begins, because Glazing already reaches the ceiling. The column stands
    // at the joint.
    wall.Add(Clerestory(kGlassFrom - kBack), OnRightWall((kGlassFrom + kBack) / 2));
    wall.Add(Glazing(kFront - kGlassFrom, 2), OnRightWall((kFront + kGlassFrom) / 2));
    wall.Add(Column(), Move({kHalfWidth - 0.1f, 0, kGlassFrom}));
    return wall;
}

Assembly FrontWall() {
    constexpr float kNameHeight = 6.72f;
    Assembly wall = Glazing(2 * kHalfWidth, 6);
    wall.Label({0.6f, kNameHeight, -0.02f}, "TARNWICK " + Icon("airplane-takeoff") + " INTERNATIONAL", 0.62f, kTeal);
    wall.Add(Column(), Move({0.15f - kHalfWidth, 0, -0.15f}));
    return wall;
}

Assembly Partition() {
    constexpr float kLength = kPartitionEnd + kHalfWidth;
    constexpr float kMiddle = kPartitionEnd - kLength / 2;
    constexpr float kHalfThickness = kWallThickness / 2;
    Assembly wall;
    wall.Add(Plaster(kLength, kHeight, Rgb(0x9FE0DC)), At({kMiddle, 0, kPartitionZ}));
    // Turned round and set one thickness further back, this wall fills the same slab as the first,
    // from z = 5.8 to 6.3, and gives the arrivals side a painted face of its own.
    wall.Add(Plaster(kLength, kHeight, kMint), At({kMiddle, 0, kPartitionZ + kWallThickness}, 180));
    wall.Add(Column(), Move({kPartitionEnd - 0.1f, 0, kPartitionZ + kHalfThickness}));
    return wall;
}

Assembly PendantLamp(Color shade, float drop) {
    Assembly lamp;
    lamp.Add(Rod({}, -kUp * drop, 0.012f, 4), kNavy);
    lamp.Add(Lathe({{0.42f, -0.36f}, {0.38f, -0.2f}, {0.24f, -0.05f}, {0, 0.02f}}, 14), shade, {0.4f, 0.45f},
             Move(-kUp * drop));
    // Ends at radius 0.42 and height -0.36, the point where the shade begins, so the two close
    // without a gap as long as both keep it.
    lamp.Add(Lathe({{0, -0.47f}, {0.2f, -0.44f}, {0.42f, -0.36f}}, 14), Rgb(0xFFFBE6), kGlowing, Move(-kUp * drop));
    return lamp;
}

/// A part of the roof, with its beams. It is deep, so that nothing thrown up the skylight comes down on top.
Assembly RoofPanel(Rect area) {
    constexpr float kHalfDepth = 2.5f;
    constexpr float kBeamSpacing = 1.2f;
    const Vec2 half = area.Size() / 2.0f;
    const Vec3 middle{area.Center().x, kHeight, area.Center().y};
    Assembly panel;
    panel.Add(Quad(half), kCeiling, {0, 0.85f}, Move(middle) * TurnX(-90));
    // Beams are counted from the back wall and not from the panel's edge, so those of neighbouring
    // panels fall into line: -4.9, -3.7, -2.5 and so on. A panel that starts at -1.9 skips to
    // -1.3.
    for (int beam = 0; kBack + (beam + 0.25f) * kBeamSpacing < area.max.y; ++beam) {
        const float z = kBack + (beam + 0.25f) * kBeamSpacing;
        if (z < area.min.y) continue;
        panel.Add(Box({half.x, 0.12f, 0.08f}, 0.04f), kWood, kBright, Move({middle.x, kHeight - 0.06f, z}));
    }
    panel.Obstruct(middle + kUp * kHalfDepth, {half.x, kHalfDepth, half.y});
    return panel;
}

/// One side of the skylight's well, with a string of pennants under it.
Assembly SkylightSide(float length) {
    constexpr std::array kPennants{kCoral, kYellow, kBlue, kGreen, kPurple};
    constexpr float kPennantPitch = 0.48f;
    Assembly side;
    side.Add(Box({length / 2 + 0.2f, 0.2f, 0.16f}, 0.06f), kTeal, kBright, Move({0, -0.06f, 0.1f}));
    side.Add(Quad({length / 2, 0.4f}), kWhite, {0, 0.7f}, Move({0, 0.4f, 0}));
    side.Add(Box({length / 2, 0.06f, 0.06f}, 0.03f), kYellow, kBright, Move({0, 0.8f, 0}));

    // A parabola: both ends hang at -0.26 and the middle, at t = 0.5, at -0.26 - 0.6 = -0.86. It
    // stays in the plane z = 0, so the pennants below can take its points as Vec2 and lose
    // nothing.
    const auto cord = [length](float t) { return Vec3((t - 0.5f) * length, -0.26f - 2.4f * t * (1 - t), 0); };
    side.Add(Tube(cord, 0.01f, 12, 3), kNavy);
    // Rounded down, so the pennants spread to fill the cord: 6.6 / 0.48 gives 13, about 0.51 m
    // apart. Each takes the middle 76 percent of its share.
    const int count = static_cast<int>(length / kPennantPitch);
    for (int k = 0; k < count; ++k) {
        const Vec2 left = cord((k + 0.12f) / count);
        const Vec2 right = cord((k + 0.88f) / count);
        side.Add(TwoSided(Fill({{left, (left + right) / 2.0f - Vec2(0, 0.44f), right}})),
                 engine::At(kPennants, k % std::ssize(kPennants)), {0, 0.8f});
    }
    return side;
}

Assembly Roof() {
    constexpr Vec2 kLow = kSkylight.min;
    constexpr Vec2 kHigh = kSkylight.max;
    const Vec2 middle = kSkylight.Center();
    Assembly roof;
    roof.Add(RoofPanel({{-kHalfWidth, kBack}, {kHalfWidth, kLow.y}}));
    roof.Add(RoofPanel({{-kHalfWidth, kHigh.y}, {kHalfWidth, kFront}}));
    // The side panels fill just the length between the first two, so no two panels overlap.
    roof.Add(RoofPanel({{-kHalfWidth, kLow.y}, {kLow.x, kHigh.y}}));
    roof.Add(RoofPanel({{kHigh.x, kLow.y}, {kHalfWidth, kHigh.y}}));
    // A side faces -Z as built, so the four yaws turn them all towards the middle of the skylight.
    roof.Add(SkylightSide(kSkylight.Size().x), At({middle.x, kHeight, kHigh.y}));
    roof.Add(SkylightSide(kSkylight.Size().x), At({middle.x, kHeight, kLow.y}, 180));
    roof.Add(SkylightSide(kSkylight.Size().y), At({kHigh.x, kHeight, middle.y}, 90));
    roof.Add(SkylightSide(kSkylight.Size().y), At({kLow.x, kHeight, middle.y}, -90));
    for (const float side : kSides) {
        roof.Add(PendantLamp(kYellow, 1.5f), Move({side * 5.4f, kHeight, -2.5f}));
        roof.Add(PendantLamp(kCoral, 1.9f), Move({side * 5.4f, kHeight, 0.5f}));
        roof.Add(PendantLamp(kYellow, 1.5f), Move({side * 5.4f, kHeight, 3.5f}));
        roof.Add(PendantLamp(kCoral, 1.2f), Move({side * 5.4f, kHeight, 8.7f}));
    }
    return roof;
}

}  // namespace

Assembly PiercedWall(float length, float height, Color plaster, const Annex& annex) {
    const float pier = length / 2 - annex.halfOpening;
    const float halfOverhead = (height - kDoorHeight) / 2;
    Assembly wall = DoorFrame(annex.halfOpening);
    for (const float side : kSides)
        wall.Add(Plaster(pier, height, plaster), Move({side * (annex.halfOpening + pier / 2), 0, 0}));
    // Taken from a full-height wall, so its upper part matches the piers. Below 2.8 m it is cut
    // away, and the lintel, which reaches 2.83, covers the edge.
    Mesh overhead = PaintedWall(2 * annex.halfOpening, height, plaster).mesh;
    wall.mesh.Add(overhead.RemoveWhere([](Vec3 at) { return at.y < kDoorHeight + 0.3f; }));
    // Blocks just the part above the door: with a height of 4.4, from 2.5 to 4.4.
    wall.Obstruct({0, height - halfOverhead, kWallThickness / 2},
                  {annex.halfOpening, halfOverhead, kWallThickness / 2});
    return wall;
}

Assembly Shell() {
    Assembly shell;
    for (const auto part : {Partition, LeftWall, RightWall, Roof}) shell.Add(part());
    // FrontWall is built about z = 0, unlike the four above, which place themselves in the hall.
    shell.Add(FrontWall(), Move({0, 0, kFront}));
    shell.Add(PaintedWall(2 * kHalfWidth, kStoreyHeight, Rgb(0xD5E6FF)), OnBackWall(0));
    shell.Add(Clerestory(2 * kHalfWidth), OnBackWall(0));
    return shell;
}

}  // namespace art::hall
