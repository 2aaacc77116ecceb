/*
 * Builds the launch scene: first the kept services and the reminders, then a Boot object that
 * carries the start-up components and the chime, and last a canvas with the logo and a greeting.
 */
#include "engine/audio/audio_source.h"
#include "game/ui/menus/first_scane.h"
#include "game/ui/quality/gpu_level_checker.h"
#include "scenes/common/loading_screen.h"
#include "scenes/common/sounds.h"
#include "scenes/common/ui_kit/pop_in.h"
#include "scenes/common/ui_kit/sway.h"
#include "scenes/menus/menus.h"
#include "scenes/services/services.h"

namespace scenes {

void BuildBoot(World& world) {
    AddKeptServices(world);
    AddReminders(world);

    Object& boot = world.NewObject("Boot");
    boot.Add<GPULevelChecker>();
    boot.Add<FirstScane>();
    AddEffectSource(boot, "cabin_chime").playOnEnable = true;

    Object& sky = AddSky(ui::NewCanvas(world, "Boot Screen"), "Sky");
    Object& logo = AddLogo(sky, anchor::kMiddle, {0, 40}, 880).GetObject();
    logo.Add<ui::PopIn>(/*startScale=*/0.3f).seconds = 0.6f;
    logo.Add<ui::Sway>(ui::Sway::Reach{.offset = {0, 7}, .degrees = 0.8f}, 3.2f);

    Label& greeting = ui::AddTitle(sky, "Please have your excuses ready",
                                   Centered(anchor::kMiddle, {0, -200}, {700, 50}), 32, ui::Tone::Blue);
    // The delay is longer than the 0.6 seconds of the logo's pop, so that the greeting comes
    // second.
    greeting.GetObject().Add<ui::PopIn>().delay = 0.9f;
}

}  // namespace scenes
