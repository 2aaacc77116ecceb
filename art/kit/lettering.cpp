/*
 * Turns a line of UTF-8 into filled letters and icons. Bytes become code points, each code point
 * picks one of two fonts that are loaded once and shared, and the font's curves are traced,
 * thinned to a tolerance and wound one way round. The pen walks along the line in ems and the size
 * is multiplied in last, so the tolerance doesn't depend on it. `Icon` supplies the characters
 * that lead to the icon font.
 */
#include "art/kit/lettering.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>
#include <span>
#include <tuple>

#include "art/kit/shapes.h"

namespace art {
namespace {

/// The icon font keeps its pictures in Unicode's private area.
constexpr char32_t kFirstIcon = 0xE000;
/// Ems from the baseline to the middle of a capital.
constexpr float kCapitalMiddle = 0.35f;

std::string ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw engine::FatalError(std::string("cannot read ") + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Drops the points between `first` and `last` that the line can do without.
void KeepBends(const Contour& line, std::size_t first, std::size_t last, float tolerance, Contour& kept) {
    const Outline chord{{line[first], line[last]}};
    std::size_t farthest = first;
    // Starting from the tolerance moves `farthest` only for a point that must stay. A run that
    // strays by 0.003 under a tolerance of 0.005 shrinks to its first point.
    float farthestDistance = tolerance;
    for (std::size_t k = first + 1; k < last; ++k) {
        const float distance = std::abs(Distance(chord, line[k]));
        if (distance > farthestDistance) std::tie(farthest, farthestDistance) = std::pair(k, distance);
    }
    // The last point is left out: it either begins the next run or, at the end of a closed
    // contour, repeats the start.
    if (farthest == first) return kept.push_back(line[first]);
    KeepBends(line, first, farthest, tolerance, kept);
    KeepBends(line, farthest, last, tolerance, kept);
}

/// A TrueType font, measured in ems.
class Font {
public:
    explicit Font(const char* path) : file_(ReadFile(path)) {
        if (stbtt_InitFont(&info_, reinterpret_cast<const unsigned char*>(file_.data()), 0) == 0) {
            throw engine::FatalError(std::string(path) + " is not a font");
        }
        em_ = stbtt_ScaleForMappingEmToPixels(&info_, 1);
    }

    float Advance(char32_t character) const {
        int advance = 0;
        stbtt_GetCodepointHMetrics(&info_, static_cast<int>(character), &advance, nullptr);
        return static_cast<float>(advance) * em_;
    }

    Outline Glyph(char32_t character, float tolerance) const {
        Outline glyph;
        for (const Contour& traced : Trace(character)) {
            Contour& contour = glyph.emplace_back();
            KeepBends(traced, 0, traced.size() - 1, tolerance, contour);
        }
        // Fonts differ in which way round they draw; the largest contour is never a hole.
        const auto largest =
            std::ranges::max_element(glyph, {}, [](const Contour& c) { return std::abs(SignedArea(c)); });
        // All contours turn together, which keeps holes opposite to the shapes round them. A space
        // has no contours, hence the check for `end()`.
        if (largest != glyph.end() && SignedArea(*largest) < 0) std::ranges::for_each(glyph, std::ranges::reverse);
        return glyph;
    }

private:
    /// Finely divided contours, each ending on its first point.
    Outline Trace(char32_t character) const {
        constexpr int kCurveSteps = 8;
        stbtt_vertex* moves = nullptr;
        const int count = stbtt_GetCodepointShape(&info_, static_cast<int>(character), &moves);
        Outline traced;
        for (const stbtt_vertex& move : std::span(moves, static_cast<std::size_t>(count))) {
            const Vec2 to = Vec2(move.x, move.y) * em_;
            if (move.type == STBTT_vmove) traced.emplace_back();
            Contour& contour = traced.back();
            if (move.type == STBTT_vcurve) {
                const Vec2 from = contour.back();
                // Steps 1 to 7 add the points at 1/8 to 7/8 of the curve; its start is already
                // there and its end follows below.
                for (int step = 1; step < kCurveSteps; ++step) {
                    contour.push_back(Bezier(from, Vec2(move.cx, move.cy) * em_, to, 1.0f * step / kCurveSteps));
                }
            }
            contour.push_back(to);
        }
        stbtt_FreeShape(&info_, moves);
        return traced;
    }

    // `info_` points into these bytes, so they must stay in place and unchanged while the font is
    // in use.
    std::string file_;
    stbtt_fontinfo info_{};
    float em_ = 0;
};

const Font& FontOf(char32_t character) {
    static const Font text(TEXT_FONT);
    static const Font icons(ICON_FONT);
    return character >= kFirstIcon ? icons : text;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (const char unit : text) {
        const auto byte = static_cast<unsigned char>(unit);
        // No leading ones mean ASCII, one a continuation byte, more a lead byte; the mask keeps
        // the bits after them. For é, 0xC3 gives 3 and 0xA9 gives 0x29, which join to 0xE9.
        const int leadingOnes = std::countl_one(byte);
        const char32_t payload = byte & (0x7FU >> leadingOnes);
        if (leadingOnes == 1 && !characters.empty()) {
            characters.back() = (characters.back() << 6) | payload;
        } else {
            characters.push_back(payload);
        }
    }
    return characters;
}

}  // namespace

std::string Icon(std::string_view name) {
    static const std::string styles = ReadFile(ICON_NAMES);
    // The `:before` ends the name, so that `air` can't match the rule for `airplane`.
    const std::size_t rule = styles.find(".mdi-" + std::string(name) + ":before");
    Expect(rule != std::string::npos, "there is no icon '" + std::string(name) + "'");

    constexpr std::size_t kDigits = 4;
    const int code = std::stoi(styles.substr(styles.find('\\', rule) + 1, kDigits), nullptr, 16);
    return {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
            static_cast<char>(0x80 | (code & 0x3F))};
}

float TextWidth(std::string_view text, float size) {
    float width = 0;
    for (const char32_t character : DecodeUtf8(text)) width += FontOf(character).Advance(character);
    return width * size;
}

std::vector<Outline> TextOutlines(std::string_view text, float size, Align align, float tolerance) {
    float pen = align == Align::Left ? 0 : -TextWidth(text, align == Align::Center ? 0.5f : 1);
    std::vector<Outline> glyphs;
    for (const char32_t character : DecodeUtf8(text)) {
        const float advance = FontOf(character).Advance(character);
        Outline glyph = FontOf(character).Glyph(character, tolerance);
        // An icon is centred by its bounds within its advance; a letter keeps its place on the
        // baseline, which is lowered instead.
        const Vec2 offset =
            character >= kFirstIcon ? Vec2(pen + advance / 2, 0) - Extent(glyph).Center() : Vec2(pen, -kCapitalMiddle);
        for (Contour& contour : glyph) {
            for (Vec2& point : contour) point = (point + offset) * size;
        }
        // A space gives no outline but still moves the pen, so there may be fewer outlines than
        // characters.
        if (!glyph.empty()) glyphs.push_back(std::move(glyph));
        pen += advance;
    }
    return glyphs;
}

Mesh Text(std::string_view text, float size, Align align) {
    Mesh letters;
    for (const Outline& glyph : TextOutlines(text, size, align)) letters.Add(Fill(glyph));
    return letters;
}

}  // namespace art
