/*
 * Breaks a text into lines and gives each inked character a pen position in the box. Update runs
 * the steps in a fixed order: Measure decodes the characters and their advances, BreakLines fills
 * the lines and the extent, Shrink may repeat that with a smaller em, and Place reads the final
 * result. Advances and line widths are in ems, so a new font size needs no new measuring.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSlack = 0.01f;  ///< lets a text fit a box that was sized from it, whatever the rounding

}  // namespace

void TextLayout::Update(const Font& font, std::string_view text, const TextFormat& format) {
    if (text == text_ && format == format_) return;
    text_ = text;
    format_ = format;
    Measure(font);
    BreakLines(format.size);
    if (format.minSize > 0) Shrink();
    Place(font);
}

void TextLayout::Measure(const Font& font) {
    ParseMarkup(text_, characters_);
    advances_.clear();
    for (StyledCharacter& character : characters_) {
        character.bold = character.bold || format_.bold;
        // Bold strokes grow on both sides, hence twice the swell; Place moves the pen in by one of
        // the two.
        advances_.push_back(font.Advance(character.code) + (character.bold ? 2 * kBoldSwell : 0));
    }
}

// A line takes the spaces or the line feed that end it. A word longer than a whole line is cut.
TextLayout::Line TextLayout::NextLine(std::size_t begin, float maxWidth) const {
    // `line` is all that fits so far, and `wholeWords` is the same up to the last space. With
    // advances of 1 and a limit of 4, "ab cd" overflows at "d" and goes back to "ab ", whose width
    // is 2.
    Line line{begin, begin};
    Line wholeWords = line;
    float pen = 0;
    for (; line.end < characters_.size(); ++line.end) {
        const char32_t code = characters_[line.end].code;
        if (code == U'\n') return {begin, line.end + 1, line.width};
        pen += advances_[line.end];
        if (code == U' ') {
            // The pen moves past the space but the width does not, so spaces count only once a
            // word follows them.
            wholeWords = {begin, line.end + 1, line.width};
        } else if (pen > maxWidth && line.end > begin) {
            // Overflow needs a character already on the line, so each line takes at least one and
            // BreakLines always advances.
            return wholeWords.width > 0 ? wholeWords : line;
        } else {
            line.width = pen;
        }
    }
    return line;
}

void TextLayout::BreakLines(float fontSize) {
    const float maxWidth = format_.wrap && fontSize > 0 ? (format_.box.x + kSlack) / fontSize : kInfinity;
    fontSize_ = fontSize;
    extent_ = {};
    lines_.clear();
    for (std::size_t begin = 0; begin < characters_.size(); begin = lines_.back().end) {
        lines_.push_back(NextLine(begin, maxWidth));
        extent_.x = std::max(extent_.x, lines_.back().width * fontSize);
        // Three lines at size 20 with a spacing of 1.2 are 20 + 24 + 24 = 68 high.
        extent_.y += (lines_.size() == 1 ? 1 : format_.lineSpacing) * fontSize;
    }
}

// From 20 with a minimum of 18 the sizes tried are 19, 18.05 and 18. Lines are broken anew each
// time, as more words may fit. Text that is still too large at the minimum stays so.
void TextLayout::Shrink() {
    const auto overflows = [this] { return extent_.x > format_.box.x + kSlack || extent_.y > format_.box.y + kSlack; };
    while (overflows() && fontSize_ > format_.minSize) BreakLines(std::max(fontSize_ * kShrinkStep, format_.minSize));
}

// Each line is an em high with its capitals in the middle, so that a centred caption looks centred.
void TextLayout::Place(const Font& font) {
    glyphs_.clear();
    // With a box 100 high and an extent of 40, the top is at 40, 70 or 100 for an alignment of 0,
    // 0.5 or 1.
    const float top = (format_.box.y - extent_.y) * format_.alignment.y + extent_.y;
    // Capitals 0.7 em high put the baseline 0.85 em below the top, which leaves 0.15 em above and
    // below them.
    float baseline = top - (1 + font.CapHeight()) / 2 * fontSize_;
    for (const Line& line : lines_) {
        float pen = (format_.box.x - line.width * fontSize_) * format_.alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const StyledCharacter& character = characters_[i];
            const float inset = character.bold ? kBoldSwell * fontSize_ : 0;
            // Spaces and control characters make no glyph but still move the pen.
            if (character.code > U' ') glyphs_.push_back({character, {pen + inset, baseline}});
            pen += advances_[i] * fontSize_;
        }
        baseline -= format_.lineSpacing * fontSize_;
    }
}

}  // namespace engine
