#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/widget.h"

namespace engine {

/// Turns one canvas's sprites and text into triangles. Each lands in the rectangle of the state, with its tint.
class UiPainter {
public:
    /// One pass over a text.
    struct Ink {
        Color color;
        float swell = 0;  ///< units added all round each glyph
        Vec2 offset;
        bool obeysTags = false;  ///< a colour tag replaces `color`, all but its opacity
    };

    UiPainter(Overlay& overlay, Atlas& atlas, const Font& font, float pixelsPerUnit, bool onScreen)
        : overlay_(overlay), atlas_(atlas), font_(font), pixelsPerUnit_(pixelsPerUnit), onScreen_(onScreen) {}

    /// `part` is how much of the width and of the height is filled, from the bottom-left corner.
    void DrawSprite(const UiState& state, const Sprite& sprite, Vec2 part);
    /// So much of a whole turn, clockwise from the top.
    void DrawSector(const UiState& state, const Sprite& sprite, float turns);
    void DrawText(const UiState& state, const TextLayout& layout, const Ink& ink);

private:
    void BindAtlas(const UiState& state);
    Rect Bind(const UiState& state, const Sprite& sprite, float unitsPerTexel);
    void DrawSliced(const UiState& state, const Sprite& sprite, Vec2 part);
    void AddQuad(const Mat4& matrix, Rect rect, Rect uv, Color color);
    bool LiesOnPixels(const Mat4& matrix) const;

    Overlay& overlay_;
    Atlas& atlas_;
    const Font& font_;
    float pixelsPerUnit_;
    bool onScreen_;
};

}  // namespace engine
