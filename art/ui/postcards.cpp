// Each scene is drawn round the middle of a card of 960 by 540, and keeps what matters within 800 by 440.
#include "art/ui/postcards.h"

#include <fmt/core.h>

#include "art/kit/output.h"
#include "art/kit/palette.h"
#include "art/ui/cartoons.h"

namespace art {
namespace {

using S = Stencil;

// Everything is drawn through the given pen, so the caller can move, scale and tilt the passport
// as one piece.
void DrawPassport(const Pen& pen) {
    const S cover = S::Box({}, {232, 156}, 20);
    pen.Shadow(cover).Solid(cover, Rgb(0xC93550), 6);
    for (const float side : kSides) pen.Solid(S::Box({side * 110, 3}, {108, 141}, 12), Rgb(0xFFF8EA), 5);
    const Pen photo = pen.At({-110, 32});
    photo.Fill(S::Box({}, {86, 92}, 12), Rgb(0xBFE6FF));
    // The ellipse reaches down to -142 but the photo ends at -92, so it is clipped to the photo's
    // box.
    photo.Fill(S::Ellipse({0, -96}, {66, 46}) & S::Box({}, {86, 92}), kCoral);
    DrawTouristHead(photo.At({0, -6}, 0.78f));
    pen.Fill(S::Text("PASSPORT", {-110, -96}, 34).Grown(0.6f), kNavy);
    pen.Fill(S::Line({34, 108}, {186, 108}, 9) | S::Line({34, 82}, {150, 82}, 9), kSteel);
    const S mark = S::Circle({}, 76).Edge(8) | S::Circle({}, 63).Edge(3) | S::Text("OK!", {}, 58).Grown(2);
    pen.At({108, -32}, 1, 14).Fill(mark, Rgb(0x2FB258));
}

void DrawStamping(const Pen& pen) {
    DrawPassport(pen.At({0, 0}, 1.08f, 4));
    DrawStamp(pen.At({296, -84}, 0.92f, -12), kGreen, "check");
    DrawStamp(pen.At({-304, -150}, 0.8f, 11), kRed, "close");
}

void DrawXRay(const Pen& pen) {
    constexpr Color kBeam = Rgb(0x5CF5E4);
    const S monitor = S::Box({}, {310, 192}, 36);
    pen.Shadow(monitor).Solid(monitor, Rgb(0xF1F5FF)).Fill(S::Box({0, 4}, {288, 168}, 20), kMidnight);
    const S suitcase = S::Box({0, -16}, {236, 122}, 34);
    pen.Fill(suitcase, WithAlpha(kBlue, 0.35f));
    // The handle loses whatever lies inside the suitcase, or its lower part, from 78 up to the
    // case's top at 106, would show through.
    pen.Fill(suitcase.Edge(7) | (S::Box({0, 112}, {62, 34}, 20).Edge(9) - suitcase), kBeam);
    const auto ghost = [&](std::string_view icon, Vec2 at, float degrees) {
        pen.At(at, 1, degrees).Fill(S::Text(Icon(icon), {}, 96), WithAlpha(kBeam, 0.6f));
    };
    ghost("tshirt-crew", {-168, 36}, 14);
    ghost("sunglasses", {-166, -76}, -12);
    ghost("fish", {170, 40}, 24);
    ghost("umbrella", {170, -70}, -28);
    // The soft glow has to come before the duck, which sits on top of it.
    pen.Fill(S::Circle({0, -16}, 96), WithAlpha(kYellow, 0.35f), 50);
    DrawDuck(pen.At({0, -16}, 0.9f, 8));
    const Pen alarm = pen.At({296, 150}, 1, -12);
    alarm.Sticker(S::Circle({}, 50)).Solid(S::Circle({}, 50), kRed, 7).Fill(S::Text("!", {}, 84).Grown(3), kWhite);
}

void DrawExit(const Pen& pen) {
    DrawCloud(pen.At({300, -150}, 1.0f));
    DrawCloud(pen.At({-350, 170}, 0.6f));
    DrawCloud(pen.At({60, -50}, 0.45f));
    // The dark doorway is filled through this pen too, so it stays on the fuselage when the
    // airliner is moved. The gusts and the tourist use the card's pen and have to be moved
    // separately.
    const Pen airliner = pen.At({110, 74}, 0.88f, 7);
    DrawAirliner(airliner);
    airliner.Fill(S::Box({-120, 8}, {19, 32}, 10), kMidnight);
    for (const float lane : {-26.0f, 0.0f, 26.0f}) {
        const auto gust = [lane](float t) {
            // The lanes fan out on their way: they start at heights 43, 30 and 17, which are 13
            // apart, and end at -20, -46 and -72, which are 26 apart.
            return Bezier<Vec2>({-22 + lane / 2, 30 - lane / 2}, {-60, -30 - lane}, {-130, -46 - lane}, t);
        };
        pen.Fill(S::Stroke(gust, 6), WithAlpha(kWhite, 0.85f));
    }
    DrawTourist(pen.At({-244, -68}, 0.6f, 28));
}

void DrawColleague(const Pen& pen) {
    DrawRobot(pen.At({-190, -4}, 1.08f, 5));
    // The tail's tip at -66 sticks out 31 beyond the box's left side at -35. Joined into one
    // stencil, the two share a single shadow and outline.
    const S bubble = S::Box({165, 40}, {200, 104}, 50) | Corners({{-20, 80}, {-20, 20}, {-66, 30}}, 4);
    pen.Shadow(bubble).Solid(bubble, kWhite, 8);
    pen.Fill(S::Text("Have a safe and", {165, 74}, 44), kNavy).Fill(S::Text("mandatory day!", {165, 14}, 44), kNavy);
}

// A scene and its colours, light in the middle and dark towards the edge. The scene is drawn round
// the pen's origin, so one card serves both picture sizes. Only the slides use the name and the
// motto.
struct Postcard {
    const char* name;
    void (*draw)(const Pen&);
    Color light;
    Color dark;
    const char* motto;
};

constexpr Postcard kStamps{"stamps", DrawStamping, Rgb(0x62E6D6), Rgb(0x1BA0A8), "Stamp first. Ask questions never."};
constexpr Postcard kXRay{"x_ray", DrawXRay, Rgb(0xC9A9FF), Rgb(0x7F55D0), "Everybody is hiding something."};
constexpr Postcard kExit{"exit", DrawExit, Rgb(0x9ADCFF), Rgb(0x3A8FEA), "The nearest exit may be behind you."};
constexpr Postcard kRobot{"robot", DrawColleague, Rgb(0xFFDF6E), Rgb(0xFF9440), "Your colleague never takes a break."};

Canvas Sunburst(Int2 size, const Postcard& card) {
    constexpr float kRays = 14;
    Canvas sheet(size.x, size.y);
    const Vec2 center = sheet.Center();
    return sheet.Set([&card, center](Vec2 at) {
        const Vec2 way = at - center;
        // The sine makes 14 rays with 14 gaps. Multiplied by the distance and divided by 14, it is
        // close to the distance in pixels from a ray's edge, so that edge blends over about one
        // pixel all the way out instead of blurring near the rim.
        const float ray = Clamp01(0.5f + std::sin(std::atan2(way.y, way.x) * kRays) * glm::length(way) / kRays);
        // Distance is measured in half widths, so the corners are clamped to the dark colour. A
        // ray adds at most a tenth of white.
        return Lerp(Lerp(card.light, card.dark, Clamp01(glm::length(way) / center.x)), engine::kWhite, ray * 0.1f);
    });
}

Canvas& RoundCorners(Canvas& sheet) {
    const Vec2 half = sheet.Center();
    // The middle of the sheet is also its half size, hence its use for both. What remains after
    // the subtraction is the four corners, with 4 to spare outside. This has to be the last step,
    // as a later fill could paint the corners again.
    return sheet.Erase(S::Box(half, half + 4.0f) - S::Box(half, half, 28));
}

Canvas Slide(const Postcard& card) {
    constexpr float kStrip = 76;
    Canvas sheet = Sunburst({960, 540}, card);
    const Vec2 center = sheet.Center();
    // The strip hides the lowest 76, so the middle of what is left lies 38 higher; the scene goes
    // 6 below that.
    card.draw(Pen(sheet, center + Vec2(0, kStrip / 2 - 6)));
    // The box is centred on the bottom edge, so only its upper half, 76 high, lands on the sheet.
    sheet.Fill(S::Box({center.x, 0}, {center.x + 1, kStrip}), kNavy);
    sheet.Fill(S::Text(card.motto, {center.x, kStrip / 2}, 42), kWhite);
    return RoundCorners(sheet);
}

Canvas ModePicture(const Postcard& card) {
    Canvas sheet = Sunburst({640, 420}, card);
    // At this scale the 800 by 440 that matter take up 608 by 334, which fits into 640 by 420.
    card.draw(Pen(sheet, sheet.Center(), 0.76f));
    return RoundCorners(sheet);
}

}  // namespace

void BakePostcards(const Output& out) {
    for (const Postcard& card : {kStamps, kXRay, kExit, kRobot})
        out.Write(fmt::format("ui/slide_{}.png", card.name), Slide(card));
    out.Write("ui/mode_checkpoint.png", ModePicture(kStamps));
    out.Write("ui/mode_aircraft.png", ModePicture(kExit));
}

}  // namespace art
