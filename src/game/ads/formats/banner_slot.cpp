#include "game/ads/formats/banner_slot.h"

#include "game/ads/formats/revenue.h"

namespace game {
namespace {

using platform::AdMobPosition;
using platform::AdMobSize;

constexpr const char* kShownEvents[] = {"banner_shown_right_dw", "banner_shown_left_dw"};

/// By `BannerSize`.
constexpr AdMobSize kAdmobSizes[] = {AdMobSize::Banner, AdMobSize::SmartBanner, AdMobSize::Leaderboard,
                                     AdMobSize::AnchoredAdaptive};
/// By `BannerPos`.
constexpr AdMobPosition kAdmobPositions[] = {AdMobPosition::Top,        AdMobPosition::TopLeft,
                                             AdMobPosition::TopRight,   AdMobPosition::Bottom,
                                             AdMobPosition::BottomLeft, AdMobPosition::BottomRight};

}  // namespace

BannerSlot::BannerSlot(Ads_Manager& manager, int index, Setup setup)
    : AdFormatPart(manager), index(index), suffix(index == 0 ? "" : "2"), setup(std::move(setup)) {}

void BannerSlot::InitializeMax() {
    platform::MaxEvents& events = FreshEvents(AdFormat::Banner);
    events.loaded.Listen(this, &BannerSlot::OnMaxLoaded);
    events.loadFailed.Listen(this, &BannerSlot::OnMaxFailed);
    events.clicked.Listen(this, &BannerSlot::OnMaxClicked);
    events.revenuePaid.Listen(this, &BannerSlot::OnMaxPaid);
    LoadMax(setup.maxPosition);
}

// A unit that both slots name is the first one's.
bool BannerSlot::IsMine(const std::string& unit) const {
    return unit == setup.maxUnit && (index == 0 || unit != manager->LovinBanner);
}

void BannerSlot::LoadMax(platform::AdViewPosition position) {
    if (!Switches().IfUseSmallBanner) return;
    LogInfo("Initialized Banner{}", suffix);
    Max().CreateView(AdFormat::Banner, setup.maxUnit, position);
    Max().SetViewBackground(setup.maxUnit, kBlack);
    Max().ShowView(setup.maxUnit);
}

void BannerSlot::DestroyMax() {
    Max().HideView(setup.maxUnit);
    Max().DestroyView(setup.maxUnit);
}

void BannerSlot::Show() {
    wantVisible = true;
    if (!Switches().IfUseSmallBanner || !IsOnline() || !maxReady) return;
    Max().ShowView(setup.maxUnit);
    LogInfo("Show Banner{}", suffix);
    maxEverShown = true;
}

void BannerSlot::Hide() {
    wantVisible = false;
    Max().HideView(setup.maxUnit);
    LogInfo("Hide Banner{}", suffix);
}

void BannerSlot::ResetPosition(platform::AdViewPosition position) {
    DestroyMax();
    LoadMax(position);
    LogInfo("Show Banner{} on New Position", suffix);
}

void BannerSlot::OnMaxLoaded(const std::string& unit) {
    if (!IsMine(unit)) return;
    LogInfo("MaxBanner{} ad loaded", index + 1);
    shouldShowAdmob = false;
    maxReady = true;
    retryAttempt = 0;
    HideAdmob();
    Show();
    SendDesignEvent(At(kShownEvents, index));
}

void BannerSlot::OnMaxFailed(const std::string& unit, const std::string& error) {
    if (!IsMine(unit)) return;
    LogInfo("MaxBanner{} ad failed to load with error code: {}", index + 1, error);
    maxReady = false;
    ++retryAttempt;
    if (!maxEverShown || retryAttempt >= MaxFailsBeforeFallback) shouldShowAdmob = true;
    if (shouldShowAdmob) {
        LoadAdmob();
        ShowAdmob();
    }
    CancelCall(&BannerSlot::ForceRetryMax);
    CallAfter(RetryDelay(retryAttempt), &BannerSlot::ForceRetryMax);
}

void BannerSlot::OnMaxClicked(const std::string& unit) {
    if (!IsMine(unit)) return;
    LogInfo("Banner ad clicked");
    SkipNextAppOpen();
}

void BannerSlot::OnMaxPaid(const std::string& unit, const platform::MaxImpression& impression) {
    if (IsMine(unit)) OnAdRevenuePaidEvent(AdFormat::Banner, unit, impression);
}

void BannerSlot::ForceRetryMax() {
    if (!Switches().IfUseSmallBanner) return;
    LogInfo("Force retry MAX Banner{}...", index + 1);
    DestroyMax();
    LoadMax(setup.maxPosition);
    if (!wantVisible) Max().HideView(setup.maxUnit);
}

void BannerSlot::Restore() {
    if (!wantVisible) {
        Max().HideView(setup.maxUnit);
        if (admobView) admobView->Hide();
    } else if (maxReady) {
        LogInfo("Restore Banner{} via MAX", index + 1);
        Max().ShowView(setup.maxUnit);
    } else if (IsAdmobReady()) {
        LogInfo("Restore Banner{} via AdMob", index + 1);
        admobView->Show();
        admobView->SetPosition(admobPosition);
    } else {
        LogInfo("Reload Banner{}", index + 1);
        LoadMax(setup.maxPosition);
        LoadAdmob();
    }
}

// The stand-in

void BannerSlot::SetAdmobPosition(BannerPos pos) {
    if (static_cast<std::size_t>(pos) < std::size(kAdmobPositions)) admobPosition = At(kAdmobPositions, pos);
}

void BannerSlot::LoadAdmob() {
    if (!IsAdmobInitialized() || IsAdmobReady() || admobStatus == AdLoadingStatus::Loading ||
        !Switches().IfUseSmallBanner)
        return LogAdmob(": No Request Generated");
    if (!IsOnline()) return;
    LogAdmob(":LoadRequest");
    admobStatus = AdLoadingStatus::Loading;
    RequestAdmob();
}

void BannerSlot::RequestAdmob() {
    if (admobView) {
        LogAdmob(" : Destroyed");
        admobStatus = AdLoadingStatus::NotLoaded;
    }
    admobView = AdMob().CreateBanner(setup.admobUnit, At(kAdmobSizes, setup.admobSize), admobPosition);
    admobView->onLoaded = {this, &BannerSlot::OnAdmobLoaded};
    admobView->onLoadFailed = {this, &BannerSlot::OnAdmobFailed};
    admobView->onImpression = {this, [](BannerSlot& self) {
                                   self.LogAdmob(":Displayed");
                                   self.LogAdmob(":Displayed recorded an impression");
                               }};
    admobView->onClicked = Logs(AdmobLine(" : Click."));
    admobView->onOpened = Logs(AdmobLine(" : Opening."));
    admobView->onClosed = Logs(AdmobLine(" : Closed."));
    ReportPayments(*this, *admobView, fmt::format("Banner{}", suffix), setup.admobUnit, "Banner");
    admobView->Load();
}

void BannerSlot::ShowAdmob() {
    if (maxReady || !Switches().IfUseSmallBanner || !IsAdmobInitialized() || !IsOnline()) return;
    LogAdmob(":ShowCall");
    if (!admobView) {
        LogAdmob(": No Ad Loaded");
        return LoadAdmob();
    }
    LogAdmob(":Hide Previous");
    admobView->Hide();
    LogAdmob(":WillDisplay");
    admobView->Show();
    admobView->SetPosition(admobPosition);
}

void BannerSlot::HideAdmob() {
    if (!admobView) return;
    LogAdmob(":Hide");
    admobView->Hide();
}

void BannerSlot::OnAdmobLoaded() {
    LogAdmob(":Loaded.");
    admobStatus = AdLoadingStatus::Loaded;
    if (shouldShowAdmob && !maxReady) {
        admobView->Show();
    } else {
        admobView->Hide();
    }
}

void BannerSlot::OnAdmobFailed(const std::string& error) {
    LogAdmob(":NoInventory :: " + error);
    admobStatus = AdLoadingStatus::NoInventory;
}

std::string BannerSlot::AdmobLine(std::string_view step) const {
    return fmt::format("QZ >> Admob:smallBanner{}{}", suffix, step);
}

}  // namespace game
