// The HUD's counters, messages and panels.
#include "game/ui/hud/ui_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/input/touch_controls.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/ads/ads_manager.h"
#include "game/ads/custom_analytics.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/flow/player_pref_strings.h"
#include "game/gameplay/flow/saved_cash.h"
#include "game/gameplay/flow/scene_names.h"
#include "game/ui/hud/typing_text.h"
#include "platform/preferences.h"

namespace game {
namespace {

constexpr float kSecondsBetweenRewards = 60;
constexpr float kSubtitleLingers = 3;  ///< seconds after its last word
constexpr float kWarningSeconds = 2.2f;

// The loading bar is staged rather than measured: `Load` shows 0% for this long, then 80% for a
// moment, then changes the scene.
constexpr float kLoadingSeconds = 1;
constexpr float kNearlyLoaded = 0.8f;
constexpr float kNearlyLoadedSeconds = 0.05f;

void ShowBanners() {
    const auto ads = Ads_Manager::Instance();
    if (!ads) return;
    ads->ShowSmallBanner();
    ads->ShowSmallBanner2();
}

}  // namespace

// The ads manager may be absent, so every use of it in the HUD checks the instance first.
void UIManager::OnCreate() {
    if (const auto ads = Ads_Manager::Instance(); ads && ads->Loading) ads->Loading->SetActive(false);
}

void UIManager::OnStart() {
    hitCount = 0;
    hitPanelAnim->GetObject().Get<UiImage>()->color.a = 0;
    // Full health is one point for each image in the bar.
    healthCurrentValue = static_cast<int>(healthBarImages.size());
    ShowBanners();
    if (const auto ads = Ads_Manager::Instance()) ads->HideMediumBanner();
    SetPunchButtonState(true);
    SetSlapButtonState(true);
    ShowCash();
    subtitleTypingText->onCompleteAction = {this, &UIManager::OnCompleteSubtitle};
    BindAircraftButtons();
    BuildBulletPanel();
    SetBulletSelectionBtnState(false);
    Get1000CashEnable();
    get1000Cash->onClick.Listen(this, &UIManager::OnClick_Add1000Cash);
    AdIsLoading(false, 0);
}

void UIManager::OnUpdate() {
    if (Service<TouchControls>().Pressed(Key::Escape)) OnClick_PauseButton();
    // `Get1000CashReward` only raises this flag, and the reward is paid here on the next update.
    // Taking and clearing it in one step pays each raised flag once.
    if (!std::exchange(get1000CashBool, false)) return;
    get1000Cash->GetObject().SetActive(false);
    UpdateCash(kVideoReward);
    // The button stays hidden for a minute after a reward, then is offered again.
    CallAfter(kSecondsBetweenRewards, &UIManager::Get1000CashEnable);
}

void UIManager::OnDisable() {
    CancelCall(&UIManager::Get1000CashEnable);
}

// `newCash` is the amount to add, not the new total.
void UIManager::UpdateCash(int newCash) const {
    AddToSavedCash(newCash);
    ShowCash();
}

void UIManager::ShowCash() const {
    const long long cash = Service<platform::Preferences>().GetInt(PlayerPrefStrings::PlayerCash);
    // The sign is written apart so that it does not use up the padding: 5 gives "05" and -5 gives
    // "-05", where padding the signed number would give "-5".
    cashText->text = cashTextUI->text = fmt::format("{}{:02}", cash < 0 ? "-" : "", std::abs(cash));
}

void UIManager::OnClick_Add1000Cash() {
    if (const auto ads = Ads_Manager::Instance()) ads->ShowRewardedVideo({this, &UIManager::Get1000CashReward});
    CustomAnalytics::FirebaseEvent("GET1000CASH_CLICK");
}

void UIManager::Get1000CashReward() {
    get1000CashBool = true;
    CustomAnalytics::FirebaseEvent("GET1000CASH_RECEIVED");
}

void UIManager::Get1000CashEnable() {
    get1000Cash->GetObject().SetActive(true);
}

void UIManager::LevelNumberUpdate(unsigned levelNumber) const {
    levelNumberText->text = fmt::format("Level {:02}", levelNumber);
}

// With five images and a health of 3, the first three turn white and the last two black. Negative
// health counts as 0; health above the number of images just leaves them all white.
void UIManager::UpdateHealth(int currentHealth) {
    healthCurrentValue = std::max(currentHealth, 0);
    int segment = 0;
    for (const Ref<UiImage>& image : healthBarImages) image->color = segment++ < healthCurrentValue ? kWhite : kBlack;
}

void UIManager::OnPlayerHitUI() {
    hitPanelAnim->Play("hitAnim");
    ReduceHealthBar(1);
    PlaySound(SoundEffect::PlayerHit);
    // With a limit of 3 the third hit shows the failure, and each hit after it shows it again.
    if (++hitCount >= hitCountToFail) ShowFailure();
}

void UIManager::ShowFailure() const {
    // The text and the list of messages are both optional; the check for an empty list comes
    // before the draw, which needs something to choose from.
    if (levelFailedText && !levelFailStrings.empty())
        levelFailedText->text = At(levelFailStrings, Dice().Index(levelFailStrings.size()));
    if (levelFailedPanel) levelFailedPanel->SetActive(true);
}

void UIManager::ShowLevelFailedPanel() {
    ShowFailure();
    SuppressAircraftButtons();
}

void UIManager::ShowLevelCompletePanel() {
    // Looked up by name only while the reference is empty, then kept for later calls.
    if (!levelCompletePanel) levelCompletePanel = World::Current().FindObject("LevelComplete", Among::All);
    if (levelCompletePanel) levelCompletePanel->SetActive(true);
    SuppressAircraftButtons();
}

void UIManager::SubtitleShow(const std::string& subtitle, float time) {
    // A hide still due from the previous subtitle would otherwise close the panel on the new one.
    CancelCall(&UIManager::HideSubtitle);
    subtitlePanel->SetActive(true);
    subtitleTypingText->StartText(subtitle, time);
}

void UIManager::OnCompleteSubtitle() {
    CancelCall(&UIManager::HideSubtitle);
    // Counted from the end of the reveal, which itself waits the word delay and 0.1 s after the
    // last word. With a delay of 0.5 s the panel closes about 3.6 s after that word appears.
    CallAfter(kSubtitleLingers, &UIManager::HideSubtitle);
}

void UIManager::HideSubtitle() {
    subtitlePanel->SetActive(false);
}

void UIManager::ShowWarningMessage() {
    messagePanel->SetActive(true);
    CallAfter(kWarningSeconds, &UIManager::HideMessagePanel);
}

void UIManager::HideMessagePanel() {
    messagePanel->SetActive(false);
}

void UIManager::AdIsLoading(bool state, int seconds) {
    adisLoadingPanel->SetActive(state);
    // The panel's state is set on every call, but the text is rebuilt only when the number of
    // seconds has changed.
    if (std::exchange(adSecondsShown, seconds) == seconds) return;
    adisLoadingText->text = "AD IN: <color=yellow>" + SecToTimeString(seconds) + "</color>";
}

std::string UIManager::SecToTimeString(int secs) {
    constexpr int kSixty = 60;
    // 75 gives "01:15". Hours are dropped because minutes wrap at sixty: 3725 gives "02:05".
    return fmt::format("{:02}:{:02}", secs / kSixty % kSixty, secs % kSixty);
}

// Resuming goes back to what was there before: a cut-scene, or a level that has ended, does not turn into play.
void UIManager::OnClick_PauseButton() {
    // A pause under the loading overlay would stop the loading for good: the overlay covers the way to resume.
    if (loadingPanel && loadingPanel->IsActive()) return;
    isPause = !isPause;
    pausePanel->SetActive(isPause);
    Time().scale = isPause ? 0 : 1;
    if (const Ref<GameManager> manager = GameManager::Instance()) {
        bool& playing = manager->isGamePlaying;
        if (isPause) {
            // Remembers whether play was going on and stops it, so that resuming can restore it.
            playingBeforePause = std::exchange(playing, false);
        } else {
            // Play that was started during the pause stays on, and a game that was not playing
            // before the pause stays stopped.
            playing = playing || playingBeforePause;
        }
    }
    if (!isPause) ShowBanners();
    CustomAnalytics::FirebaseEvent(isPause ? "GAME_PAUSE" : "GAME_RESUME");
}

void UIManager::OnClick_HomeButton() {
    // Time has to run again before `Load`, whose waits follow scaled time: coming from the pause
    // panel with a scale of 0, the first wait would not end.
    Time().scale = 1;
    if (const auto ads = Ads_Manager::Instance()) ads->ShowInterstitial();
    StartSequence(Load(scene_names::kMainMenu));
    CustomAnalytics::FirebaseEvent("HOME_CLICK");
}

void UIManager::OnClick_Restart(bool showIntetstitial) {
    Time().scale = 1;
    // Comes before the scene is loaded again, as does restoring the time scale, which `Load` needs
    // for its waits.
    GameManager::PreparePlaneGameplayRestart();
    if (const auto ads = Ads_Manager::Instance(); ads && showIntetstitial) ads->ShowInterstitial();
    StartSequence(Load(scene_names::kGameplay));
    CustomAnalytics::FirebaseEvent("HOME_RESTART");
}

// `sceneName` is a view held across the waits, so the text behind it must outlive them; the
// callers pass constants.
Sequence UIManager::Load(std::string_view sceneName) {
    // Resets the bars before the panel appears, so that it does not open with an earlier progress.
    ShowLoading(0);
    loadingPanel->SetActive(true);
    co_await WaitSeconds(kLoadingSeconds);
    ShowLoading(kNearlyLoaded);
    co_await WaitSeconds(kNearlyLoadedSeconds);
    World::Current().LoadScene(sceneName);
}

// `progress` runs from 0 to 1: 0.8 fills both bars to four fifths and reads "80%".
void UIManager::ShowLoading(float progress) const {
    loadingBar->SetFillAmount(progress);
    loadingCircleBar->SetFillAmount(progress);
    loadingBarText->text = fmt::format("{:.0f}%", progress * 100);
}

}  // namespace game
