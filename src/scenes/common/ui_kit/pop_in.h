#pragma once

#include "engine/ui/widget.h"
#include "scenes/common/prelude.h"

namespace scenes::ui {

/// Makes its element spring up and fade in each time it is shown, even while the game is paused. Only the picture
/// moves: its buttons work from the first frame.
class PopIn final : public Widget {
public:
    explicit PopIn(float startScale = 0.7f) : startScale(startScale) {}

    float startScale;
    float seconds = 0.28f;
    float delay = 0;  ///< seconds

private:
    void OnEnable() override { elapsed_ = 0; }
    void OnUiFrame(float frameSeconds) override { elapsed_ += frameSeconds; }
    void Embellish(UiState& state) const override;

    float elapsed_ = 0;
};

}  // namespace scenes::ui
