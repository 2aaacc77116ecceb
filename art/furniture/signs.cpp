/*
 * Assembles signs, boards, posters and a clock from solid backings with flat paint in front.
 * Viewers look along +Z, so nearer paint has a smaller Z: each function sets a kFace for its front
 * and steps towards the viewer by kLayer wherever one flat piece covers another. Pieces that
 * shared a depth would flicker. HangingSign is made of two WallSigns back to back; the others
 * stand alone.
 */
#include "art/furniture/signs.h"

#include <array>

namespace art {
namespace {

constexpr float kSignDepth = 0.07f;
/// Metres between layers of paint: enough for the depth buffer from across a hall.
constexpr float kLayer = 0.006f;

struct Flight {
    std::string_view time;
    std::string_view city;
    std::string_view status;
    Color statusColor;
};

constexpr Color kOnTime = Rgb(0x7CF09A);
constexpr std::array kFlights{
    Flight{"09:15", "LISBON", "BOARDING", kYellow},
    Flight{"09:40", "TOKYO", "ON TIME", kOnTime},
    Flight{"10:05", "NAIROBI", "DELAYED", Rgb(0xFF8F7E)},
    Flight{"10:30", "LIMA", "ON TIME", kOnTime},
};

}  // namespace

Assembly WallSign(std::string_view icon, std::string_view caption, std::string_view arrow, Color accent) {
    constexpr float kCaptionSize = 0.3f;
    constexpr float kIndent = 0.64f;
    constexpr float kFace = -kSignDepth - kLayer;
    // Half the total width: 0.64 for the icon, the caption, then 0.6 for an arrow or a 0.2 margin.
    // A caption 1.16 m wide with an arrow gives 2.4 / 2 = 1.2. The pieces below are placed from
    // the edges at -half and half.
    const float half = (kIndent + TextWidth(caption, kCaptionSize) + (arrow.empty() ? 0.2f : 0.6f)) / 2;
    Assembly sign;
    sign.Add(Extrude({RoundedRectangle({half, 0.3f}, 0.09f)}, kSignDepth / 2, 0.02f), kNavy, {0.15f, 0.3f},
             Move({0, 0, -kSignDepth / 2}));
    sign.Patch({0.32f - half, 0, kFace}, Vec2(0.21f), 0.07f, accent);
    sign.Label({0.32f - half, 0, kFace - kLayer}, Icon(icon), 0.36f, kNavy);
    sign.Label({kIndent - half, 0, kFace}, caption, kCaptionSize, kWhite, Align::Left);
    if (!arrow.empty()) sign.Label({half - 0.28f, 0, kFace}, Icon(arrow), 0.36f, accent);
    return sign;
}

Assembly HangingSign(std::string_view icon, std::string_view caption, std::string_view arrow, Color accent,
                     float drop) {
    // From behind, the same way is to the other hand.
    const std::string_view backArrow = arrow == "arrow-left"    ? "arrow-right"
                                       : arrow == "arrow-right" ? "arrow-left"
                                                                : arrow;
    Assembly sign = WallSign(icon, caption, arrow, accent);
    sign.Add(WallSign(icon, caption, backArrow, accent), TurnY(180));
    // Measured while the mesh holds just the two boards. The rods start at 0.28, inside the
    // board's half height of 0.3, so that no gap shows, and `drop` counts from the sign's centre.
    const float x = sign.mesh.Extent().max.x * 0.7f;
    sign.Add(Paired(Rod({x, 0.28f, 0}, {x, drop, 0}, 0.014f, 5)), kSteel);
    return sign;
}

Assembly DeparturesBoard() {
    constexpr float kFace = -0.14f - kLayer;
    Assembly board;
    board.Block({0, 0, -0.07f}, {1.5f, 0.95f, 0.07f}, 0.07f, kNavy);
    board.Label({-1.33f, 0.65f, kFace}, Icon("airplane-takeoff") + " DEPARTURES", 0.27f, kYellow, Align::Left);
    // Rows fall at 0.27, -0.05, -0.37 and -0.69. The last ends at -0.825, above the board's edge
    // at -0.95; a fifth flight would hang off it.
    float y = 0.27f;
    for (const Flight& flight : kFlights) {
        board.Patch({0, y, kFace}, {1.38f, 0.135f}, 0.05f, Rgb(0x364A7E));
        board.Label({-1.3f, y, kFace - kLayer}, flight.time, 0.19f, Rgb(0x9FD8FF), Align::Left);
        board.Label({-0.67f, y, kFace - kLayer}, flight.city, 0.19f, kWhite, Align::Left);
        board.Label({1.31f, y, kFace - kLayer}, flight.status, 0.17f, flight.statusColor, Align::Right);
        y -= 0.32f;
    }
    return board;
}

Assembly Poster(std::string_view icon, std::string_view headline, std::string_view smallPrint, Color color) {
    constexpr float kFace = -0.05f - kLayer;
    // Shrinks a long line to 0.7 m, within the 0.8 m panel, and leaves a short one at its size. A
    // text 5 m wide at size 1 gets min(0.16, 0.7 / 5) = 0.14.
    const auto fitted = [](std::string_view text, float size) { return std::min(size, 0.7f / TextWidth(text, 1)); };
    Assembly poster;
    poster.Block({0, 0, -0.025f}, {0.45f, 0.625f, 0.025f}, 0.02f, kWhite, {}, {0.15f, 0.4f});
    poster.Patch({0, 0, kFace}, {0.4f, 0.575f}, 0.02f, color);
    poster.Patch({0, 0.18f, kFace - kLayer}, Vec2(0.3f), 0.3f, kCream);
    poster.Label({0, 0.18f, kFace - 2 * kLayer}, Icon(icon), 0.44f, kNavy);
    poster.Label({0, -0.27f, kFace - kLayer}, headline, fitted(headline, 0.16f), kWhite);
    poster.Label({0, -0.44f, kFace - kLayer}, smallPrint, fitted(smallPrint, 0.085f), kNavy);
    return poster;
}

Assembly WallClock() {
    constexpr float kFace = -0.04f;
    Assembly clock;
    clock.Add(Torus(0.36f, 0.045f, 28), kCoral, {0.4f, 0.3f}, Move({0, 0, kFace}) * TurnX(90));
    clock.Patch({0, 0, kFace}, Vec2(0.35f), 0.35f, kWhite);
    const auto pointer = [&](float hour, float from, float to, float halfWidth) {
        // The plate is moved out along its ray first, then swung round the centre, clockwise to
        // the viewer at 30 degrees an hour. A negative `from` gives a hand its tail.
        clock.Add(Plate({halfWidth, (to - from) / 2}, halfWidth), kNavy, kGlowing,
                  TurnZ(-30 * hour) * Move({0, (from + to) / 2, kFace - kLayer}));
    };
    for (int hour = 0; hour < 12; ++hour) pointer(hour, hour % 3 == 0 ? 0.22f : 0.26f, 0.29f, 0.011f);
    // Both hands are in hours on the dial and have to agree: 9.15 hours is nine minutes past nine,
    // and nine minutes on the long hand is 9 / 5 = 1.8.
    pointer(9.15f, -0.03f, 0.16f, 0.02f);
    pointer(1.8f, -0.03f, 0.24f, 0.014f);
    return clock;
}

}  // namespace art
