#pragma once

#include "engine/ui/ui_rect.h"
#include "engine/ui/widget.h"

namespace engine {

enum class Flow {
    Row,     ///< left to right
    Column,  ///< top to bottom
    Grid,    ///< in rows, as many to a row as fit its width
};

/// Lines up its element's active children at the end of each frame. Each keeps the size in its `UiRect`.
class LayoutGroup final : public Widget {
public:
    explicit LayoutGroup(Flow flow = Flow::Column, float spacing = 0, Vec2 padding = {})
        : flow(flow), spacing(spacing), padding(padding) {}

    Flow flow;
    float spacing;
    Vec2 padding;  ///< at each side, and at the top and the bottom
    Vec2 alignment = anchor::kMiddle;
    bool stretch = false;   ///< a column's children take its width, a row's its height
    bool fitWidth = false;  ///< the element takes the width of its content
    bool fitHeight = false;

    /// Does it now, for when the places are needed before the frame ends.
    void Arrange();

private:
    void OnUiFrame(float seconds) override;
    void OnChildrenSettled() override { Arrange(); }
    Vec2 Room() const;
};

}  // namespace engine
