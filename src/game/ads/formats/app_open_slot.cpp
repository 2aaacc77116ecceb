/*
 * Runs the life of one AdMob app-open ad: request, storage, show, and replacement once closed. A
 * finished load is reported to `AppOpenAds`, which sets the expiry time common to all slots and
 * decides whether to show. A show call that finds no usable ad turns into a load request, and that
 * ad then waits for a later show.
 */
#include "game/ads/formats/app_open_slot.h"

#include "game/ads/formats/app_open_ads.h"
#include "game/ads/formats/revenue.h"

namespace game {

bool AppOpenSlot::IsAppOpenAdAvailable() const {
    // An ad can be held and still be unavailable, because it can no longer be shown or because the
    // shared expiry time has passed.
    return appOpenAd && appOpenAd->CanShow() && !AppOpen().HaveSlotsExpired();
}

void AppOpenSlot::ShowAdmobAppOpenAd() {
    if (!Switches().IfUseAppOpen || !IsAdmobInitialized() || !IsOnline()) return;
    LogInfo("QZ >> Admob: AppOpen Ad:ShowCall");
    if (!IsAppOpenAdAvailable()) {
        LogInfo("QZ >> Admob: AppOpen Ad: No Ad Loaded");
        return LoadAdmobAppOpenAd();
    }
    LogInfo("QZ >> Admob: AppOpen Ad:WillDisplay");
    SendDesignEvent("appOpen_shown_admob_dw");
    appOpenAd->Show();
}

void AppOpenSlot::LoadAdmobAppOpenAd() {
    // Expired ads count as unavailable, so they do not block a new request.
    if (!IsAdmobInitialized() || IsAppOpenAdAvailable() || !Switches().IfUseAppOpen || !IsOnline()) return;
    LogInfo("QZ >> Admob: AppOpen{} Ad : LoadRequest", suffix);
    LoadAdmobOpenAd(unit);
}

void AppOpenSlot::LoadAdmobOpenAd(const std::string& adUnit) {
    DestroyAppOpenAd();
    // `bind_front` stores its own copy of `adUnit`, so the handler does not depend on the caller's
    // string while the request is under way.
    AdMob().Load(AdFormat::AppOpen, adUnit, {this, std::bind_front(&AppOpenSlot::OnLoaded, this, adUnit)});
}

void AppOpenSlot::OnLoaded(const std::string& adUnit, std::shared_ptr<platform::AdMobFullScreenAd> loaded,
                           const std::string& error) {
    // A null ad means failure. The slot stays empty, and no retry is scheduled here; the next load
    // or show call asks again.
    if (!loaded)
        return LogInfo("QZ >> Admob: AppOpen{} Ad : failed to load {}{}", suffix,
                       error.empty() ? ": " : "with error: ", error);
    LogInfo("QZ >> Admob: AppOpen{} Ad : loaded. Please background the app and return.", suffix);
    appOpenAd = std::move(loaded);
    appOpenAd->onOpened = Logs(fmt::format("QZ >> Admob: AppOpen{} Ad : opened : ", suffix));
    appOpenAd->onClosed = {this, &AppOpenSlot::OnClosed};
    appOpenAd->onImpression = Logs(fmt::format("QZ >> Admob: App open{} ad recorded an impression : ", suffix));
    appOpenAd->onClicked = Logs(fmt::format("QZ >> Admob: App open{} ad recorded a click : ", suffix));
    appOpenAd->onShowFailed = {this, &AppOpenSlot::OnShowFailed};
    ReportPayments(*this, *appOpenAd, "App open", adUnit, "AppOpen");
    // Comes last because `OnSlotLoaded` asks this slot for its ad and may schedule a show, so the
    // ad and its handlers must be in place.
    AppOpen().OnSlotLoaded(*this);
}

void AppOpenSlot::OnClosed() {
    LogInfo("QZ >> Admob: AppOpen{} Ad : closed : ", suffix);
    SkipNextAppOpen();
    // The shown ad is dropped first, so that `LoadAdmobAppOpenAd` cannot take it for an available
    // one and return without a request.
    DestroyAppOpenAd();
    LoadAdmobAppOpenAd();
}

void AppOpenSlot::OnShowFailed(const std::string& error) {
    LogInfo("QZ >> Admob: App open{} ad failed to show with error: {}", suffix, error);
}

}  // namespace game
