#include "art/ui/cartoons.h"

#include "art/kit/palette.h"

namespace art {
namespace {

using S = Stencil;

constexpr Color kDusk = Rgb(0x5A3C9A);  ///< what shaded colours lean towards

}  // namespace

Vec2 Pen::ToCanvas(Vec2 point) const {
    const Vec2 across = OnCircle(degrees_ / 360);
    return origin_ + (across * point.x + Vec2(-across.y, across.x) * point.y) * scale_;
}

Pen Pen::At(Vec2 origin, float scale, float degrees) const {
    return {canvas_, ToCanvas(origin), scale_ * scale, degrees_ + degrees};
}

Stencil Pen::Placed(const Stencil& shape) const {
    const Stencil scaled{[distance = shape.distance, scale = scale_](Vec2 at) { return distance(at / scale) * scale; },
                         {shape.bounds.min * scale_, shape.bounds.max * scale_}};
    return (degrees_ == 0 ? scaled : scaled.Turned(degrees_, {})).Moved(origin_);
}

const Pen& Pen::Fill(const Stencil& shape, Color color, float feather) const {
    canvas_.Fill(Placed(shape), color, feather);
    return *this;
}

const Pen& Pen::Solid(const Stencil& shape, Color color, float depth) const {
    Fill(shape, Lerp(color, kDusk, 0.2f));
    const Brush light = LinearGradient(ToCanvas({0, shape.bounds.max.y}), Lerp(color, engine::kWhite, 0.25f),
                                       ToCanvas({0, shape.bounds.Center().y}), color);
    canvas_.Fill(Placed(shape & shape.Moved({-depth * 0.3f, depth})), light, 1.5f);
    return *this;
}

const Pen& Pen::Shadow(const Stencil& shape) const {
    return Fill(shape.Moved({0, -7}), WithAlpha(kShade, 0.32f), 18 * scale_);
}

const Pen& Pen::Sticker(const Stencil& shape, float border) const {
    return Shadow(shape.Grown(border)).Fill(shape.Grown(border), engine::kWhite);
}

const Pen& Pen::Shine(Vec2 center, Vec2 radii, float degrees) const {
    return Fill(S::Ellipse(center, radii).Turned(degrees, center), WithAlpha(engine::kWhite, 0.65f));
}

Stencil Corners(std::initializer_list<Vec2> points, float rounding) {
    return S::Polygon({Contour(points)}).Grown(rounding);
}

void DrawDuck(const Pen& pen) {
    const S body = S::Ellipse({-8, -40}, {78, 52}) | Corners({{-70, -44}, {-30, -8}, {-88, 10}}, 8);
    const S head = S::Circle({26, 42}, 47);
    const S beak = S::Ellipse({74, 32}, {28, 12}) | S::Ellipse({68, 21}, {21, 9});
    pen.Sticker(body | head | beak).Solid(body, kYellow).Solid(head, kYellow, 7).Solid(beak, Rgb(0xFF7A2E), 6);
    pen.Fill(S::Ellipse({-20, -38}, {40, 23}).Turned(-16, {-20, -38}), Rgb(0xF9A826));
    pen.Fill(S::Ellipse({42, 54}, {8, 10}), kNavy).Fill(S::Circle({44, 58}, 3), kWhite).Shine({6, 68}, {15, 8});
}

void DrawTomato(const Pen& pen) {
    const S fruit = S::Ellipse({-20, -14}, {70, 76}) | S::Ellipse({20, -14}, {70, 76});
    S leaves = S::Line({0, 52}, {10, 88}, 14);
    for (const Vec2& tip : {Vec2(-54, 56), Vec2(-34, 26), Vec2(4, 18), Vec2(38, 28), Vec2(54, 58)}) {
        const Vec2 side = glm::normalize(Vec2(54 - tip.y, tip.x)) * 10.0f;
        leaves = leaves | Corners({Vec2(0, 54) + side, Vec2(0, 54) - side, tip}, 4);
    }
    pen.Sticker(fruit | leaves).Solid(fruit, kRed, 14).Solid(leaves, kGreen, 4).Shine({-56, 8}, {20, 9}, 62);
}

void DrawEgg(const Pen& pen) {
    const S shell = (S::Ellipse({0, -20}, {72, 114}) & S::Box({0, 40}, {90, 70})) | S::Circle({0, -20}, 72);
    pen.Sticker(shell).Solid(shell, Rgb(0xFBD9A8), 14).Shine({-30, 42}, {22, 9}, 62);
    for (const Vec2& freckle : {Vec2(30, 20), Vec2(42, -12), Vec2(14, -34), Vec2(-30, -44), Vec2(16, 52)})
        pen.Fill(S::Circle(freckle, 5), WithAlpha(Rgb(0xC98A4E), 0.6f));
}

void DrawCloud(const Pen& pen) {
    const S puffs = S::Line({-128, -36}, {128, -36}, 76) | S::Circle({-72, -2}, 52) | S::Circle({6, 12}, 64) |
                    S::Circle({82, -10}, 48);
    pen.Fill(puffs, Rgb(0xDCE6FA)).Fill(puffs & puffs.Moved({0, 16}), engine::kWhite, 2);
}

}  // namespace art
