/*
 * Lays text out for the element's rectangle, paints it back to front as shadow, outline and face,
 * and can fit the element to the text.
 */
#include "engine/ui/label.h"

#include "engine/scene/world.h"
#include "engine/ui/draw/ui_painter.h"
#include "engine/ui/ui.h"

namespace engine {

const TextLayout& Label::LayOut(Vec2 box) {
    layout_.Update(Service<Ui>().GetFont(), text, {fontSize, minFontSize, lineSpacing, bold, wrap, box, alignment});
    return layout_;
}

void Label::OnUiFrame(float /*seconds*/) {
    if (!fitWidth && !fitHeight) return;
    auto& rect = GetObject().GetOrAdd<UiRect>();
    rect.Resize(Layout().Extent(), fitWidth, fitHeight);
}

void Label::Draw(UiPainter& painter, const UiState& state) {
    if (text.empty() || color.w <= 0) return;
    const TextLayout& layout = LayOut(state.rect.Size());
    // Shadow and outline fade with the text: a text opacity of 0.5 halves theirs too.
    const Color fade = WithAlpha(kWhite, color.w);
    if (shadowColor.w > 0) {
        // Swollen like the outline, so that the shadow matches the outlined shape.
        painter.DrawText(state, layout, {.color = shadowColor * fade, .swell = outlineWidth, .offset = shadowOffset});
    }
    if (outlineWidth > 0) painter.DrawText(state, layout, {.color = outlineColor * fade, .swell = outlineWidth});
    painter.DrawText(state, layout, {.color = color, .obeysTags = true});
}

}  // namespace engine
