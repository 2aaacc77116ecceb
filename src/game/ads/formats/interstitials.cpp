/*
 * Loads and shows interstitials from two networks, each standing in for the other. MAX runs on
 * events: a failed load is tried again after a delay, while a failed display or a dismissal
 * requests the next ad at once. AdMob runs on the one ad held in `interstitialAd`, with
 * `iAdStatus` keeping requests from overlapping. Closing an AdMob ad starts the next load, which
 * drops the old ad and gives the app-open ads their turn.
 */
#include "game/ads/formats/interstitials.h"

#include "game/ads/formats/app_open_ads.h"
#include "game/ads/formats/revenue.h"
#include "platform/preferences.h"

namespace game {
namespace {

// An integer 1 under this key makes ShowAdmobInterstitial return without showing anything; loading
// does not look at it.
constexpr std::string_view kNoAdmobPreference = "Hack";

}  // namespace

// Registers handlers without requesting an ad, so the first MAX load has to come from a separate
// call.
void Interstitials::InitializeInterstitialAds() {
    platform::MaxEvents& events = FreshEvents(AdFormat::Interstitial);
    events.loaded.Listen(this, &Interstitials::OnInterstitialLoadedEvent);
    events.loadFailed.Listen(this, &Interstitials::OnInterstitialFailedEvent);
    events.displayFailed.Listen(this, &Interstitials::InterstitialFailedToDisplayEvent);
    events.clicked.Listen(this, &Interstitials::OnInterstitialAdClickedEvent);
    events.hidden.Listen(this, &Interstitials::OnInterstitialDismissedEvent);
    events.revenuePaid.Listen(this, std::bind_front(OnAdRevenuePaidEvent, AdFormat::Interstitial));
}

void Interstitials::LoadInterstitial() {
    if (!IsOnline()) return;
    LogInfo("Load Inters AppLovin");
    Max().Load(AdFormat::Interstitial, manager->LovinInterstitial);
}

void Interstitials::ShowInterstitial() {
    if (!Switches().IfUseInetstitial || !IsOnline()) return;
    LogInfo("Inters AppLovin Show Call");
    if (Max().IsReady(manager->LovinInterstitial)) {
        LogInfo("Inters AppLovin Will Display");
        return Max().Show(AdFormat::Interstitial, manager->LovinInterstitial);
    }
    // The two show methods call each other, and this test stops them going round:
    // ShowAdmobInterstitial comes back here when no AdMob ad is ready, and in that case one is
    // loaded instead.
    if (IsInterstitialAdReady()) {
        ShowAdmobInterstitial();
    } else {
        LoadAdmobInterstitial();
    }
    LogInfo("Inters AppLovin Not Loaded");
    LoadInterstitial();
}

void Interstitials::OnInterstitialLoadedEvent(const std::string& /*unit*/) {
    LogInfo("Interstitial loaded");
    interstitialRetryAttempt = 0;
}

void Interstitials::OnInterstitialFailedEvent(const std::string& /*unit*/, const std::string& error) {
    LogInfo("Interstitial failed to load with error code: {}", error);
    // The count goes up before it is used, so the first failure asks for the delay of attempt 1
    // and the third for that of attempt 3. A successful load sets it back to 0.
    CallAfter(RetryDelay(++interstitialRetryAttempt), &Interstitials::LoadInterstitial);
}

void Interstitials::InterstitialFailedToDisplayEvent(const std::string& /*unit*/, const std::string& error) {
    LogInfo("Interstitial failed to display with error code: {}", error);
    LoadInterstitial();
}

void Interstitials::OnInterstitialAdClickedEvent(const std::string& /*unit*/) {
    LogInfo("Interstitial Ad is Clicked");
}

void Interstitials::OnInterstitialDismissedEvent(const std::string& /*unit*/) {
    SendDesignEvent("interstitial_shown_max_dw");
    LogInfo("Interstitial dismissed");
    ResumePlay();
    LoadInterstitial();
    SkipNextAppOpen();
    AppOpen().ShowAppOpenWithCountForInter();
    // Raised after the app-open call, which therefore runs before this interstitial is counted.
    ++AppOpen().currentOccurrance;
}

// AdMob's

void Interstitials::LoadAdmobInterstitial() {
    if (!IsAdmobInitialized() || IsInterstitialAdReady() || iAdStatus == AdLoadingStatus::Loading || !IsOnline())
        return;
    LogInfo("QZ >> Admob: inter ad :LoadRequest");
    // Set before the request goes out, so that a second call returns early while the first is
    // pending. A failed request leaves NoInventory, which does not block a later try, but no timer
    // is set for one as it is for MAX.
    iAdStatus = AdLoadingStatus::Loading;
    LoadInterAd(manager->ADMOB_ID.ADMOB_INTERTITIAL_AD_ID);
}

void Interstitials::LoadInterAd(const std::string& unit) {
    DestroyInterstitialAd();
    // The unit id is bound into the callback because OnAdmobLoaded needs it for the payment
    // reports.
    AdMob().Load(AdFormat::Interstitial, unit, {this, std::bind_front(&Interstitials::OnAdmobLoaded, this, unit)});
}

void Interstitials::ShowAdmobInterstitial() {
    const bool barred = Service<platform::Preferences>().GetInt(kNoAdmobPreference) == 1;
    if (barred || !Switches().IfUseInetstitial || !IsAdmobInitialized()) return;
    // Unlike in ShowInterstitial, being offline does not stop an ad that is already loaded.
    LogInfo("QZ >> Admob:iad:ShowCall{}", IsOnline() ? "" : ":Offline");
    if (IsInterstitialAdReady()) {
        LogInfo("QZ >> Admob:iad:WillDisplay");
        SendDesignEvent("interstitial_shown_admob_dw");
        interstitialAd->Show();
    } else {
        ShowInterstitial();
        LogInfo("QZ >> Admob:Interstitial Ad No Inventory.");
    }
}

void Interstitials::DestroyInterstitialAd() {
    // With no ad held, as on the first load, the app-open ads are not called either.
    if (!interstitialAd) return;
    LogInfo("QZ >> Admob:Interstitial Ad Destroyed.");
    AppOpen().ShowAppOpenWithCountForInter();
    interstitialAd = nullptr;
}

void Interstitials::OnAdmobLoaded(const std::string& unit, std::shared_ptr<platform::AdMobFullScreenAd> ad,
                                  const std::string& error) {
    if (!ad) {
        iAdStatus = AdLoadingStatus::NoInventory;
        return LogInfo("QZ >> Admob:Interstitial Ad failed to load{}", error.empty() ? "." : " with error: " + error);
    }
    iAdStatus = AdLoadingStatus::Loaded;
    LogInfo("QZ >> Admob:Interstitial Ad loaded.");
    ad->onOpened = {this, &Interstitials::OnAdmobOpened};
    ad->onClosed = {this, &Interstitials::OnAdmobClosed};
    ad->onImpression = Logs("QZ >> Admob:Interstitial Ad recorded an impression.");
    ad->onClicked = {this, &Interstitials::OnAdmobClicked};
    ad->onShowFailed = {this, [](const std::string& reason) {
                            LogInfo("QZ >> Admob:Interstitial Ad failed to show with error: {}", reason);
                        }};
    ReportPayments(*this, *ad, "Interstitial", unit, "Interstitial");
    interstitialAd = std::move(ad);
}

void Interstitials::OnAdmobOpened() {
    iAdStatus = AdLoadingStatus::NotLoaded;
    LogInfo("QZ >> Admob:Interstitial Ad open.");
}

void Interstitials::OnAdmobClicked() {
    LogInfo("QZ >> Admob:Interstitial Ad recorded a click.");
    SkipNextAppOpen();
}

void Interstitials::OnAdmobClosed() {
    iAdStatus = AdLoadingStatus::NotLoaded;
    LoadAdmobInterstitial();
    LogInfo("QZ >> Admob: Interstitial Ad closed.");
    SkipNextAppOpen();
}

}  // namespace game
