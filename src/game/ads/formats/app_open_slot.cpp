#include "game/ads/formats/app_open_slot.h"

#include "game/ads/formats/app_open_ads.h"
#include "game/ads/formats/revenue.h"

namespace game {

bool AppOpenSlot::IsAvailable() const {
    return ad && ad->CanShow() && !AppOpen().HaveSlotsExpired();
}

void AppOpenSlot::Show() {
    if (!Switches().IfUseAppOpen || !IsAdmobInitialized() || !IsOnline()) return;
    LogInfo("QZ >> Admob: AppOpen Ad:ShowCall");
    if (!IsAvailable()) {
        LogInfo("QZ >> Admob: AppOpen Ad: No Ad Loaded");
        return Load();
    }
    LogInfo("QZ >> Admob: AppOpen Ad:WillDisplay");
    SendDesignEvent("appOpen_shown_admob_dw");
    ad->Show();
}

void AppOpenSlot::Load() {
    if (!IsAdmobInitialized() || IsAvailable() || !Switches().IfUseAppOpen || !IsOnline()) return;
    LogInfo("QZ >> Admob: AppOpen{} Ad : LoadRequest", suffix);
    Request(unit);
}

void AppOpenSlot::Request(const std::string& adUnit) {
    DestroyAd();
    AdMob().Load(AdFormat::AppOpen, adUnit, {this, std::bind_front(&AppOpenSlot::OnLoaded, this, adUnit)});
}

void AppOpenSlot::OnLoaded(const std::string& adUnit, std::shared_ptr<platform::AdMobFullScreenAd> loaded,
                           const std::string& error) {
    if (!loaded)
        return LogInfo("QZ >> Admob: AppOpen{} Ad : failed to load {}{}", suffix,
                       error.empty() ? ": " : "with error: ", error);
    LogInfo("QZ >> Admob: AppOpen{} Ad : loaded. Please background the app and return.", suffix);
    ad = std::move(loaded);
    ad->onOpened = Logs(fmt::format("QZ >> Admob: AppOpen{} Ad : opened : ", suffix));
    ad->onClosed = {this, &AppOpenSlot::OnClosed};
    ad->onImpression = Logs(fmt::format("QZ >> Admob: App open{} ad recorded an impression : ", suffix));
    ad->onClicked = Logs(fmt::format("QZ >> Admob: App open{} ad recorded a click : ", suffix));
    ad->onShowFailed = {this, &AppOpenSlot::OnShowFailed};
    ReportPayments(*this, *ad, "App open", adUnit, "AppOpen");
    AppOpen().OnSlotLoaded(*this);
}

void AppOpenSlot::OnClosed() {
    LogInfo("QZ >> Admob: AppOpen{} Ad : closed : ", suffix);
    SkipNextAppOpen();
    DestroyAd();
    Load();
}

void AppOpenSlot::OnShowFailed(const std::string& error) {
    LogInfo("QZ >> Admob: App open{} ad failed to show with error: {}", suffix, error);
}

}  // namespace game
