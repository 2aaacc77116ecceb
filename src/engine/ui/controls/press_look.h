#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// Tints and scales its element, and all below it, as the control on or above it is pressed. Only the picture moves.
class PressLook final : public Widget {
public:
    struct Look {
        Color color = kWhite;
        float scale = 1;
    };

    Look neutral;
    Look pressed{{0.88f, 0.88f, 0.92f, 1}, 0.92f};
    float hoverScale = 1.05f;

private:
    void OnDisable() override { press_ = hover_ = 0; }
    void OnUiFrame(float seconds) override;
    void Embellish(UiState& state) const override;

    float press_ = 0;  ///< 0..1, as is the next
    float hover_ = 0;
};

}  // namespace engine
