// Cartoon injuries, and the pictures that fly about.
#include "art/tools/tools.h"

namespace art {
namespace {

constexpr int kSmall = 128;  ///< pixels

/// A disc whose edge wanders by `wobble` pixels.
Stencil Blot(Vec2 center, float radius, float wobble, float grain) {
    // The circle it starts from already reaches as far as the edge can wander. The noise, from 0
    // to 1, is spread over -1 to 1, so a radius of 46 with a wobble of 6 gives an edge between 40
    // and 52. A larger grain makes broader bumps.
    Stencil blot = Stencil::Circle(center, radius + wobble);
    blot.distance = [=](Vec2 at) { return glm::distance(at, center) - radius - (Noise(at / grain) * 2 - 1) * wobble; };
    return blot;
}

void AddStrip(Canvas& picture, float degrees) {
    const Vec2 middle = picture.Center();
    const Stencil strip = Stencil::Box(middle, {54, 17}, 15).Turned(degrees, middle);
    // The outline is the same strip grown by 3 pixels, so it has to be painted first.
    picture.Fill(strip.Grown(3), Rgb(0xB9774A)).Fill(strip, Rgb(0xFFE0B0));
    picture.Fill(Stencil::Box(middle, {17, 13}, 4).Turned(degrees, middle), kWhite);
    for (const float side : kSides) {
        // Three holes for one end; the negative side mirrors them through the middle. They turn
        // about the strip's middle and not their own, which keeps them on the strip.
        for (const Vec2& hole : {Vec2(30, 6), Vec2(30, -6), Vec2(42, 0)})
            picture.Fill(Stencil::Circle(middle + hole * side, 2.4f).Turned(degrees, middle), Rgb(0xD49A68));
    }
}

}  // namespace

Canvas Bruise() {
    constexpr Color kPlum = Rgb(0x7B45C4);
    // Even the fully clear pixels carry the plum, so that blending between neighbours does not
    // draw another colour into the soft edge.
    Canvas bruise(kSmall, kSmall, WithAlpha(kPlum, 0));
    const Vec2 middle = bruise.Center();
    bruise.Fill(Blot(middle, 46, 6, 26), Rgb(0xE0569A, 0.5f), 16);
    bruise.Fill(Blot(middle, 33, 6, 22), WithAlpha(kPlum, 0.8f), 9);
    bruise.Fill(Blot(middle + Vec2(3, -4), 16, 4, 15), Rgb(0x4A3596, 0.7f), 12);
    return bruise;
}

Canvas Plaster() {
    Canvas plaster(kSmall, kSmall, Rgb(0xB9774A, 0));
    AddStrip(plaster, 38);
    // The second strip goes over the first, pad and all, which makes a cross.
    AddStrip(plaster, -38);
    return plaster;
}

Canvas Bump() {
    constexpr Color kSore = Rgb(0xFF4F63);
    Canvas bump(kSmall, kSmall, WithAlpha(kSore, 0));
    const Vec2 middle = bump.Center();
    bump.Fill(Stencil::Circle(middle, 40), WithAlpha(kSore, 0.55f), 24);
    // The dark disc is 2 pixels larger than the bump above it and 3 off centre, so it shows as a
    // crescent, 5 pixels wide at most, on one side only. The gradient and the highlight are
    // shifted the other way.
    bump.Fill(Stencil::Circle(middle - Vec2(0, 3), 26), Rgb(0xC42C52, 0.8f), 4);
    bump.Fill(Stencil::Circle(middle, 24), RadialGradient(middle + Vec2(-6, 8), 32, Rgb(0xFFA0A0), kSore), 2);
    bump.Fill(Stencil::Ellipse(middle + Vec2(-8, 10), {7, 5}), WithAlpha(kWhite, 0.9f), 3);
    return bump;
}

/// A scorched star with flecks of ash. It is small and thin, so that even ten of them leave a face its own colour.
Canvas Soot() {
    constexpr Color kAsh = Rgb(0x555A78);
    Canvas soot(kSmall, kSmall, WithAlpha(kAsh, 0));
    const Vec2 middle = soot.Center();
    soot.Fill(Stencil::Polygon({Star(9, 52, 29)}).Moved(middle), WithAlpha(kAsh, 0.7f), 4);
    soot.Fill(Blot(middle, 18, 6, 9), Rgb(0x383A55, 0.7f), 10);
    for (int fleck = 0; fleck < 9; ++fleck) {
        // The flecks are 40 degrees apart, at 40 to 56 pixels from the middle. With a radius of up
        // to 4 they reach 60 at most, within the canvas's 64.
        const Vec2 at = middle + OnCircle((static_cast<float>(fleck) + 0.75f) / 9) * Lerp(40.0f, 56.0f, Scatter(fleck));
        soot.Fill(Stencil::Circle(at, Lerp(2.0f, 4.0f, Scatter(-fleck))), WithAlpha(kAsh, 0.8f));
    }
    return soot;
}

Canvas ComicBurst(std::string_view word, Color fill, Color ink, float tilt) {
    constexpr int kCorners = 24;
    constexpr float kWordWidth = 176;
    Canvas burst(256, 256, WithAlpha(kNavy, 0));
    const Vec2 middle = burst.Center();
    Contour spikes;
    for (int corner = 0; corner < kCorners; ++corner) {
        // Even corners are tips of varying length and odd ones the notches between them, which
        // makes twelve spikes. The longest tip with its outline reaches 125 pixels, so the burst
        // fits its canvas of 256 at whatever tilt.
        const float radius = corner % 2 == 0 ? Lerp(104.0f, 120.0f, Scatter(corner)) : 80;
        spikes.push_back(middle + OnCircle(static_cast<float>(corner) / kCorners) * Vec2(1, 0.8f) * radius);
    }
    const Stencil star = Stencil::Polygon({spikes}).Turned(tilt, middle);
    burst.Fill(star.Grown(5), kNavy).Fill(star, RadialGradient(middle, 100, Lerp(fill, kWhite, 0.6f), fill));
    // The size is chosen so that words of different lengths all come out 176 pixels wide; a short
    // word is therefore taller.
    const Stencil letters = Stencil::Text(word, middle, kWordWidth / TextWidth(word, 1)).Turned(tilt, middle);
    // The navy layer is the outline together with a shifted copy as a shadow. The ink, grown by 2,
    // leaves 5 pixels of outline showing.
    burst.Fill(letters.Grown(7) | letters.Grown(7).Moved({2, -4}), kNavy).Fill(letters.Grown(2), ink);
    return burst;
}

Canvas Banknote() {
    constexpr Color kInk = Rgb(0x1E8A45);
    Canvas note(kSmall, kSmall, WithAlpha(kInk, 0));
    const Vec2 middle = note.Center();
    const Stencil paper = Stencil::Box(middle, {58, 31}, 6);
    // The outline reaches 61 pixels from the middle, just inside the 64 there are. Shrinking the
    // paper by 7 before taking its edge puts the pale frame inside the border.
    note.Fill(paper.Grown(3), kInk).Fill(paper, kGreen).Fill(paper.Grown(-7).Edge(2), Rgb(0xC8F5D0));
    note.Fill(Stencil::Circle(middle, 22), Rgb(0xC8F5D0)).Fill(Stencil::Text("$", middle, 40).Grown(1), kInk);
    return note;
}

/// White, to be tinted.
Canvas MusicalNote() {
    Canvas note(kSmall, kSmall, WithAlpha(kNavy, 0));
    const Stencil shape = Stencil::Text(Icon("music-note"), note.Center(), 120);
    // The navy goes first and shows as a rim of 5 pixels round the white.
    note.Fill(shape.Grown(7), kNavy).Fill(shape.Grown(2), kWhite);
    return note;
}

}  // namespace art
