/*
 * Turns a shape or a tone into a sprite ready to draw. Tables indexed by the enums give the file's
 * name, and for shapes the way of stretching; `Baked` then loads the picture and sets its density,
 * margin and border.
 */
#include "scenes/common/ui_kit/look.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/assets/texture.h"

namespace scenes::ui {
namespace {

constexpr float kMargin = 24;  ///< pixels that the baker leaves round every face

enum class Stretch {
    Whole,
    Middle,  ///< the corners keep their size
    Length,  ///< the corners grow until they meet across the shorter side
};

struct Cut {
    std::string_view name;
    Stretch stretch;
};

// Looked up by the value of `Shape`, so the rows must keep that enum's order; two swapped rows
// would show the wrong pictures without any error.
constexpr Cut kShapes[] = {
    {"pill", Stretch::Length},     {"panel", Stretch::Middle},     {"dark_panel", Stretch::Middle},
    {"key_cap", Stretch::Length},  {"stick_base", Stretch::Whole}, {"knob", Stretch::Whole},
    {"crosshair", Stretch::Whole}, {"heart", Stretch::Whole},      {"disc", Stretch::Length},
    {"tile", Stretch::Middle},     {"ring", Stretch::Whole},       {"frame", Stretch::Middle},
    {"glow", Stretch::Whole},      {"vignette", Stretch::Whole},
};

struct NamedTone {
    std::string_view name;
    Color shade;
};

// Follows the order of `Tone` in the same way. The name is also part of a file's name: "round" in
// blue is ui/round_blue.png.
constexpr NamedTone kTones[] = {
    {"yellow", Rgb(0xB85E0C)}, {"blue", Rgb(0x1D4C9E)}, {"green", Rgb(0x17753C)}, {"coral", Rgb(0xA3213D)},
    {"purple", Rgb(0x522F99)}, {"teal", Rgb(0x0C6A72)}, {"navy", kMidnight},      {"white", kSteel},
};

Sprite Baked(std::string_view name, Stretch stretch) {
    constexpr float kDensity = 2;
    constexpr float kLengthDensity = 0.5f;
    Sprite sprite = LoadSprite(fmt::format("ui/{}.png", name), stretch == Stretch::Length ? kLengthDensity : kDensity);
    sprite.margin = kMargin;
    // Half the size on each axis makes the cuts meet: a texture of 200 by 100 gets borders of 100
    // and 50, which leaves only its middle lines to stretch.
    if (stretch != Stretch::Whole) sprite.border = Vec2(sprite.texture->Size()) / 2.0f;
    return sprite;
}

Sprite Toned(std::string_view kind, Tone tone, Stretch stretch) {
    return Baked(fmt::format("{}_{}", kind, At(kTones, tone).name), stretch);
}

}  // namespace

Color Shade(Tone tone) {
    return At(kTones, tone).shade;
}

Sprite RoundSprite(Tone tone) {
    return Toned("round", tone, Stretch::Whole);
}

Sprite BarSprite(Tone tone) {
    return Toned("bar", tone, Stretch::Length);
}

Sprite RibbonSprite(Tone tone) {
    return Toned("ribbon", tone, Stretch::Length);
}

Sprite LiquidSprite(Tone tone) {
    return Toned("liquid", tone, Stretch::Length);
}

Sprite ShapeSprite(Shape shape) {
    const Cut& cut = At(kShapes, shape);
    return Baked(cut.name, cut.stretch);
}

// Sets no margin or border, so pictures without a baked face around them, such as slides and
// icons, come straight here.
Sprite LoadSprite(std::string_view path, float density) {
    Sprite sprite{Service<Assets>().LoadTexture(path), density};
    // Keeps smoothing at an edge from mixing in colour from the opposite one. It is set on the
    // texture, not on this sprite alone.
    sprite.texture->wrap = TextureWrap::Clamp;
    return sprite;
}

}  // namespace scenes::ui
