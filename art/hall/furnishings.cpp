/*
 * Dresses the hall with seats, plants, signs, posters and luggage. Four builders cover the waiting
 * area and the left, right and back sides; each places its things in hall coordinates, so
 * Furnishings adds up their results without moving them. The wall helpers from hall.h turn a thing
 * so that its front, local -Z, faces into the hall. Out and PosterSize come after them in the
 * product, so they act in the wall's own frame.
 */
#include <array>

#include "art/furniture/furniture.h"
#include "art/furniture/room.h"
#include "art/furniture/signs.h"
#include "art/hall/hall.h"

namespace art::hall {
namespace {

constexpr float kPosterHeight = 2.3f;

/// So many metres out from a wall.
Mat4 Out(float metres) {
    // Goes between the wall transform and any Scale. The scale is then applied first and leaves
    // the distance in true metres.
    return Move({0, 0, -metres});
}

Mat4 PosterSize() {
    return Scale(1.3f);
}

/// Between the ropes and the windows.
Assembly WaitingArea() {
    constexpr float kSignHeight = 3.4f;  // low enough to stay clear of the counters at the top of the screen
    constexpr float kSignSize = 0.85f;
    // The sign is scaled after it is built, so its hanger is made longer by the same factor: 3.8 /
    // 0.85 = 4.47, which shrinks back to the 3.8 m up to the ceiling.
    constexpr float kSignDrop = (kHeight - kSignHeight) / kSignSize;
    Assembly area;
    area.Add(SeatRow(kBlue), At({3.5f, 0, 8.6f}, 4));
    area.Add(SeatRow(kBlue), At({4.9f, 0, kFront - 0.5f}));
    area.Add(SeatRow(kCoral), At({-3.3f, 0, kFront - 0.5f}));
    area.Add(PottedPlant(kCoral, 1), At({2.05f, 0, 10.5f}) * Scale(1.1f));
    area.Add(PottedPlant(kWhite, 3), At({6.75f, 0, 6.9f}) * Scale(1.35f));
    area.Add(Suitcase(kYellow), At({3.55f, 0, 5.15f}, 20) * Scale(1.15f));
    area.Add(Suitcase(kCoral), At({5.15f, 0, 8.3f}, -15));
    area.Add(Suitcase(kPurple), At({-0.62f, 0, 5.0f}, -22));
    area.Add(HangingSign("airplane-takeoff", "Gates 1-12", "arrow-right", kYellow, kSignDrop),
             At({5.55f, kSignHeight, 10.6f}) * Scale(kSignSize));
    area.Add(HangingSign("briefcase", "Baggage", "arrow-up", kAqua, kSignDrop),
             At({3, kSignHeight, 10.6f}) * Scale(kSignSize));
    // The partition's face already looks along -Z, so what hangs on it needs no turn. Depth keeps
    // its scale of 1 while the face shrinks to 0.55.
    area.Add(DeparturesBoard(), Move({-4.18f, 2.45f, kPartitionZ - 0.06f}) * Scale({0.55f, 0.55f, 1}));
    area.Add(WallClock(), Move({-5.5f, 4.9f, kPartitionZ}) * Scale(2.2f));
    area.Add(Poster("water", "NO LIQUIDS", "soup is a liquid", kSky),
             Move({-6.45f, kPosterHeight, kPartitionZ}) * PosterSize());
    return area;
}

Assembly LeftSide() {
    Assembly side;
    side.Add(Poster("sunglasses", "GO SOUTH", "your bag already has", kCoral),
             OnLeftWall(-0.1f, kPosterHeight) * PosterSize());
    side.Add(Poster("duck", "WANTED", "for fowl play", kGreen), OnLeftWall(-1.7f, kPosterHeight) * PosterSize());
    side.Add(Poster("image-filter-hdr", "THE ALPS", "mostly uphill", kPurple),
             OnLeftWall(-3.3f, kPosterHeight) * PosterSize());
    side.Add(SeatRow(kYellow), OnLeftWall(-1.7f) * Out(0.33f));
    side.Add(LitterBin(kGreen), OnLeftWall(0.6f) * Out(0.25f));
    side.Add(PottedPlant(kCoral, 2), At({-6.9f, 0, -4.6f}) * Scale(1.3f));
    // Centred on the corner of the hall, so the box reaches 0.85 m along both walls, past the
    // plant's middle at x = -6.9 and z = -4.6.
    side.Obstruct({-kHalfWidth, 0.6f, kBack}, {0.85f, 0.6f, 0.85f});  // so that nobody falls behind that plant
    return side;
}

Assembly RightSide() {
    Assembly side;
    side.Add(VendingMachine(), OnRightWall(-0.5f) * Out(0.38f) * Scale(1.1f));
    side.Add(WallSign("coffee", "Snacks", "", kCoral), OnRightWall(-0.5f, 2.75f) * Scale(0.9f));
    side.Add(SeatRow(kCoral), OnRightWall(-2.6f) * Out(0.33f));
    side.Add(Poster("rocket", "THE MOON", "one bag only", kPurple), OnRightWall(-2.6f, kPosterHeight) * PosterSize());
    side.Add(PottedPlant(kYellow, 7), OnRightWall(1.1f) * Out(0.55f) * Scale(1.15f));
    return side;
}

/// A painted sunrise, for the shop to stand in front of.
Assembly Mural() {
    constexpr std::array kBands{kCoral, Rgb(0xFF9F4A), kYellow, Rgb(0xFFE9A8)};
    constexpr float kHorizon = 0.99f;
    Assembly mural;
    for (int band = 0; band < std::ssize(kBands); ++band) {
        Contour arch;
        // Twenty-four steps of 1/48 turn make a half circle, and the fill closes it along the
        // horizon. The radii shrink from 2.62 to 1.72 as the bands come forward by one layer each,
        // so the larger ones show as rings.
        for (int step = 0; step <= 24; ++step) arch.push_back(OnCircle(step / 48.0f) * (2.62f - 0.3f * band));
        mural.Add(Fill({arch}), engine::At(kBands, band), {0, 0.8f}, Move({0, kHorizon, -kLayer * (band + 1)}));
    }
    return mural;
}

Assembly BackSide() {
    Assembly side;
    side.Add(Mural(), OnBackWall(0));
    side.Add(Poster("trophy", "STAFF PICK", "94 months running", kTeal),
             OnBackWall(3.3f, kPosterHeight) * PosterSize());
    side.Add(Poster("hand-pointing-right", "BE NICE", "or at least be quick", kCoral),
             OnBackWall(4.9f, kPosterHeight) * PosterSize());
    side.Add(BaggageTrolley(), OnBackWall(4.3f) * Out(0.35f));
    side.Add(DoubleDoors(kTeal), OnBackWall(-4.4f));
    side.Add(WallSign("key", "Staff (both of us)", "", kYellow), OnBackWall(-4.4f, 2.95f) * Scale(0.8f));
    return side;
}

}  // namespace

Assembly Furnishings() {
    Assembly all;
    for (const auto part : {WaitingArea, LeftSide, RightSide, BackSide}) all.Add(part());
    return all;
}

}  // namespace art::hall
