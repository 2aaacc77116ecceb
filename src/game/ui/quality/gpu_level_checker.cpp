/*
 * Scores the device once from the mean of its memory, graphics memory, processor count and clock,
 * and keeps the tier in a static member that outlives the component.
 */
#include "game/ui/quality/gpu_level_checker.h"

#include "engine/core/log.h"
#include "platform/device.h"

namespace game {

void GPULevelChecker::OnStart() {
    // Indexed by the tier, so the order must match the enum.
    constexpr std::string_view kTierNames[] = {"High", "Standered", "Low"};
    const auto& device = Service<platform::Device>();
    const int sum = device.systemMemoryMb + device.graphicsMemoryMb + device.processorCount + device.processorMhz;
    // A sum of 9000 has a mean of 2250; against 4500 that scores 50, which is `Standered` by the
    // default limits.
    graphicLevelGPUBased = Tier(static_cast<float>(sum) / 4 * 100 / MaxAvrageValue);
    LogInfo("Final Level : {}", At(kTierNames, graphicLevelGPUBased));
}

GPULevelChecker::GraphicLevelGPUBased GPULevelChecker::Tier(float score) const {
    if (score >= HighLevelAvrage) return GraphicLevelGPUBased::High;
    return score >= StandardLevelAvrage ? GraphicLevelGPUBased::Standered : GraphicLevelGPUBased::Low;
}

}  // namespace game
