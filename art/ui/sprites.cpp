// The interface's sprites. Each has a clear margin round its face for the shadow to fall in, and those that stretch do
// so along their middle row and column. White ones are tinted where they are used.
#include <fmt/core.h>

#include "art/kit/canvas.h"
#include "art/kit/output.h"
#include "art/kit/palette.h"
#include "art/ui/icons.h"
#include "art/ui/pictures.h"

namespace art {
namespace {

// On every side of the face. Sheet adds it and the helpers below take it off again, so they must
// all use this one constant.
constexpr int kMargin = 24;
constexpr Color kShadow = Rgb(0x141C3A);
constexpr Color kRimShade = Rgb(0xD5DEF0);
constexpr Color kPureWhite = engine::kWhite;

// The colours of one sweet: the face runs from top to bottom, and the lip is the darker strip
// under it. The name becomes the end of the file name, as in round_blue.
struct Tone {
    const char* name;
    Color top;
    Color bottom;
    Color lip;
};

constexpr Tone kTones[] = {
    {"yellow", Rgb(0xFFD84F), Rgb(0xF9A01F), Rgb(0xDD7A12)}, {"blue", Rgb(0x62C4FF), Rgb(0x3480E2), Rgb(0x2560BD)},
    {"green", Rgb(0x7CE87A), Rgb(0x2FB258), Rgb(0x1E8E48)},  {"coral", Rgb(0xFF8F78), Rgb(0xEA4653), Rgb(0xC22C47)},
    {"purple", Rgb(0xBE9AFA), Rgb(0x875BD6), Rgb(0x6840B5)}, {"teal", Rgb(0x55E0D2), Rgb(0x1BA8A8), Rgb(0x118389)},
    {"navy", Rgb(0x5F76B2), Rgb(0x394D85), Rgb(0x27365F)},   {"white", Rgb(0xFFFFFF), Rgb(0xE2E9F7), Rgb(0xB4C2D9)},
};

/// Clear, but of the colour that the edges should fade from.
Canvas Sheet(int faceWidth, int faceHeight, Color edge = kShadow) {
    // A face of 208 gives a sheet of 256. Sprites without a shadow, such as Disc, pass the colour
    // of their own outline as the edge, since the shadow's colour would leave a dark fringe.
    return {faceWidth + 2 * kMargin, faceHeight + 2 * kMargin, WithAlpha(edge, 0)};
}

/// The sheet without its margin.
Stencil Face(const Canvas& sheet, float cornerRadius) {
    // A box takes half sizes: on a sheet of 192 that is 96 - 24 = 72, for a face of 144.
    return Stencil::Box(sheet.Center(), sheet.Center() - Vec2(kMargin), cornerRadius);
}

Stencil RoundFace(const Canvas& sheet) {
    // The radius comes from the width alone, so the sheet has to be square.
    return Stencil::Circle(sheet.Center(), sheet.Center().x - kMargin);
}

Brush TopToBottom(const Canvas& sheet, Color top, Color bottom) {
    // The gradient spans the face and not the sheet, so both colours are reached in full at the
    // face's edges.
    return LinearGradient({0, sheet.Size().y - kMargin}, top, {0, kMargin}, bottom);
}

void DropShadow(Canvas& sheet, const Stencil& shape) {
    sheet.Fill(shape.Moved({0, -8}), WithAlpha(kShadow, 0.38f), 30);
}

/// A shadow and a white rim. Returns what lies inside the rim.
Stencil Rim(Canvas& sheet, const Stencil& face, float width) {
    DropShadow(sheet, face);
    // This paints the whole face. The rim appears only when the caller fills the returned shape
    // over the middle.
    sheet.Fill(face, TopToBottom(sheet, kPureWhite, kRimShade));
    return face.Grown(-width);
}

/// A boiled sweet: lit from above, with a darker lip below.
void Candy(Canvas& sheet, const Stencil& shape, const Tone& tone, float lip) {
    sheet.Fill(shape, tone.lip);
    // The overlap with a copy moved up by the lip's height misses just the bottom, where the lip's
    // colour stays visible.
    sheet.Fill(shape & shape.Moved({0, lip}), TopToBottom(sheet, tone.top, tone.bottom), 2);
}

void Gloss(Canvas& sheet, const Stencil& shape, float top, float bottom) {
    // Top and bottom are heights on the sheet and should be those of the shape, or the shine will
    // not run through its full range.
    sheet.Fill(shape, LinearGradient({0, top}, WithAlpha(kPureWhite, 0.5f), {0, bottom}, WithAlpha(kPureWhite, 0.03f)));
}

Canvas RoundButton(const Tone& tone) {
    Canvas sheet = Sheet(208, 208);
    // Rim is evaluated as an argument, so the shadow and the rim are already painted when Candy
    // fills the inside.
    Candy(sheet, Rim(sheet, RoundFace(sheet), 9), tone, 10);
    const Vec2 shine = sheet.Center() + Vec2(0, 46);
    Gloss(sheet, Stencil::Ellipse(shine, {64, 41}), shine.y + 41, shine.y - 41);
    return sheet;
}

Canvas BarButton(const Tone& tone) {
    Canvas sheet = Sheet(144, 144);
    // Corners of 52 on a face of 144 leave 40 straight in the middle, so stretching there bends no
    // corner.
    Candy(sheet, Rim(sheet, Face(sheet, 52), 7), tone, 12);
    const Vec2 shine = sheet.Center() + Vec2(0, 33);
    Gloss(sheet, Stencil::Box(shine, {50, 25}, 25), shine.y + 25, shine.y - 25);
    return sheet;
}

/// A heading's banner, with its swallow-tailed ends folded behind it.
Canvas Ribbon(const Tone& tone) {
    Canvas sheet = Sheet(320, 160);
    const Vec2 center = sheet.Center();
    // Spans heights -52 to 80 about the centre, while the tails hang down to -80 once grown. It is
    // painted last, to hide the tails' inner ends and the top of each fold.
    const Stencil front = Stencil::Box(center + Vec2(0, 14), {92, 66}, 16);
    for (const float side : kSides) {
        // Mirrors x by the side, so one set of points describes both ends. The tails reach 152 and
        // grow by 8 to 160, just the edge of the face.
        const auto at = [&](float x, float y) { return center + Vec2(side * x, y); };
        const Stencil tail = Stencil::Polygon({{at(50, -72), at(152, -72), at(128, -20), at(152, 32), at(50, 32)}});
        DropShadow(sheet, tail.Grown(8));
        sheet.Fill(tail.Grown(8), TopToBottom(sheet, tone.bottom, tone.lip));
        sheet.Fill(Stencil::Polygon({{at(42, -78), at(90, -46), at(42, -46)}}), Lerp(tone.lip, kShadow, 0.45f));
    }
    sheet.Fill(front, TopToBottom(sheet, tone.top, tone.bottom));
    return sheet.Fill(front.Grown(-10).Edge(3), WithAlpha(kPureWhite, 0.45f));
}

Canvas Pill() {
    Canvas sheet = Sheet(128, 128);
    sheet.Fill(Rim(sheet, RoundFace(sheet), 7), TopToBottom(sheet, Rgb(0x3A4F88), kNavy));
    return sheet;
}

Canvas Panel(Color paper, Color lip) {
    Canvas sheet = Sheet(160, 160);
    const Stencil inside = Rim(sheet, Face(sheet, 64), 10);
    // The lip is 14 high and lies well within the corners' 64, so stretching along the middle row
    // does not thicken it.
    sheet.Fill(inside, lip).Fill(inside & inside.Moved({0, 14}), paper);
    return sheet;
}

Canvas KeyCap() {
    Canvas sheet = Sheet(96, 96, kNavy);
    const Stencil key = Face(sheet, 28).Grown(-6);
    // The navy face shows as an outline 6 wide round the key, and the steel as a lip 10 high below
    // the white.
    sheet.Fill(Face(sheet, 28), kNavy).Fill(key, kSteel).Fill(key & key.Moved({0, 10}), kWhite);
    return sheet;
}

Canvas Disc() {
    Canvas sheet = Sheet(208, 208, kPureWhite);
    return sheet.Fill(RoundFace(sheet), kPureWhite);
}

Canvas Tile() {
    Canvas sheet = Sheet(72, 72, kPureWhite);
    return sheet.Fill(Face(sheet, 32), kPureWhite);
}

Canvas Ring() {
    Canvas sheet = Sheet(208, 208, kPureWhite);
    return sheet.Fill(RoundFace(sheet) - RoundFace(sheet).Grown(-26), kPureWhite);
}

Canvas Frame() {
    Canvas sheet = Sheet(176, 176, kPureWhite);
    // Half the face is 88, so corners of 82 leave only 12 straight in the middle for stretching.
    return sheet.Fill(Face(sheet, 82) - Face(sheet, 82).Grown(-20), kPureWhite);
}

Canvas Glow() {
    Canvas sheet = Sheet(96, 96, kPureWhite);
    // The circle is shrunk by 12 first, to give its very soft edge more room before the sheet
    // ends.
    return sheet.Fill(RoundFace(sheet).Grown(-12), kPureWhite, 64);
}

/// What fills a progress bar.
Canvas Liquid(const Tone& tone) {
    Canvas sheet = Sheet(64, 64, tone.bottom);
    sheet.Fill(RoundFace(sheet), TopToBottom(sheet, tone.top, tone.bottom));
    return sheet.Fill(Stencil::Box(sheet.Center() + Vec2(0, 15), {14, 7}, 7), WithAlpha(kPureWhite, 0.4f));
}

Canvas StickBase() {
    Canvas sheet = Sheet(320, 320, kWhite);
    const Vec2 center = sheet.Center();
    sheet.Fill(RoundFace(sheet).Grown(-2),
               RadialGradient(center, 160, WithAlpha(kNavy, 0.16f), WithAlpha(kNavy, 0.42f)));
    sheet.Fill(RoundFace(sheet) - RoundFace(sheet).Grown(-7), WithAlpha(kWhite, 0.88f));
    const Vec2 tip = center + Vec2(0, 130);
    const Stencil chevron = Stencil::Line(tip, tip - Vec2(14, 14), 8) | Stencil::Line(tip, tip - Vec2(-14, 14), 8);
    // Only the upper chevron is described; turning it about the centre gives the other three.
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) sheet.Fill(chevron.Turned(degrees, center), kWhite);
    return sheet;
}

Canvas Knob() {
    Canvas sheet = Sheet(144, 144);
    DropShadow(sheet, RoundFace(sheet));
    sheet.Fill(RoundFace(sheet), TopToBottom(sheet, kPureWhite, Rgb(0xC3CFE8)));
    // The gradient runs the opposite way to the one outside it, dark above and light below, which
    // makes the middle look hollow.
    return sheet.Fill(RoundFace(sheet).Grown(-20), TopToBottom(sheet, Rgb(0xCCD8F0), kPureWhite), 2);
}

Canvas Crosshair() {
    Canvas sheet = Sheet(48, 48, kNavy);
    const Stencil mark = RoundFace(sheet).Grown(-4).Edge(5) | Stencil::Circle(sheet.Center(), 4.5f);
    // The dark halo, 2.5 wider all round, keeps the white mark visible against a bright
    // background.
    return sheet.Fill(mark.Grown(2.5f), WithAlpha(kNavy, 0.45f), 2).Fill(mark, kPureWhite);
}

Canvas Heart() {
    constexpr Tone kBlush{"", Rgb(0xFF8F88), Rgb(0xEA3A52), Rgb(0xC22C47)};
    Canvas sheet = Sheet(128, 128);
    const Vec2 center = sheet.Center();
    const auto half = [&](float side) {
        const auto at = [&](float x, float y) { return center + Vec2(side * x, y); };
        // Starts 2 beyond the middle line, so the two halves overlap and leave no seam. Growing by
        // 7 rounds off the point at the bottom.
        const Stencil wedge = Stencil::Polygon({{at(-2, 20), at(0, -44), at(42, 3.5f)}}).Grown(7);
        return Stencil::Circle(at(25, 19), 30) | wedge;
    };
    const Stencil heart = half(-1) | half(1);
    // The white border comes from growing the heart by 8, to 63 of the 64 available at the sides.
    // The width is therefore 0, and the returned shape is not needed.
    Rim(sheet, heart.Grown(8), 0);
    Candy(sheet, heart, kBlush, 7);
    const Vec2 shine = center + Vec2(-31, 29);
    return sheet.Fill(Stencil::Ellipse(shine, {14, 8}).Turned(40, shine), WithAlpha(kPureWhite, 0.6f));
}

/// Clear in the middle and solid in the corners, to be stretched over the screen.
Canvas Vignette() {
    Canvas sheet = Sheet(80, 80);
    const Vec2 center = sheet.Center();
    return sheet.Set([center](Vec2 at) {
        // Distance is in half faces, which are 40 here: clear up to 14 from the middle, about 0.91
        // at the middle of a face's side, and solid from 46, so in the corners as well.
        return WithAlpha(kPureWhite, SmoothStep(0.35f, 1.15f, glm::distance(at, center) / (center.x - kMargin)));
    });
}

}  // namespace

void Bake(Output& out) {
    const auto write = [&out](std::string_view name, const Canvas& sheet) {
        out.Write(fmt::format("ui/{}.png", name), sheet);
    };
    // Four sprites for each of the eight tones. No sprite depends on another, so a new tone needs
    // only a new entry in kTones.
    for (const Tone& tone : kTones) {
        write(fmt::format("round_{}", tone.name), RoundButton(tone));
        write(fmt::format("bar_{}", tone.name), BarButton(tone));
        write(fmt::format("ribbon_{}", tone.name), Ribbon(tone));
        write(fmt::format("liquid_{}", tone.name), Liquid(tone));
    }
    write("pill", Pill());
    write("panel", Panel(Rgb(0xFFF6E8), Rgb(0xF2DDBE)));
    write("dark_panel", Panel(kNavy, kMidnight));
    write("key_cap", KeyCap());
    write("disc", Disc());
    write("tile", Tile());
    write("ring", Ring());
    write("frame", Frame());
    write("glow", Glow());
    write("stick_base", StickBase());
    write("knob", Knob());
    write("crosshair", Crosshair());
    write("heart", Heart());
    write("vignette", Vignette());
    BakeIcons(out);
    BakePictures(out);
}

}  // namespace art
