/*
 * Switches the main menu's panels, plays the click, and passes requests on to the ads, the store
 * and the application. Starting the game sets a flag that lets the frame update fill the loading
 * bar, while a separate timed sequence changes the scene. A video's reward also travels through a
 * flag: the callback sets it, and the next update pays the cash and opens the panel. The ads
 * manager may be absent, and is tested before each use.
 */
#include "game/ui/menus/main_menu_manager.h"

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "game/ads/ads_manager.h"
#include "game/ads/custom_analytics.h"
#include "game/gameplay/flow/saved_cash.h"
#include "game/gameplay/flow/scene_names.h"
#include "platform/application.h"
#include "platform/store.h"

namespace game::Vellmar {
namespace {

constexpr float kLoadingSeconds = 1;
constexpr std::string_view kDeveloper = "Brindle";

}  // namespace

void MainMenuManager::OnStart() {
    Service<Input>().LockCursor(false);
    loadingGameplay = false;
    LoadingPanel->SetActive(false);
    if (const auto ads = Ads_Manager::Instance()) ads->HideMediumBanner();
    ShowProgress(0);
}

void MainMenuManager::OnUpdate() {
    if (loadingGameplay) {
        elapsedTime += Time().delta;
        const float progress = ShareOfTime(elapsedTime, loadingWaitTime);
        ShowProgress(progress);
        // Runs at most once for each LoadGamePlay, which clears the flag. LoadGamePlay starts the
        // same sequence itself, so with a wait of 5 seconds the scene is asked for when a fresh
        // bar stands at about 20%.
        if (progress >= 1 && !std::exchange(sceneCalled, true)) StartSequence(Loading());
    }
    // Reads and clears the flag in one step, so that the reward is not paid again in the following
    // frame.
    if (std::exchange(reward1000Cash, false)) {
        AddToSavedCash(kVideoReward);
        get1000CashPanel->SetActive(true);
    }
}

void MainMenuManager::OnClick_Play() {
    clickSound->Play();
    ModeIntilize();
    CustomAnalytics::FirebaseEvent("PLAY_CLICK");
}

void MainMenuManager::ModeIntilize() const {
    mainMenuPanel->SetActive(false);
    modePanel->SetActive(true);
}

void MainMenuManager::OnClick_Mode(int /*modeIndex*/) {
    modePanel->SetActive(false);
    CustomAnalytics::FirebaseEvent("MODE_CLICK");
}

void MainMenuManager::OnClik_ModeBack() {
    clickSound->Play();
    mainMenuPanel->SetActive(true);
    modePanel->SetActive(false);
}

// The bar is set to zero before its panel appears, so an old value does not show.
void MainMenuManager::LoadGamePlay() {
    ShowProgress(0);
    LoadingPanel->SetActive(true);
    sceneCalled = false;
    loadingGameplay = true;
    StartSequence(Loading());
}

void MainMenuManager::ShowProgress(float progress) const {
    FillAll({loadingBarForeground, loadingCircleBar}, progress);
    // The cast cuts off the fraction, unlike RoundedPercent: 0.999 shows "99%". Single digits get
    // a leading zero, so 0.05 shows "05%".
    loadingBarText->text = fmt::format("{:02}%", static_cast<int>(progress * 100));
}

Sequence MainMenuManager::Loading() {
    co_await WaitSeconds(kLoadingSeconds);
    World::Current().LoadScene(scene_names::kGameplay);
}

void MainMenuManager::OnClikc_RateUs() {
    clickSound->Play();
    Service<platform::Store>().OpenAppPage();
}

void MainMenuManager::OnClick_MoreGames() {
    clickSound->Play();
    Service<platform::Store>().OpenDeveloperPage(kDeveloper);
}

// Pays nothing itself: the cash depends on the callback. Without an ads manager the press only
// clicks.
void MainMenuManager::OnClick_Get1000Cash() {
    clickSound->Play();
    if (const auto ads = Ads_Manager::Instance()) ads->ShowRewardedVideo({this, &MainMenuManager::OnReward_Cash1000});
}

void MainMenuManager::OnClick_GotCashOkButton() {
    get1000CashPanel->SetActive(false);
}

// The medium banner belongs to the exit panel: it is shown here, and either answer hides it.
// Answering no also asks for the two small banners.
void MainMenuManager::OnClick_ExitButton() {
    clickSound->Play();
    exitPanel->SetActive(true);
    if (const auto ads = Ads_Manager::Instance()) ads->ShowMediumBanner();
}

void MainMenuManager::OnClick_ExitYes() {
    if (const auto ads = Ads_Manager::Instance()) ads->HideMediumBanner();
    clickSound->Play();
    Service<platform::Application>().Quit();
}

void MainMenuManager::OnClick_ExitNo() {
    if (const auto ads = Ads_Manager::Instance()) {
        ads->HideMediumBanner();
        ads->ShowSmallBanner();
        ads->ShowSmallBanner2();
    }
    clickSound->Play();
    exitPanel->SetActive(false);
}

}  // namespace game::Vellmar
