// A holiday poster, and the dirt that hides it.
#include <array>

#include "art/kit/palette.h"
#include "art/kit/shapes.h"
#include "art/props/props.h"

namespace art {
namespace {

// Pixels along each side of the poster. Y counts upwards, so the sea is at the low values and the
// sky at the high ones.
constexpr int kSide = 768;
constexpr float kSeaLevel = 270;
constexpr Vec2 kSun{520, 400};

// Paints rays, glow and disc first, then the sunglasses and the smile over them.
void PaintSun(Canvas& poster) {
    // Must be a whole number, or the rays would break where atan2 jumps from half a turn to minus
    // half a turn.
    constexpr float kRays = 14;
    // The farthest corner is about 656 pixels from the sun, so a circle of 768 covers the whole
    // poster.
    poster.Fill(Stencil::Circle(kSun, kSide), [](Vec2 pixel) {
        const Vec2 offset = pixel - kSun;
        // Near a ray's edge this is roughly the distance to that edge in pixels, since the sine is
        // scaled by the radius over kRays. Clamping it to 0 to 1 gives an edge about one pixel
        // soft at any distance from the sun.
        const float ray = std::sin(std::atan2(offset.y, offset.x) * kRays) * glm::length(offset) / kRays;
        return WithAlpha(kCream, 0.16f * Clamp01(ray));
    });
    poster.Fill(Stencil::Circle(kSun, 125), WithAlpha(kCream, 0.7f), 70);
    poster.Fill(Stencil::Circle(kSun, 100),
                LinearGradient(kSun + Vec2(0, 100), Rgb(0xFFE36B), kSun - Vec2(0, 100), Rgb(0xFFB12E)));
    for (const float side : kSides) poster.Fill(Stencil::Box(kSun + Vec2(side * 38, 18), {32, 22}, 17), kNavy);
    poster.Fill(Stencil::Line(kSun + Vec2(-92, 32), kSun + Vec2(92, 32), 8), kNavy);
    poster.Fill(Stencil::Stroke(
                    [](float t) {
                        return kSun + Bezier<Vec2>({-42, -34}, {0, -78}, {42, -34}, t);
                    },
                    9),
                kNavy);
}

void PaintSea(Canvas& poster) {
    // Centred on the bottom edge, so only the upper half shows and its top is at kSeaLevel.
    poster.Fill(Stencil::Box({kSide / 2, 0}, {kSide, kSeaLevel}),
                LinearGradient({0, kSeaLevel}, Rgb(0x4FDCD2), {0, 0}, kBlue));
    for (int k = 0; k < 16; ++k) {
        // Rows from 20 to 245, which keeps the waves below the horizon at 270.
        const Vec2 start{Scatter(k * 2) * kSide, 20 + k * 15};
        const auto wave = [start](float t) { return start + Vec2(t * 70, OnCircle(t * 2).y * 4); };
        poster.Fill(Stencil::Stroke(wave, 5), WithAlpha(kWhite, 0.55f));
    }
}

void PaintIsland(Canvas& poster) {
    constexpr Vec2 kCrown{230, 450};
    // The box cuts the ellipse off below 155, which leaves a mound with a flat foot, 155 to 235
    // high.
    const Stencil sand = Stencil::Ellipse({230, 165}, {200, 70}) & Stencil::Box({230, 240}, {240, 85}, 10);
    poster.Fill(sand.Grown(9), WithAlpha(kWhite, 0.7f)).Fill(sand, Rgb(0xFFDE9C));
    poster.Fill(Stencil::Stroke(
                    [&](float t) {
                        return Bezier<Vec2>({190, 205}, {170, 340}, kCrown, t);
                    },
                    28),
                Rgb(0xB0713F));
    for (const float angle : {-38.0f, 4.0f, 50.0f, 118.0f, 168.0f, 212.0f}) {
        // A frond is drawn pointing right, as an ellipse with a second one bitten out of it, then
        // turned about the crown. Past 90 degrees the turn brings its upper side underneath, so
        // the bite is taken from above instead: at 168 degrees, +30 ends up about 29 below. All
        // fronds droop that way.
        const Stencil frond = Stencil::Ellipse(kCrown + Vec2(72, 0), {78, 32}) -
                              Stencil::Ellipse(kCrown + Vec2(72, angle < 90 ? -30 : 30), {84, 28});
        poster.Fill(frond.Turned(angle, kCrown), RadialGradient(kCrown, 150, Rgb(0x1F9157), Rgb(0x7BDC5A)));
    }
    for (const float side : kSides) poster.Fill(Stencil::Circle(kCrown + Vec2(side * 15, -14), 16), Rgb(0x6B4630));
    // The handle goes first, so that the case hides its lower part.
    poster.Fill(Stencil::Box({300, 232}, {20, 16}, 7).Edge(7), kNavy)
        .Fill(Stencil::Box({300, 208}, {42, 28}, 9), kCoral);
}

// The outline is the same letters, grown and moved down a little, so it shows more below than
// above. At size 70 it grows by 6.4 and drops by 2.9.
void PaintCaption(Canvas& poster, std::string_view text, Vec2 at, float size, Color color) {
    const Stencil letters = Stencil::Text(text, at, size);
    poster.Fill(letters.Grown(size / 11).Moved({0, -size / 24}), kNavy).Fill(letters.Grown(1), color);
}

/// Blotches of every size, 0 to 1. Each layer of noise is turned and shifted against the others, so that the squares
/// that it is made on never line up into a grid.
float Grime(Vec2 pixel) {
    struct Layer {
        float size;  ///< pixels
        float weight;
        float turns;
        Vec2 shift;  ///< squares
    };
    // The weights add up to 1, which keeps the sum within the range of the noise.
    constexpr std::array kLayers{Layer{110, 0.55f, 0.09f, {13.3f, 71.8f}}, Layer{37, 0.3f, 0.23f, {45.6f, 7.1f}},
                                 Layer{9, 0.15f, 0.37f, {88.2f, 31.4f}}};
    float grime = 0;
    for (const Layer& layer : kLayers) {
        const Vec2 across = OnCircle(layer.turns);
        // Measures the pixel along a turned pair of axes, which is the same as rotating it.
        const Vec2 turned{glm::dot(pixel, across), glm::dot(pixel, Vec2(-across.y, across.x))};
        grime += layer.weight * Noise(turned / layer.size + layer.shift);
    }
    return grime;
}

// Painted from back to front: the sun's rays cover the whole canvas, and the sea then hides those
// below the horizon.
Canvas HolidayPoster() {
    Canvas poster(kSide, kSide);
    poster.Set(LinearGradient({0, kSeaLevel}, Rgb(0xC9EEFF), {0, kSide}, Rgb(0x3FA2F5)));
    PaintSun(poster);
    PaintSea(poster);
    PaintIsland(poster);
    PaintCaption(poster, "Wish you were here!", {kSide / 2, 670}, 70, kWhite);
    PaintCaption(poster, "Love, your luggage", {kSide / 2, 70}, 56, kYellow);
    return poster;
}

}  // namespace

// Carries the poster itself but only the path of the dirt; nothing is written to that path here.
Model DirtyPanel(std::string_view dirtPath) {
    Model model;
    model.Add("Picture", Quad(Vec2(kPanelSize / 2)),
              {.name = "Dirty Panel",
               .shader = "DirtyPanel",
               .picture = std::make_shared<Canvas>(HolidayPoster()),
               .textures = {{"_Dirt", std::string(dirtPath)}}});
    return model;
}

Canvas Dirt() {
    constexpr int kSize = 512;
    constexpr Color kMud = Rgb(0x7D5A48);
    constexpr Vec2 kScrawl{256, 380};  // over plain sky, where it reads best
    Canvas dirt(kSize, kSize);
    dirt.Set([](Vec2 pixel) {
        // The steep middle of the step sharpens the blotches. Alpha stays between 0.84 and 0.98,
        // so a trace of the poster shows through everywhere.
        return Lerp(Rgb(0xC4A584, 0.84f), Rgb(0x9A7860, 0.98f), SmoothStep(0.25f, 0.75f, Grime(pixel)));
    });
    for (int splat = 0; splat < 14; ++splat) {
        const Vec2 center = Vec2(Scatter(splat * 5), Scatter(splat * 5 + 1)) * dirt.Size();
        const float radius = Lerp(10.0f, 30.0f, Scatter(splat * 5 + 2));
        dirt.Fill(Stencil::Circle(center, radius), kMud);
        dirt.Fill(Stencil::Line(center, center - Vec2(0, radius * 2.6f), radius / 3), kMud);
        // Seven drops, each using two numbers, one for direction and one for distance. The
        // farther, the smaller: half the splat's radius at 0.8 radii, about a tenth at 1.8.
        for (int drop = splat * 14; drop < splat * 14 + 14; drop += 2) {
            const float distance = Lerp(0.8f, 1.8f, Scatter(drop + 1));
            dirt.Fill(Stencil::Circle(center + OnCircle(Scatter(drop)) * radius * distance,
                                      radius * 0.32f / Square(distance)),
                      kMud);
        }
    }
    // Comes last, so that the writing cuts through the mud as well as the grime.
    return dirt.Erase(Stencil::Text("WASH ME", kScrawl, 72).Turned(5, kScrawl), 3);
}

}  // namespace art
