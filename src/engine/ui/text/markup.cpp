/*
 * Turns a label's text into a flat list of styled characters, in one pass from front to back.
 * ParseMarkup offers the rest of the text to OpenTags, which swallows a tag it knows and changes
 * its state; failing that, one UTF-8 character is decoded and stamped with the style in force.
 * Each round removes at least one byte, so the loop ends on any input.
 */
#include "engine/ui/text/markup.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/core/parse.h"

namespace engine {
namespace {

constexpr unsigned kContinuation = 0x80;  // UTF-8: the mark of every byte but a character's first
constexpr unsigned kPayloadMask = 0x3F;
constexpr int kPayloadBits = 6;

struct NamedColor {
    std::string_view name;
    std::uint32_t hex;
};

constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000FF},   {"cyan", 0x00FFFF}, {"green", 0x008000}, {"grey", 0x808080},
    {"orange", 0xFFA500}, {"purple", 0x800080}, {"red", 0xFF0000},  {"white", 0xFFFFFF}, {"yellow", 0xFFFF00},
};

std::optional<Color> ParseColor(std::string_view value) {
    const auto* named = std::ranges::find(kNamedColors, value, &NamedColor::name);
    return named == std::end(kNamedColors) ? ParseHexColor(value) : Rgb(named->hex);
}

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, 3 for 0xE2. A single
    // one marks a continuation byte that has no first byte before it.
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return U'?';

    // For E2 82 AC the mask 0x1F leaves 2, and the two payloads turn that into 0x82 and then
    // 0x20AC.
    char32_t code = first & (0xFFU >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned next = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        // The byte that breaks a sequence stays in the text and is read as the start of the next
        // character. The end of the text counts as 0, which fails the same test.
        if ((next & ~kPayloadMask) != kContinuation) return U'?';
        code = code << kPayloadBits | (next & kPayloadMask);
        text.remove_prefix(1);
    }
    return code;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Takes a tag off the front of `text`, if it starts with one.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const std::size_t end = text.find('>');
        // A refused tag leaves the text untouched, so its "<" is then read as a plain character.
        if (end == std::string_view::npos || !Obey(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t code) const { return {code, bold_ > 0, colors_[depth_]}; }

private:
    bool Obey(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        if (tag == "b") {
            ++bold_;
        } else if (tag == "/b") {
            bold_ = std::max(bold_ - 1, 0);
        } else if (tag == "/color") {
            if (depth_ > 0) --depth_;
        } else {
            const std::optional<Color> color =
                tag.starts_with(kColor) ? ParseColor(tag.substr(kColor.size())) : std::nullopt;
            if (!color) return false;
            // Slot 0 is never written, so it stays none. The cap keeps the index inside the array.
            depth_ = std::min(depth_ + 1, colors_.size() - 1);
            colors_[depth_] = color;
        }
        return true;
    }

    std::array<std::optional<Color>, 8> colors_;
    std::size_t depth_ = 0;
    int bold_ = 0;
};

}  // namespace

void ParseMarkup(std::string_view text, std::vector<StyledCharacter>& characters) {
    characters.clear();
    OpenTags tags;
    while (!text.empty()) {
        if (!tags.Take(text)) characters.push_back(tags.Style(TakeCharacter(text)));
    }
}

}  // namespace engine
