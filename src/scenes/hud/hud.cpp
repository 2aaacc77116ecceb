/*
 * Builds the HUD canvas and its manager, then adds the layers from the bottom up, so the order of
 * the calls is also the order of drawing: the skip button lies over the messages but under the
 * panels.
 */
#include "scenes/hud/hud.h"

#include "engine/input/pointer_freer.h"
#include "scenes/common/quality.h"
#include "scenes/hud/pieces.h"

namespace scenes {
namespace {

Button& AddSkipButton(Object& canvas) {
    const Anchoring at = Pinned(anchor::kBottomRight, {-28, 26}, {190, 62});
    Button& skip = ui::AddMenuButton(canvas, "Skip", at, {ui::Tone::Navy, ui::icon::kSkip, "SKIP", Key::Enter});
    skip.GetObject().SetActive(false);
    skip.GetObject().Add<CanvasGroup>().ignoreParentGroups = true;
    skip.GetObject().Add<PointerFreer>();
    return skip;
}

}  // namespace

Hud BuildHud(World& world) {
    Object& canvas = ui::NewCanvas(world, "HUD");
    canvas.Add<CanvasGroup>();
    auto& manager = canvas.Add<UIManager>();
    ui::AddHitFlash(manager);
    ui::AddControls(manager);
    ui::AddCounters(manager);
    ui::AddMessages(manager);
    Button& skip = AddSkipButton(canvas);
    ui::AddPanels(manager);
    // Has to come after AddPanels, which sets the pause panel that is dereferenced here.
    AddQualityAdjuster(QualitySettingsAdjuster::SceneType::Gameplay, *manager.pausePanel);
    return {manager, skip};
}

}  // namespace scenes
