#pragma once

#include "engine/ui/sprite.h"
#include "game/engine_fwd.h"
#include "game/game.h"

namespace game {

/// A cut-scene's own skip button, on a canvas above everything else.
class SkipOverlay {
public:
    struct Style {
        const char* canvasName;
        const char* buttonName;
        int sortingOrder;
        Vec2 buttonSize;
        float opacity;
        bool standsApart;  ///< on the interface's layer, and deaf to the canvas groups above it
    };

    /// Builds it below `owner`, unless it is there already.
    void Ensure(Object& owner, const Style& style, const Sprite& shape, Callback<> onClick);
    /// Nothing happens before it is built.
    void SetVisible(bool visible) const;

private:
    Ref<Object> skipCanvas;
    Ref<Button> skipButton;
};

}  // namespace game
