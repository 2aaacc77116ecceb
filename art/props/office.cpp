// The lost property office: windows ahead, shelves and departures to the left, doors behind, snacks to the right.
#include <array>

#include "art/furniture/furniture.h"
#include "art/furniture/outdoors.h"
#include "art/furniture/room.h"
#include "art/furniture/signs.h"
#include "art/props/props.h"

namespace art {
namespace {

// Half the floor's width along X and half its depth along Z, so y here is a Z distance and the
// floor measures 11 by 10.
constexpr Vec2 kHalfRoom{5.5f, 5};
constexpr float kHeight = 4.4f;
constexpr Color kMint = Rgb(0xB5F0EA);
constexpr Color kButter = Rgb(0xFFEBB8);

// The heights and spots from here on are read both by Middle, which builds the stands, and by
// AddPlaces, which sets the markers on them, so a change moves both together.
constexpr float kPlinthHeight = 0.8f;
constexpr float kLaunchPadHeight = 0.62f;
constexpr Vec3 kRocketSpot{2.25f, 0, 1.7f};
constexpr Vec3 kEaselSpot{-2.75f, 0, 2.1f};
constexpr float kEaselYaw = -24;
constexpr float kPanelMiddle = 1.42f;
constexpr Vec3 kUrnSpot{3.3f, 0, -1.2f};
constexpr Vec3 kGnomeSpot{-3.1f, 0, -1.5f};

// The shaft stops 0.05 below the top and the coloured slab takes up the last 0.1, so the shaft
// ends inside the slab and the slab's top lies exactly at `height`. For the launch pad the shaft
// ends at 0.57 and the slab fills 0.52 to 0.62.
Assembly Plinth(float radius, float height, Color color) {
    constexpr int kRound = 48;  // sides enough to look round from right beside it
    Assembly plinth;
    plinth.Add(Puck(radius * 0.85f, radius * 0.85f, height - 0.05f, 0.02f, kRound), kWhite, kSatin);
    plinth.Add(Puck(radius, radius, 0.12f, 0.04f, kRound), kNavy, kSatin);
    plinth.Add(Puck(radius, radius, 0.1f, 0.035f, kRound), color, kSatin, Move({0, height - 0.1f, 0}));
    // The last argument is held to the smaller half extent: 0.31 for the low, wide launch pad,
    // from its height, but 0.288 for the taller plinths, from their radius.
    plinth.Shade({0, height / 2, 0}, {radius * 0.8f, height / 2, radius * 0.8f}, std::min(radius * 0.8f, height / 2));
    plinth.Obstruct({0, height / 2, 0}, {radius * 0.85f, height / 2, radius * 0.85f});
    return plinth;
}

/// The stand and frame of the dirty panel.
Assembly Easel() {
    constexpr float kHalfFrame = kPanelSize / 2 + 0.09f;
    Assembly easel;
    // The board's front is at Z = 0.005, just behind the picture that AddPlaces puts at Z = 0, so
    // the two surfaces don't coincide.
    easel.Block({0, kPanelMiddle, 0.065f}, {kHalfFrame, kHalfFrame, 0.06f}, 0.06f, kWood);
    for (const float side : kSides) {
        // The legs end at 0.68 and the frame starts at 0.58, so their tops are buried in the
        // board.
        easel.Block({side * 0.55f, 0.35f, 0.065f}, {0.04f, 0.33f, 0.04f}, 0.03f, kSteel);
        easel.Block({side * 0.55f, 0.04f, 0.065f}, {0.06f, 0.04f, 0.36f}, 0.035f, kNavy);
    }
    easel.Add(WallSign("broom", "Wipe me!", "", kYellow),
              Move({0, kPanelMiddle + kHalfFrame + 0.16f, 0.09f}) * Scale(0.6f));
    // Reaches from the frame's top at 2.26 to just below the floor, so the gap between the legs is
    // blocked too.
    easel.Obstruct({0, kPanelMiddle - 0.3f, 0.075f}, {kHalfFrame, kHalfFrame + 0.3f, 0.06f});
    return easel;
}

// Raised by its own half height, so that it stands on the origin and can be put straight onto a
// shelf.
Assembly Parcel(Vec3 halfSize, Color paper, Color ribbon) {
    Assembly parcel;
    parcel.Block({0, halfSize.y, 0}, halfSize, 0.02f, paper, {}, {0.15f, 0.2f});
    // Stands out 0.003 above and in front of the paper, which keeps the two from flickering
    // through each other.
    parcel.Add(Box({0.025f, halfSize.y + 0.003f, halfSize.z + 0.003f}, 0.02f), ribbon, {0.15f, 0.2f},
               Move({0, halfSize.y, 0}));
    return parcel;
}

/// Three shelves of what nobody came back for.
Assembly LostLuggageRack(int seed) {
    constexpr std::array kColors{kYellow, kPurple, kCoral, kSky, kGreen, kRed, kBlue};
    constexpr float kHalfWidth = 1.1f;
    Assembly rack;
    for (const float side : kSides)
        rack.Block({side * kHalfWidth, 1.15f, -0.25f}, {0.035f, 1.15f, 0.24f}, 0.025f, kNavy);
    for (int shelf = 0; shelf < 3; ++shelf) {
        // The tops come at 0.2, 1.0 and 1.8. Each board is centred half its thickness lower, so
        // the luggage stands exactly on it.
        const float top = 0.2f + shelf * 0.8f;
        rack.Block({0, top - 0.03f, -0.25f}, {kHalfWidth, 0.03f, 0.24f}, 0.02f, kWood, {}, {0.15f, 0.2f});
        for (int slot = 0; slot < 4; ++slot) {
            // A number for each thing, from which its colour, turn, kind and size all follow.
            // Stepping by 5 for 4 slots shifts the colours from shelf to shelf: with seed 0 they
            // start at 0, 5 and 3 of the seven. Seeds 0 and 17 give the two racks no number in
            // common, as the first ends at 13.
            const int item = seed + shelf * 5 + slot;
            const Color color = engine::At(kColors, item % std::ssize(kColors));
            const Mat4 place = At({(slot - 1.5f) * 0.52f, top, -0.27f}, Lerp(-16.0f, 16.0f, Scatter(item)));
            if (Scatter(item * 11) < 0.5f) {
                rack.Add(Suitcase(color, Handle::Stowed), place * Scale(Lerp(0.8f, 1.0f, Scatter(item * 3))));
            } else {
                rack.Add(Parcel({0.19f, Lerp(0.1f, 0.22f, Scatter(item * 3)), 0.15f}, color, kCream), place);
            }
        }
    }
    // Drops whatever obstacles the parts have brought and blocks the rack as a single box. This
    // has to follow the loops, or the luggage would add its own again.
    rack.obstacles.clear();
    rack.Obstruct({0, 1.15f, -0.25f}, {kHalfWidth, 1.15f, 0.25f});
    return rack;
}

// Each side of the room is laid out as seen from the middle, with its wall at Z = 0.

Assembly WindowSide() {
    // Negative Z leads from the wall into the room, so everything that stands on the floor has a Z
    // below 0.
    Assembly side = WindowWall(2 * kHalfRoom.x, kHeight, 5);
    side.Add(SeatRow(kBlue), At({3.1f, 0, -0.75f}));
    side.Add(SeatRow(kCoral), At({-1.3f, 0, -0.75f}));
    side.Add(PottedPlant(kCoral, 1), At({0.85f, 0, -0.9f}) * Scale(0.85f));
    side.Add(PottedPlant(kWhite, 3), At({4.85f, 0, -0.9f}) * Scale(1.1f));
    side.Add(PottedPlant(kYellow, 5), At({-4.7f, 0, -0.9f}) * Scale(1.2f));
    side.Add(Suitcase(kYellow), At({3.9f, 0, -1.7f}, 24) * Scale(1.1f));
    side.Add(Suitcase(kPurple), At({-0.45f, 0, -1.6f}, -18));
    return side;
}

Assembly ShelvesSide() {
    // This wall runs along the room's depth, so its length comes from kHalfRoom.y, unlike the
    // windows and the doors.
    Assembly side = PaintedWall(2 * kHalfRoom.y, kHeight, kMint);
    side.Add(DeparturesBoard(), Move({2.9f, 2.6f, 0}) * Scale(0.95f));
    side.Add(SeatRow(kYellow), At({2.6f, 0, -0.45f}));
    side.Add(LostLuggageRack(0), Move({-0.4f, 0, 0}));
    side.Add(LostLuggageRack(17), Move({-2.85f, 0, 0}));
    side.Add(WallSign("briefcase", "Unclaimed since Tuesday", "", kTeal), Move({-1.6f, 3.05f, 0}) * Scale(0.9f));
    return side;
}

Assembly DoorSide() {
    Assembly side = PaintedWall(2 * kHalfRoom.x, kHeight, kButter);
    side.Add(DoubleDoors(kBlue));
    side.Add(WallSign("exit-to-app", "Way out", "arrow-down", kGreen), Move({0, 2.95f, 0}) * Scale(0.9f));
    side.Add(Poster("sunglasses", "GO SOUTH", "your bag already has", kCoral), Move({-3.5f, 2.1f, 0}));
    side.Add(Poster("image-filter-hdr", "THE ALPS", "mostly uphill", kSky), Move({-2.35f, 2.1f, 0}));
    side.Add(SeatRow(kPurple), At({-3.1f, 0, -0.45f}));
    side.Add(WallClock(), Move({3.2f, 2.6f, 0}) * Scale(1.2f));
    side.Add(BaggageTrolley(), At({3.2f, 0, -0.75f}, 12));
    side.Add(PottedPlant(kYellow, 7), At({1.75f, 0, -0.7f}));
    side.Add(PottedPlant(kCoral, 2), At({-4.85f, 0, -0.75f}));
    return side;
}

Assembly SnackSide() {
    Assembly side = PaintedWall(2 * kHalfRoom.y, kHeight, kMint);
    side.Add(VendingMachine(), Move({-2.3f, 0, -0.4f}) * Scale(1.1f));
    side.Add(LitterBin(kGreen), Move({-1.3f, 0, -0.3f}));
    side.Add(WallSign("coffee", "Snacks", "", kCoral), Move({-2.2f, 2.75f, 0}) * Scale(0.9f));
    side.Add(SeatRow(kBlue, 5), At({1.2f, 0, -0.45f}));
    side.Add(Poster("rocket", "THE MOON", "one bag only", kPurple), Move({0.05f, 2.15f, 0}));
    side.Add(Poster("fish", "SEA VIEW", "from every seat", kBlue), Move({1.2f, 2.15f, 0}));
    side.Add(Poster("duck", "FOUND", "one duck, very rude", kGreen), Move({2.35f, 2.15f, 0}));
    side.Add(Suitcase(kCoral), At({3.1f, 0, -0.6f}, -20));
    return side;
}

Assembly Middle() {
    Assembly middle = Counter({1.25f, 0.42f});
    middle.Patch({0, 0.8f, -0.346f}, {0.62f, 0.09f}, 0.06f, kNavy);
    // Lies 0.006 in front of the navy patch, towards -Z, so that the letters are not lost in it.
    middle.Label({0, 0.8f, -0.352f}, Icon("glass-tulip") + " HANDLE WITH CARE", 0.1f, kWhite);
    middle.Add(ServiceBell(), Move({-0.62f, kCounterHeight, -0.27f}) * Scale(1.2f));
    middle.Add(CoffeeMug(), At({0.32f, kCounterHeight, -0.3f}, 10) * Scale(1.15f));
    middle.Add(Plinth(0.55f, kLaunchPadHeight, kPurple), Move(kRocketSpot));
    middle.Ground(kRocketSpot + kUp * kLaunchPadHeight, Vec2(0.48f));
    middle.Add(Plinth(0.36f, kPlinthHeight, kYellow), Move(kUrnSpot));
    middle.Add(Plinth(0.36f, kPlinthHeight, kGreen), Move(kGnomeSpot));
    middle.Add(Easel(), At(kEaselSpot, kEaselYaw));
    middle.Add(QueueBarrier({{1.2f, 1.8f}, {1.8f, 2.7f}, {3.2f, 2.5f}}));
    // The last argument is what remains between the sign's height and the ceiling, 0.95. Change
    // 3.45 in both places.
    middle.Add(HangingSign("magnify", "Lost & Found", "", kYellow, kHeight - 3.45f), Move({0, 3.45f, 3}));
    return middle;
}

// Hangs every marker under one parent. Positions are in the room's own coordinates, and yaw is in
// degrees.
void AddPlaces(Model& model) {
    const NodeId places = model.AddMarker("Places");
    const auto place = [&](const char* name, Vec3 position, float yaw) {
        model.AddMarker(name, position, Euler(0, yaw, 0), places);
    };
    place("Vase", {0, kCounterHeight, 0}, 0);
    place("Piggy Bank", {-0.9f, kCounterHeight, 0.05f}, -50);
    place("Teapot", {-0.45f, kCounterHeight, 0.08f}, 10);
    place("Melon", {0.6f, kCounterHeight, 0}, 20);
    place("Urn", kUrnSpot + kUp * kPlinthHeight, 0);
    place("Gnome", kGnomeSpot + kUp * kPlinthHeight, -80);
    place("Rocket", kRocketSpot + kUp * kLaunchPadHeight, 0);
    // Given by its middle, not its foot, because the picture is a quad centred on its origin. The
    // yaw is the easel's, which keeps the picture parallel to the board.
    place("Dirty Panel", kEaselSpot + kUp * kPanelMiddle, kEaselYaw);
}

}  // namespace

// Starts from the middle of the room and turns each side so that its local +Z points outwards: a
// yaw of 90, for example, takes +Z to +X for the snacks. The sides can then all be laid out in the
// same way.
Model LostPropertyOffice() {
    Assembly room = Middle();
    room.Add(WindowSide(), At({0, 0, kHalfRoom.y}, 0));
    room.Add(SnackSide(), At({kHalfRoom.x, 0, 0}, 90));
    room.Add(DoorSide(), At({0, 0, -kHalfRoom.y}, 180));
    room.Add(ShelvesSide(), At({-kHalfRoom.x, 0, 0}, -90));
    room.Add(Ceiling(kHalfRoom, kHeight));

    // The rectangle reaches 0.2 beyond the walls on every side. The room is moved from here, so
    // anything more for it has to be added above; markers go on the finished model.
    Model model = FinishRoom(std::move(room), {-kHalfRoom - 0.2f, kHalfRoom + 0.2f}, Airfield());
    AddPlaces(model);
    return model;
}

}  // namespace art
