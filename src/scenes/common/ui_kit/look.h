// The colours and sprites that every screen is made of.
#pragma once

#include "engine/core/color.h"
#include "engine/ui/sprite.h"
#include "scenes/common/prelude.h"

namespace scenes::ui {

inline constexpr Color kNavy = Rgb(0x27365F);
inline constexpr Color kMidnight = Rgb(0x18213F);
inline constexpr Color kTeal = Rgb(0x22B5B0);
inline constexpr Color kBlue = Rgb(0x3A7FE0);
inline constexpr Color kYellow = Rgb(0xFFC93C);
inline constexpr Color kCoral = Rgb(0xFF6B57);
inline constexpr Color kGreen = Rgb(0x4CCB6B);
inline constexpr Color kPurple = Rgb(0x9A72E0);
inline constexpr Color kCream = Rgb(0xFFF1DC);
inline constexpr Color kSteel = Rgb(0xB4C2D9);

/// The colours that glossy things come in.
enum class Tone { Yellow, Blue, Green, Coral, Purple, Teal, Navy, White };

/// The tone at its darkest, for outlines and shadows on it.
Color Shade(Tone tone);

/// A glossy ball in a white rim.
Sprite RoundSprite(Tone tone);
/// A glossy button of any width.
Sprite BarSprite(Tone tone);
/// A banner of any width, for a heading.
Sprite RibbonSprite(Tone tone);
/// The inside of a progress bar.
Sprite LiquidSprite(Tone tone);

enum class Shape {
    Pill,   ///< navy, in a white rim
    Panel,  ///< cream, in a white rim
    DarkPanel,
    KeyCap,
    StickBase,
    Knob,
    Crosshair,
    Heart,
    // White, to be tinted:
    Capsule,  ///< round ends; a disc when it is square
    Tile,     ///< round corners
    Ring,
    Frame,  ///< the edge of a card, with a clear middle
    Glow,
    Vignette,  ///< clear in the middle
};

Sprite ShapeSprite(Shape shape);

/// Any texture in the assets, to be stretched as a whole.
Sprite LoadSprite(std::string_view path, float density = 1);

}  // namespace scenes::ui
