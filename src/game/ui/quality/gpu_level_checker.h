#pragma once

#include "game/game.h"

namespace game {

/// Rates the device when it starts, and logs the result.
class GPULevelChecker final : public Component {
public:
    enum class GraphicLevelGPUBased { High, Standered, Low };

    float MaxAvrageValue = 4500;     ///< the mean of the device's four figures that scores 100
    float HighLevelAvrage = 55;      ///< the lowest score that is `High`
    float StandardLevelAvrage = 35;  ///< and `Standered`

    /// What the last one to start has found.
    static inline GraphicLevelGPUBased graphicLevelGPUBased = GraphicLevelGPUBased::High;

private:
    void OnStart() override;
    GraphicLevelGPUBased Tier(float score) const;
};

}  // namespace game
