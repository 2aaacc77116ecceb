// Values from text. Each gives nothing unless the whole text is one such value.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

/// A decimal number that fits, without blanks or a plus sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);
/// The same where nothing else will do: throws `std::invalid_argument`.
Color HexColor(std::string_view text);

}  // namespace engine
