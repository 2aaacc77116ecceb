/*
 * Paints the logo on one clear sheet: the word, then the plate with the motto, then the airliner
 * and its trail. Later passes cover earlier ones, so the order of calls in Logo is the stacking
 * order. The letters are built once as stencils and then filled again and again, from the widest,
 * lowest layer up to the golden face.
 */
#include "art/ui/logo.h"

#include <string_view>
#include <vector>

#include "art/kit/palette.h"
#include "art/ui/cartoons.h"

namespace art {
namespace {

constexpr Vec2 kWordMiddle{640, 300};
constexpr float kLetterSize = 196;
constexpr float kFattening = 11;
constexpr float kTracking = 15;
constexpr float kCounterShrink = 2;  ///< the fattening is this much, and no more, inside a letter's holes

/// The fattened letter, with its holes (the counter of an A) kept open.
Stencil FatLetter(std::string_view letter, Vec2 at) {
    Stencil fat = Stencil::Text(letter, at, kLetterSize).Grown(kFattening);
    // Growing the letter also closes its holes by 11 on each side. A contour of negative area is a
    // hole: reversed, it becomes a solid shape, which is shrunk by 2 and cut out again.
    for (const Outline& glyph : TextOutlines(letter, kLetterSize))
        for (const Contour& contour : glyph)
            if (SignedArea(contour) < 0)
                fat = fat -
                      Stencil::Polygon({Contour(contour.rbegin(), contour.rend())}).Moved(at).Grown(-kCounterShrink);
    return fat;
}

/// They stand on a shallow arch, and each has been jostled a little.
std::vector<Stencil> Letters() {
    constexpr std::string_view kWord = "TARNWICK";
    constexpr float kJostle[] = {2, -3, 3, -2, 2, -4, 2, -2};  // degrees
    constexpr float kKerning[] = {-20, 0, 0, 0, 0, 0, 0, 0};
    std::vector<Stencil> letters;
    // Half the word's width to the left of the middle. Eight letters have seven gaps, and only the
    // first kerning is not zero; another word needs the 7 and both tables changed to match.
    float x = -(TextWidth(kWord, kLetterSize) + kTracking * 7 + kKerning[0]) / 2;
    for (std::size_t i = 0; i < kWord.size(); ++i) {
        const std::string_view letter = kWord.substr(i, 1);
        const float width = TextWidth(letter, kLetterSize);
        const float along = x + width / 2;
        // The middle of the arch is raised by 18. A letter 340 to either side loses 16 of that and
        // keeps 2.
        const Vec2 at = kWordMiddle + Vec2(along, 18 - Square(along / 85));
        letters.push_back(FatLetter(letter, at).Turned(kJostle[i] - along / 75, at));
        // Kerning acts on the gap after its letter, so the first entry pulls the A towards the T:
        // 15 - 20 = -5.
        x += width + kTracking + kKerning[i];
    }
    return letters;
}

void PaintWord(Canvas& sheet) {
    const std::vector<Stencil> letters = Letters();
    // Each layer is finished for the whole word before the next begins, or one letter's outline
    // would cover its neighbour's face.
    const auto layer = [&](float growth, float drop, Color color, float feather = 1) {
        for (const Stencil& letter : letters) sheet.Fill(letter.Grown(growth).Moved({0, -drop}), color, feather);
    };
    layer(30, 26, WithAlpha(kShade, 0.25f), 30);
    layer(33, 7, engine::kWhite);
    layer(24, 8, kNavy);
    for (const Stencil& letter : letters)
        sheet.Fill(Stencil::Circle(letter.bounds.Center(), 62), kNavy);  // no pinholes
    for (const float drop : {12.0f, 6.0f}) layer(0, drop, Rgb(0xE0701A));
    layer(0, 0, Rgb(0xFFF8C9));
    for (const Stencil& letter : letters) {
        const Vec2 middle = letter.bounds.Center();
        const Brush gold = LinearGradient(middle + Vec2(0, 60), Rgb(0xFFE45C), middle - Vec2(0, 80), Rgb(0xFFA722));
        // Overlapping the letter with a copy moved 6 down leaves a cream highlight along its upper
        // edges.
        sheet.Fill(letter & letter.Moved({1, -6}), gold, 2);
    }
}

void PaintTakeOff(Canvas& sheet) {
    const auto trail = [](float t) { return Bezier<Vec2>({250, 432}, {520, 420}, {735, 484}, t); };
    constexpr int kPuffs = 11;
    for (int i = 0; i < kPuffs; ++i) {
        // Runs from 0 to 1 with both ends included; the sixth puff has t 0.5 and radius 5.5.
        const float t = static_cast<float>(i) / (kPuffs - 1);
        Pen(sheet, trail(t) + Vec2(0, 14)).Sticker(Stencil::Circle({}, 1 + 9 * t), 3);
    }
    DrawAirliner(Pen(sheet, {930, 508}, 0.62f, 11));
}

/// Like the mark of a rubber stamp: not quite straight.
void PaintMotto(Canvas& sheet) {
    const Pen pen(sheet, {640, 140}, 1, 2);
    const Stencil plate = Stencil::Box({}, {352, 48}, 26);
    pen.Sticker(plate, 9).Solid(plate, Rgb(0xF24F55), 7).Fill(plate.Grown(-11).Edge(3), WithAlpha(kWhite, 0.7f));
    const Stencil words = Stencil::Text("AIRPORT SECURITY", {0, 1}, 58).Grown(1.6f);
    pen.Fill(words.Moved({0, -3}), Rgb(0xA3213D)).Fill(words, engine::kWhite);
    for (const float side : kSides) pen.Fill(Stencil::Text(Icon("star"), {side * 306, 1}, 44), kYellow);
}

}  // namespace

Canvas Logo() {
    Canvas sheet(1280, 640, WithAlpha(kShade, 0));
    PaintWord(sheet);
    PaintMotto(sheet);
    PaintTakeOff(sheet);
    return sheet;
}

}  // namespace art
