#pragma once

#include "engine/ui/widget.h"
#include "scenes/common/prelude.h"

namespace scenes::ui {

/// Keeps an element's picture gently rocking about its resting place, even while the game is paused.
class Sway final : public Widget {
public:
    /// How far it goes each way.
    struct Reach {
        Vec2 offset{};
        float degrees = 0;
        float growth = 0;  ///< a share of its size
    };

    Sway(Reach reach, float period) : reach(reach), period(period) {}

    Reach reach;
    float period;  ///< seconds

private:
    void OnUiFrame(float seconds) override;
    void Embellish(UiState& state) const override;

    float phase_ = 0;  ///< 0..1
};

}  // namespace scenes::ui
