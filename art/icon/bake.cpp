// The game's icon: the accept stamp, coming down at a jaunty angle.
#include "art/kit/canvas.h"
#include "art/kit/output.h"
#include "art/kit/palette.h"

namespace art {
namespace {

constexpr int kSide = 256;
constexpr Vec2 kMiddle{128, 128};
constexpr float kTilt = -14;

// One shared pivot keeps parts that are tilted separately lined up with each other.
Stencil Tilted(const Stencil& stencil) {
    return stencil.Turned(kTilt, kMiddle);
}

void PaintTile(Canvas& icon) {
    const Stencil tile = Stencil::Box(kMiddle, {120, 120}, 52);
    icon.Fill(tile, LinearGradient({0, 0}, kBlue, {0, kSide}, kSky));
    icon.Fill(Stencil::Circle(kMiddle, 98), kYellow);
}

void PaintStamp(Canvas& icon) {
    // Y grows upwards: the handle at 190 sits above the block at 92, the rubber at 56 below.
    const Stencil block = Stencil::Box({128, 92}, {70, 34}, 16);
    const Stencil handle = Stencil::Circle({128, 190}, 31) | Stencil::Line({128, 180}, {128, 120}, 30);
    const Stencil rubber = Stencil::Box({128, 56}, {64, 10}, 6);
    const Stencil tick = Stencil::Line({104, 92}, {121, 76}, 13) | Stencil::Line({121, 76}, {153, 108}, 13);
    // Goes down first, grown by 7, so that the green fill leaves a navy rim; the rubber is not
    // filled again and stays navy.
    icon.Fill(Tilted(block | handle | rubber).Grown(7), kNavy);
    icon.Fill(Tilted(block | handle), LinearGradient({60, 40}, Rgb(0x2FA857), {150, 220}, Rgb(0x6FE58C)));
    icon.Fill(Tilted(Stencil::Ellipse({117, 201}, {9, 11})), WithAlpha(kWhite, 0.7f), 3);
    icon.Fill(Tilted(tick), kWhite);
}

}  // namespace

void Bake(Output& out) {
    Canvas icon(kSide, kSide);
    // The tile would cover the stamp if it were painted second.
    PaintTile(icon);
    PaintStamp(icon);
    out.Write("icon.png", icon);
}

}  // namespace art
