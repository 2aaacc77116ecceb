/*
 * Turns "#RRGGBB" text into a `Color`: the parser answers bad text with nothing, and the throwing
 * form is built on it.
 */
#include "engine/core/parse.h"

#include <stdexcept>
#include <string>

namespace engine {

std::optional<Color> ParseHexColor(std::string_view text) {
    constexpr std::size_t kOpaqueDigits = 6;
    constexpr std::size_t kDigitsWithAlpha = 8;
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means some character is no hex digit. A bare "#" or nine digits
    // pass here and fail on length below.
    if (std::from_chars(text.data(), end, hex, 16).ptr != end) return std::nullopt;
    if (text.size() == kOpaqueDigits) return Rgb(hex);
    if (text.size() == kDigitsWithAlpha) return Rgb(hex >> 8U, static_cast<float>(hex & 0xFFU) / 255);
    return std::nullopt;
}

Color HexColor(std::string_view text) {
    if (const std::optional<Color> color = ParseHexColor(text)) return *color;
    throw std::invalid_argument(std::string(text) + " is not a colour");
}

}  // namespace engine
