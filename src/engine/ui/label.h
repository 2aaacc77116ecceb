#pragma once

#include <string>

#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"

namespace engine {

/// Text in its element's rectangle, drawn at the screen's own resolution.
class Label final : public Widget {
public:
    explicit Label(std::string text = "", float fontSize = 24, Color color = kWhite)
        : text(std::move(text)), fontSize(fontSize), color(color) {}

    std::string text;  ///< UTF-8 with `<b>` and `<color=#RRGGBB>` tags; may hold characters of the icon font
    float fontSize;    ///< units to the em
    Color color;
    Vec2 alignment = anchor::kMiddle;
    float lineSpacing = 1.2f;  ///< ems
    bool bold = false;
    bool wrap = false;
    float minFontSize = 0;   ///< above 0: text that does not fit shrinks, down to this
    bool fitWidth = false;   ///< the element takes the width of the text
    bool fitHeight = false;  ///< and its height

    Color outlineColor = kClear;
    float outlineWidth = 0;  ///< units
    Color shadowColor = kClear;
    Vec2 shadowOffset{0, -2};

    /// The text as it lies in the element now.
    const TextLayout& Layout() { return LayOut(UiState::Of(GetObject()).rect.Size()); }

private:
    void Draw(UiPainter& painter, const UiState& state) override;
    void OnUiFrame(float seconds) override;
    const TextLayout& LayOut(Vec2 box);

    TextLayout layout_;
};

}  // namespace engine
