// The HUD's layers, from the bottom up. Each adds its elements to the manager's object and wires them to it.
#pragma once

#include "game/ui/hud/ui_manager.h"
#include "scenes/common/ui_kit/ui_kit.h"
#include "scenes/scenes.h"

namespace scenes::ui {

void AddHitFlash(UIManager& manager);
void AddControls(UIManager& manager);
void AddCounters(UIManager& manager);
void AddMessages(UIManager& manager);
void AddPanels(UIManager& manager);

}  // namespace scenes::ui
