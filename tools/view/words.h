// Takes the parts of an argument apart.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace view {

/// Removes from `text`, and returns, what follows the last `mark`. Nothing changes when there is none.
std::string CutSuffix(std::string& text, char mark);
/// The same for what precedes the first `mark`.
std::string CutPrefix(std::string& text, char mark);

/// "1,2.5,-3" or "640x480". Anything else is a fault.
std::vector<float> Numbers(const std::string& text);
/// Up to four numbers; the rest are 0.
engine::Vec4 Vector(const std::vector<float>& numbers);

}  // namespace view
