#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One way to draw one character.
struct GlyphKey {
    char32_t code = 0;
    std::uint16_t pixels = 0;  ///< the height of an em
    std::uint8_t swell = 0;    ///< quarter pixels added all round, for bold text and outlines
    std::uint8_t shift = 0;    ///< quarter pixels that the pen stands right of a whole pixel

    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphBitmap {
    Int2 size;
    Int2 offset;                         ///< from the pen to the bottom-left corner
    std::vector<std::uint8_t> coverage;  ///< rows run bottom-up
};

/// The text face, with the icon face standing in for the private-use characters. Lengths are in ems.
class Font {
public:
    /// A font file's bytes, and its name for complaints.
    struct File {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };

    /// Takes both files whole, so that a font comes from wherever the assets are. One that is not an outline font is
    /// a fatal error.
    Font(File textFile, File iconFile);
    ~Font();

    static bool IsIcon(char32_t code) { return code >= 0xE000 && code <= 0xF8FF; }

    /// How far a character moves the pen.
    float Advance(char32_t code) const;
    /// The height of a capital letter. An icon's middle is level with a capital's.
    float CapHeight() const;
    /// Draws a glyph into `bitmap`, reusing its memory. A character without ink comes out with no size.
    void Draw(GlyphKey key, GlyphBitmap& bitmap) const;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace engine
