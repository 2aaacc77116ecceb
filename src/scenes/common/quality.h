#pragma once

#include "game/ui/quality/quality_settings_adjuster.h"
#include "scenes/scenes.h"

namespace scenes {

/// Its reading of memory and frame rate goes in small print in the bottom right corner of `panel`.
void AddQualityAdjuster(QualitySettingsAdjuster::SceneType type, Object& panel);

}  // namespace scenes
