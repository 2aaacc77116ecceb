/*
 * Chooses when app-open ads appear and which network supplies them. AdMob ads come from three
 * slots that can be shown in a row, and MAX has a single unit with its own listeners. Both paths
 * share the `firstOpen` flag, so whichever network delivers first takes the launch's opening show.
 * Returns to the app are held back by a skip flag on the manager and by a minimum gap.
 */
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
    slots[0]->LoadAdmobAppOpenAd();
    if (Switches().App_open_count >= 2) slots[1]->LoadAdmobAppOpenAd();
    if (Switches().App_open_count >= 3) slots[2]->LoadAdmobAppOpenAd();
}

void AppOpenAds::OnSlotLoaded(const AppOpenSlot& slot) {
    // Must come before the availability check: the expiry time starts at 0, so the very first ad
    // would otherwise count as expired. `TakeFirstOpen` stands last so that an unusable ad does
    // not use up the first open.
    appOpenExpireTime = Time().realNow + APPOPEN_TIMEOUT;
    if (slot.IsAppOpenAdAvailable() && TakeFirstOpen()) CallAfter(kFirstOpenDelay, &AppOpenAds::ShowAppOpenWithCount);
}

bool AppOpenAds::TakeFirstOpen() {
    // `exchange` reads and clears the flag in one step, so a later load by any slot or by MAX gets
    // false.
    if (!std::exchange(firstOpen, false)) return false;
    LogInfo("FirstOpen AppOpen Ad");
    return true;
}

void AppOpenAds::ShowAppOpenWithCount() {
    ShowInARow(Switches().App_open_percent, Switches().App_open_count);
}

void AppOpenAds::ShowAppOpenWithCountForInter() {
    ShowInARow(Switches().App_open_percent_For_Inter, Switches().App_open_count_For_InterCross);
}

void AppOpenAds::ShowInARow(std::int64_t percent, std::int64_t count) {
    // With a percent of 30, a lot of 30 or less keeps the full count, while a lot of 45 cuts the
    // row to one ad.
    if (percent < randomPercentage) count = 1;
    if (count >= 1) slots[0]->ShowAdmobAppOpenAd();
    // The second and third slots follow 0.25 and 0.5 seconds after the call, without waiting for
    // the first ad to close.
    if (count >= 2) CallAfter(kDelayInARow, &AppOpenAds::ShowAdmobAppOpenAd2);
    if (count >= 3) CallAfter(2 * kDelayInARow, &AppOpenAds::ShowAdmobAppOpenAd3);
}

void AppOpenAds::ShowAfterRewarded() {
    const std::int64_t every = Switches().AppOpenAfterRewardedOccurance;
    // The test for 0 guards the modulo against division by zero. With 3, an ad is due when the
    // counter stands at 3, 6, 9 and so on.
    if (Switches().IfNeedAppOpen && every != 0 && currentOccurrance % every == 0) slots[0]->ShowAdmobAppOpenAd();
}

void AppOpenAds::OnReturnToApp() {
    // The order matters, since two of these tests change state. Before the first open nothing is
    // touched; a set skip flag is cleared and costs this one return; the gap is tested last, so a
    // skipped return does not start a new one.
    if (firstOpen || std::exchange(manager->OppenApp_Not_Shown, false) || !isDealayCompleteForAppOpenAds()) return;
    if (!manager->isAdmobAppOpen) return ShowAppOpen();
    LogInfo(">>>>>show addmob app oppen");
    slots[0]->ShowAdmobAppOpenAd();
}

bool AppOpenAds::isDealayCompleteForAppOpenAds() {
    // After a show allowed at second 100, a return at 105 is still refused and one at 105.1
    // passes. The stored time starts at the lowest double, so the first test passes.
    if (Time().realNow <= TimeForAppOpenAds + kGapBetweenReturns) return false;
    setTime1ForAds();
    return true;
}

// MAX's

void AppOpenAds::InitializeAppOppen() {
    LogInfo("Initial AppOpen AppLovin");
    platform::MaxEvents& events = FreshEvents(AdFormat::AppOpen);
    events.hidden.Listen(this, &AppOpenAds::OnAppOpenDismissedEvent);
    events.clicked.Listen(this, &AppOpenAds::OnAppOpenClickedEvent);
    events.revenuePaid.Listen(this, std::bind_front(OnAdRevenuePaidEvent, AdFormat::AppOpen));
    events.loaded.Listen(this, &AppOpenAds::OnAppOpenLoadedEvent);
}

void AppOpenAds::LoadAppOpen() {
    if (!IsOnline()) return;
    LogInfo("Load AppOpen AppLovin");
    Max().Load(AdFormat::AppOpen, manager->LovinAppOpen);
}

void AppOpenAds::ShowAppOpen() {
    if (!Switches().IfUseAppOpen || !IsOnline()) return;
    LogInfo("AppOpen AppLovin Show Call");
    if (Max().IsReady(manager->LovinAppOpen)) {
        LogInfo("Ready To Show AppOpen AppLovin");
        return Max().Show(AdFormat::AppOpen, manager->LovinAppOpen);
    }
    // With nothing ready, the splash scene gets an interstitial instead. A new app-open ad is
    // requested in either case, for a later call.
    if (World::Current().SceneName() == kSplashScene) manager->ShowInterstitial();
    LoadAppOpen();
}

void AppOpenAds::OnAppOpenLoadedEvent(const std::string& /*unit*/) {
    if (TakeFirstOpen()) ShowAppOpen();
}

void AppOpenAds::OnAppOpenClickedEvent(const std::string& /*unit*/) {
    LogInfo("AppOpen AD is Clicked");
}

void AppOpenAds::OnAppOpenDismissedEvent(const std::string& /*unit*/) {
    ResumePlay();
    // Keeps the return to the app that may follow the closing of this ad from bringing up another
    // one.
    SkipNextAppOpen();
    LoadAppOpen();
}

}  // namespace game
