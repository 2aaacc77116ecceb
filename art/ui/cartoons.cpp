/*
 * Paints flat pictures on a canvas out of stencils, through a `Pen` that carries the place, scale
 * and tilt. Drawings work in the pen's own units with y up, and `Placed` turns each shape into
 * canvas pixels just before it is filled. The other strokes are built on `Fill` and return the
 * pen, so calls chain. Later paint covers earlier, so each drawing goes from back to front, with
 * any sticker border first. A pen only refers to its canvas, which must outlive it.
 */
#include "art/ui/cartoons.h"

#include "art/kit/palette.h"

namespace art {
namespace {

using S = Stencil;

constexpr Color kDusk = Rgb(0x5A3C9A);  ///< what shaded colours lean towards
constexpr Color kSkin = Rgb(0xFBC09A);
constexpr Color kStraw = Rgb(0xF7D47C);

void DrawBlossom(const Pen& pen) {
    // The petals leave a gap of radius 3 in the middle, which the yellow centre covers.
    for (const float turns : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f}) pen.Fill(S::Circle(OnCircle(turns) * 9.0f, 6), kCream);
    pen.Fill(S::Circle({}, 5), kYellow);
}

}  // namespace

// `across` is the pen's x axis on the canvas, and its quarter turn is the y axis. At scale 2 and
// 90 degrees, (10, 0) lands 20 above the origin.
Vec2 Pen::ToCanvas(Vec2 point) const {
    const Vec2 across = OnCircle(degrees_ / 360);
    return origin_ + (across * point.x + Vec2(-across.y, across.x) * point.y) * scale_;
}

// The new origin is in this pen's units, while scales multiply and tilts add, so a nested drawing
// follows its parent.
Pen Pen::At(Vec2 origin, float scale, float degrees) const {
    return {canvas_, ToCanvas(origin), scale_ * scale, degrees_ + degrees};
}

Stencil Pen::Placed(const Stencil& shape) const {
    // The point is shrunk to the shape's units and the distance grown back, so that feathers are
    // measured in pixels: at scale 2, 3 units outside gives 6. The scale must be above zero, as it
    // divides here and keeps the bounds in order.
    const Stencil scaled{[distance = shape.distance, scale = scale_](Vec2 at) { return distance(at / scale) * scale; },
                         {shape.bounds.min * scale_, shape.bounds.max * scale_}};
    // Turned round zero before it is moved, or it would swing about the canvas's own origin.
    return (degrees_ == 0 ? scaled : scaled.Turned(degrees_, {})).Moved(origin_);
}

// The feather is in canvas pixels and doesn't grow with the pen. `Shadow` scales its own for that
// reason.
const Pen& Pen::Fill(const Stencil& shape, Color color, float feather) const {
    canvas_.Fill(Placed(shape), color, feather);
    return *this;
}

const Pen& Pen::Solid(const Stencil& shape, Color color, float depth) const {
    Fill(shape, Lerp(color, kDusk, 0.2f));
    // A brush is asked in canvas coordinates, so the gradient's ends are converted. It fades from
    // the lightened colour at the top to the plain one halfway down.
    const Brush light = LinearGradient(ToCanvas({0, shape.bounds.max.y}), Lerp(color, engine::kWhite, 0.25f),
                                       ToCanvas({0, shape.bounds.Center().y}), color);
    // Only where the shape overlaps a copy of itself shifted up and a little left is it lit. With
    // a depth of 10 the shift is (-3, 10), which leaves a dusky rim below and to the right.
    canvas_.Fill(Placed(shape & shape.Moved({-depth * 0.3f, depth})), light, 1.5f);
    return *this;
}

const Pen& Pen::Shadow(const Stencil& shape) const {
    return Fill(shape.Moved({0, -7}), WithAlpha(kShade, 0.32f), 18 * scale_);
}

// Give it the union of all the parts, before any of them is painted, or the border would run over
// its neighbours.
const Pen& Pen::Sticker(const Stencil& shape, float border) const {
    return Shadow(shape.Grown(border)).Fill(shape.Grown(border), engine::kWhite);
}

const Pen& Pen::Shine(Vec2 center, Vec2 radii, float degrees) const {
    return Fill(S::Ellipse(center, radii).Turned(degrees, center), WithAlpha(engine::kWhite, 0.65f));
}

// Rounding is added outside the points, so the shape reaches that much further than they do.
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
        // At right angles to the line from (0, 54) to the tip, and 10 long, which makes each leaf
        // 20 wide at its root. A tip at that root would have no direction to normalize.
        const Vec2 side = glm::normalize(Vec2(54 - tip.y, tip.x)) * 10.0f;
        leaves = leaves | Corners({Vec2(0, 54) + side, Vec2(0, 54) - side, tip}, 4);
    }
    pen.Sticker(fruit | leaves).Solid(fruit, kRed, 14).Solid(leaves, kGreen, 4).Shine({-56, 8}, {20, 9}, 62);
}

void DrawEgg(const Pen& pen) {
    // The tall ellipse makes the upper part and is cut off at y = -30, and the circle makes the
    // round bottom. Both are 72 wide from the same centre, so their sides meet almost without a
    // step.
    const S shell = (S::Ellipse({0, -20}, {72, 114}) & S::Box({0, 40}, {90, 70})) | S::Circle({0, -20}, 72);
    pen.Sticker(shell).Solid(shell, Rgb(0xFBD9A8), 14).Shine({-30, 42}, {22, 9}, 62);
    for (const Vec2& freckle : {Vec2(30, 20), Vec2(42, -12), Vec2(14, -34), Vec2(-30, -44), Vec2(16, 52)})
        pen.Fill(S::Circle(freckle, 5), WithAlpha(Rgb(0xC98A4E), 0.6f));
}

void DrawCloud(const Pen& pen) {
    const S puffs = S::Line({-128, -36}, {128, -36}, 76) | S::Circle({-72, -2}, 52) | S::Circle({6, 12}, 64) |
                    S::Circle({82, -10}, 48);
    // The white misses the lowest 16 units, which stay blue as the underside.
    pen.Fill(puffs, Rgb(0xDCE6FA)).Fill(puffs & puffs.Moved({0, 16}), engine::kWhite, 2);
}

void DrawAirliner(const Pen& pen) {
    const S hull = S::Line({-130, 0}, {215, 0}, 116) | S::Ellipse({222, -12}, {78, 45}) |
                   Corners({{-130, -46}, {-130, 46}, {-282, 46}, {-282, 30}}, 12);
    const S fin = Corners({{-170, 50}, {-268, 50}, {-296, 156}, {-256, 156}}, 10);
    const S wing = Corners({{70, -28}, {-30, -28}, {-112, -112}, {-72, -112}}, 9);
    const S engine = S::Box({34, -78}, {46, 26}, 20);
    // The fin goes before the hull, which hides its root, while the wing and engine come last, in
    // front of it.
    pen.Sticker(hull | fin | wing | engine).Solid(fin, kCoral, 5).Solid(hull, Rgb(0xF1F5FF), 20);
    // Cutting the circle with the hull colours only the nose, from x = 264 on, and keeps to its
    // outline.
    pen.Fill(S::Circle({-246, 104}, 17), kCream).Solid(hull & S::Circle({330, -14}, 66), kCoral, 8);
    pen.Fill(hull & S::Line({-300, -12}, {225, -12}, 9), kTeal);
    for (float x = -70; x < 170; x += 38) pen.Fill(S::Box({x, 18}, {10, 13}, 9), kBlue);
    pen.Fill(Corners({{206, 34}, {238, 34}, {254, 14}, {206, 14}}, 4), kNavy);
    pen.Solid(wing, kSteel, 6).Solid(engine, kCoral, 8).Fill(S::Ellipse({72, -78}, {8, 19}), kNavy);
}

void DrawTouristHead(const Pen& pen) {
    const S face = S::Ellipse({0, 0}, {62, 68}) | S::Ellipse({0, -24}, {67, 48});
    // The ears come before the face, which covers their inner halves.
    for (const float side : kSides) pen.Solid(S::Circle({side * 66, -4}, 15), kSkin, 4);
    pen.Solid(face, kSkin, 8);
    // The box ends at the ellipse's middle, y = -34, so only the lower half is left, as an open
    // grin.
    const S mouth = S::Ellipse({0, -34}, {27, 27}) & S::Box({0, -54}, {40, 20});
    pen.Fill(mouth, Rgb(0x7A2238)).Fill(mouth & S::Circle({0, -68}, 20), kCoral);
    for (const float side : kSides) {
        pen.Fill(S::Ellipse({side * 25, 12}, {15, 17}), engine::kWhite).Fill(S::Circle({side * 23, 11}, 10), kBlue);
        pen.Fill(S::Circle({side * 23, 11}, 6), kMidnight).Fill(S::Circle({side * 23 - 3, 15}, 3), engine::kWhite);
        pen.Fill(S::Circle({side * 46, -20}, 11), WithAlpha(kCoral, 0.35f), 8);
        // Both halves turn about the same point under the nose, in opposite directions, so their
        // outer ends droop.
        pen.Fill(S::Ellipse({side * 19, -28}, {22, 9}).Turned(side * -10, {0, -28}), Rgb(0x8A4B2A));
    }
    pen.Solid(S::Ellipse({0, -12}, {14, 12}), Rgb(0xF2A27E), 4);
    const S crown = S::Box({0, 76}, {54, 30}, 22);
    pen.Solid(crown, kStraw, 4).Fill(crown & S::Box({0, 68}, {60, 9}), kRed);
    pen.Solid(S::Ellipse({0, 52}, {104, 14}), kStraw, 6);
}

void DrawTourist(const Pen& pen) {
    // Skin is painted before the clothes, so shorts and sleeves overlap the limbs. The shirt then
    // hides where they join, and the head goes over its collar.
    for (const float side : kSides) {
        const auto at = [side](float x, float y) { return Vec2(side * x, y); };
        pen.Solid(S::Line(at(36, -100), at(70, -170), 34), kSkin, 5);
        pen.Solid(S::Line(at(26, -70), at(44, -116), 58), kBlue, 6);
        pen.Solid(S::Line(at(70, -182), at(104, -170), 36), kYellow, 7);
        pen.Solid(S::Line(at(70, 30), at(140, 76), 30) | S::Circle(at(148, 84), 25), kSkin, 5);
        pen.Solid(S::Line(at(48, 18), at(88, 42), 50), kCoral, 6);
    }
    pen.Solid(S::Box({0, -14}, {72, 68}, 48), kCoral);
    for (const Vec2& at : {Vec2(-40, 4), Vec2(36, -4), Vec2(-16, -42), Vec2(34, -50)}) DrawBlossom(pen.At(at));
    DrawTouristHead(pen.At({0, 102}));
}

void DrawRobot(const Pen& pen) {
    constexpr Color kShell = Rgb(0xF4F6FF);
    constexpr Color kGlow = Rgb(0x5CF5E4);
    pen.Solid(S::Line({-70, -30}, {-136, 14}, 24) | S::Line({70, -30}, {112, -96}, 24), kSteel, 5);
    pen.Solid(S::Circle({-144, 26}, 27) | S::Circle({116, -104}, 27), kShell, 7);
    pen.Solid(S::Ellipse({0, -156}, {42, 26}), kNavy)
        .Solid(S::Circle({-68, -28}, 23) | S::Circle({68, -28}, 23), kTeal);
    const S body = S::Ellipse({0, -72}, {80, 88});
    pen.Solid(body, kShell, 14).Fill(body & S::Box({0, -116}, {90, 10}), kTeal);
    pen.Solid(S::Circle({0, -56}, 28), kYellow, 4).Fill(S::Text(Icon("security"), {0, -56}, 36), kNavy);
    pen.Fill(S::Line({0, 130}, {8, 170}, 7), kSteel).Solid(S::Circle({8, 174}, 14), kCoral, 4);
    // The teal box is 14 wider than the head on each side, so its ends show as ears. The head also
    // covers the foot of the aerial.
    pen.Solid(S::Box({0, 72}, {106, 28}, 18), kTeal, 6).Solid(S::Box({0, 72}, {92, 68}, 46), kShell);
    pen.Fill(S::Box({0, 72}, {70, 44}, 28), kMidnight);
    pen.Fill(S::Ellipse({-30, 82}, {12, 17}) | S::Line({18, 82}, {42, 85}, 8), kGlow);
    pen.Fill(S::Stroke([](float t) { return Bezier<Vec2>({-20, 52}, {2, 34}, {24, 55}, t); }, 6), kGlow);
}

void DrawStamp(const Pen& pen, Color color, std::string_view icon) {
    const S block = S::Box({0, 50}, {82, 38}, 18);
    // Its foot reaches down to y = 80, below the block's top at 88, and the block is painted later
    // to hide the joint.
    const S handle = S::Circle({0, 182}, 42) | Corners({{-24, 86}, {24, 86}, {8, 160}, {-8, 160}}, 6);
    const S rubber = S::Box({0, 12}, {72, 12}, 6);
    pen.Sticker(block | handle | rubber).Fill(rubber, kNavy).Solid(handle, color, 8).Solid(block, color);
    pen.Fill(S::Text(Icon(icon), {0, 54}, 58).Grown(2), engine::kWhite).Shine({-15, 200}, {14, 8});
}

}  // namespace art
