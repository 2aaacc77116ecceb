#include "scenes/common/quality.h"

#include "scenes/common/ui_kit/ui_kit.h"

namespace scenes {

void AddQualityAdjuster(QualitySettingsAdjuster::SceneType type, Object& panel) {
    constexpr float kPatience = 8;  // seconds: loading a scene, or one big explosion, must not cost a step
    Label& reading =
        ui::AddLabel(panel, "", Pinned(anchor::kBottomRight, {-12, 6}, {160, 20}), 13, WithAlpha(kWhite, 0.6f));
    reading.GetObject().SetName("Frame Rate");
    reading.alignment = anchor::kRight;

    auto& adjuster = World::Current().NewObject("Quality").Add<QualitySettingsAdjuster>();
    adjuster.thisSceneType = type;
    adjuster.timerForFPS_Low = kPatience;
    adjuster.frameRateText = reading;
}

}  // namespace scenes
