#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color;  ///< none: the label's own
};

/// Decodes UTF-8 into `characters`, obeying `<b>` and `<color=#RRGGBB>` (or `#RRGGBBAA`, or a common name such as
/// `red`) and their closing tags. Tags nest, and one left open runs to the end. Anything else in angle brackets is
/// plain text; a malformed byte becomes "?".
void ParseMarkup(std::string_view text, std::vector<StyledCharacter>& characters);

}  // namespace engine
