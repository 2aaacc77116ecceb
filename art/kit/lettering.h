// Real text and icons, from the game's two fonts. Text is UTF-8, one line, and may have icons in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/kit/mesh.h"
#include "art/kit/outline.h"

namespace art {

/// Which part of a line lies at X = 0. The middle of its capitals, and of its icons, lies at Y = 0.
enum class Align { Left, Center, Right };

/// The character of an icon by its name in the icon font: `Icon("airplane") + " Gates"`. A fault if there is none.
std::string Icon(std::string_view name);

/// `size` is the em: capitals are 0.7 of it high.
float TextWidth(std::string_view text, float size);

/// One outline for each visible character. Curves stray from the true ones by at most `tolerance` ems.
std::vector<Outline> TextOutlines(std::string_view text, float size, Align align = Align::Center,
                                  float tolerance = 0.005f);

/// Flat letters in the XY plane, facing -Z, of about 30 triangles each. Lift them a few millimetres off their sign.
Mesh Text(std::string_view text, float size, Align align = Align::Center);

}  // namespace art
