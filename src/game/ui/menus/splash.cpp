/*
 * Fills the bars by elapsed time and leaves for the main menu when they are full and the network
 * reports a connection. The connection is polled in the frame update, and its latest answer drives
 * both the offline panel and the permission to leave. Leaving is a sequence that holds the full
 * bar for a second before loading the scene.
 */
#include "game/ui/menus/splash.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/gameplay/flow/scene_names.h"
#include "platform/network.h"

namespace game::Vellmar {
namespace {

constexpr float kChecksBeyond = 0.3f;  ///< progress
constexpr float kFullBarSeconds = 1;

}  // namespace

void Splash::OnStart() {
    Service<Input>().LockCursor(false);
    SetLoadingProgress(0);
}

void Splash::OnUpdate() {
    elapsedTime += Time().delta;
    const float progress = ShareOfTime(elapsedTime, loadingWaitTime);
    SetLoadingProgress(progress);
    // With 14 seconds in all, checks start after about 4.2 and then run in every frame. Time goes
    // on while offline, so a returning connection with full bars leads on without a press.
    if (progress > kChecksBeyond) CheckInternetConnection();
    if (internetAvailable && progress >= 1 && !std::exchange(sceneCalled, true)) StartSequence(Loading());
}

void Splash::OnClick_TryAgain() {
    // Comes first because a sequence already waiting to leave would still load the menu after the
    // reset.
    StopAllSequences();
    sceneCalled = internetAvailable = false;
    elapsedTime = 0;
    SetLoadingProgress(0);
    if (noInternetPanel) noInternetPanel->SetActive(false);
}

void Splash::SetLoadingProgress(float percentage) const {
    FillAll({loadingSlider, loadingCircleBar, loadingThirdBar}, percentage);
    if (loadingBarText) loadingBarText->text = fmt::format("{:02}%", RoundedPercent(percentage));
}

void Splash::CheckInternetConnection() {
    internetAvailable = Service<platform::Network>().IsOnline();
    if (noInternetPanel) noInternetPanel->SetActive(!internetAvailable);
}

Sequence Splash::Loading() {
    co_await WaitSeconds(kFullBarSeconds);
    World::Current().LoadScene(scene_names::kMainMenu);
}

}  // namespace game::Vellmar
