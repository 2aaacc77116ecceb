#include "game/ads/formats/app_open_ads.h"

#include "game/ads/formats/revenue.h"

namespace game {
namespace {

constexpr float kFirstOpenDelay = 3;
constexpr float kDelayInARow = 0.25f;
constexpr double kGapBetweenReturns = 5;
constexpr std::string_view kSplashScene = "Splash";

}  // namespace

void AppOpenAds::LoadSlots() {
    slots[0]->Load();
    if (Switches().App_open_count >= 2) slots[1]->Load();
    if (Switches().App_open_count >= 3) slots[2]->Load();
}

void AppOpenAds::OnSlotLoaded(const AppOpenSlot& slot) {
    appOpenExpireTime = Time().realNow + APPOPEN_TIMEOUT;
    if (slot.IsAvailable() && TakeFirstOpen()) CallAfter(kFirstOpenDelay, &AppOpenAds::ShowAtFirstOpen);
}

bool AppOpenAds::TakeFirstOpen() {
    if (!std::exchange(firstOpen, false)) return false;
    LogInfo("FirstOpen AppOpen Ad");
    return true;
}

void AppOpenAds::ShowAtFirstOpen() {
    ShowInARow(Switches().App_open_percent, Switches().App_open_count);
}

void AppOpenAds::ShowAfterInterstitial() {
    ShowInARow(Switches().App_open_percent_For_Inter, Switches().App_open_count_For_InterCross);
}

void AppOpenAds::ShowInARow(std::int64_t percent, std::int64_t count) {
    if (percent < randomPercentage) count = 1;
    if (count >= 1) slots[0]->Show();
    if (count >= 2) CallAfter(kDelayInARow, &AppOpenAds::ShowSecond);
    if (count >= 3) CallAfter(2 * kDelayInARow, &AppOpenAds::ShowThird);
}

void AppOpenAds::ShowAfterRewarded() {
    const std::int64_t every = Switches().AppOpenAfterRewardedOccurance;
    if (Switches().IfNeedAppOpen && every != 0 && currentOccurrance % every == 0) slots[0]->Show();
}

void AppOpenAds::OnReturnToApp() {
    if (firstOpen || std::exchange(manager->OppenApp_Not_Shown, false) || !PassGap()) return;
    if (!manager->isAdmobAppOpen) return ShowMax();
    LogInfo(">>>>>show addmob app oppen");
    slots[0]->Show();
}

bool AppOpenAds::PassGap() {
    if (Time().realNow <= TimeForAppOpenAds + kGapBetweenReturns) return false;
    StartGap();
    return true;
}

// MAX's

void AppOpenAds::InitializeMax() {
    LogInfo("Initial AppOpen AppLovin");
    platform::MaxEvents& events = FreshEvents(AdFormat::AppOpen);
    events.hidden.Listen(this, &AppOpenAds::OnAppOpenDismissedEvent);
    events.clicked.Listen(this, [](const std::string& /*unit*/) { LogInfo("AppOpen AD is Clicked"); });
    events.revenuePaid.Listen(this, std::bind_front(OnAdRevenuePaidEvent, AdFormat::AppOpen));
    events.loaded.Listen(this, &AppOpenAds::OnAppOpenLoadedEvent);
}

void AppOpenAds::LoadMax() {
    if (!IsOnline()) return;
    LogInfo("Load AppOpen AppLovin");
    Max().Load(AdFormat::AppOpen, manager->LovinAppOpen);
}

void AppOpenAds::ShowMax() {
    if (!Switches().IfUseAppOpen || !IsOnline()) return;
    LogInfo("AppOpen AppLovin Show Call");
    if (Max().IsReady(manager->LovinAppOpen)) {
        LogInfo("Ready To Show AppOpen AppLovin");
        return Max().Show(AdFormat::AppOpen, manager->LovinAppOpen);
    }
    if (World::Current().SceneName() == kSplashScene) manager->ShowInterstitial();
    LoadMax();
}

void AppOpenAds::OnAppOpenLoadedEvent(const std::string& /*unit*/) {
    if (TakeFirstOpen()) ShowMax();
}

void AppOpenAds::OnAppOpenDismissedEvent(const std::string& /*unit*/) {
    ResumePlay();
    SkipNextAppOpen();
    LoadMax();
}

}  // namespace game
