#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/markup.h"

namespace engine {

class Font;

/// Everything besides the words that decides where they go. Lengths are canvas units.
struct TextFormat {
    float size = 0;         ///< the height of an em
    float minSize = 0;      ///< above 0: text that does not fit the box shrinks, down to this
    float lineSpacing = 1;  ///< ems from one baseline to the next
    bool bold = false;
    bool wrap = false;
    Vec2 box;
    Vec2 alignment;  ///< (0, 0) bottom-left .. (1, 1) top-right

    bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines and placed in a box. Keeps its result, and its memory, until something changes.
class TextLayout {
public:
    struct Glyph {
        StyledCharacter character;
        Vec2 pen;  ///< on the baseline, from the box's bottom-left corner
    };

    static constexpr float kBoldSwell = 0.016f;  ///< ems that bold strokes gain on each side

    void Update(const Font& font, std::string_view text, const TextFormat& format);

    std::span<const Glyph> Glyphs() const { return glyphs_; }
    /// The em that was used: the format's, or less after shrinking.
    float FontSize() const { return fontSize_; }
    /// The width of the longest line and the height of all of them.
    Vec2 Extent() const { return extent_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;  ///< ems, without trailing spaces
    };

    void Measure(const Font& font);
    Line NextLine(std::size_t begin, float maxWidth) const;
    void BreakLines(float fontSize);
    void Shrink();
    void Place(const Font& font);

    std::string text_;
    TextFormat format_;
    std::vector<StyledCharacter> characters_;
    std::vector<float> advances_;  ///< ems, one for each character
    std::vector<Line> lines_;
    std::vector<Glyph> glyphs_;
    float fontSize_ = 0;
    Vec2 extent_;
};

}  // namespace engine
