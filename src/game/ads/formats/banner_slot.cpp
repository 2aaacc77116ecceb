#include "game/ads/formats/banner_slot.h"

#include "game/ads/formats/revenue.h"

namespace game {
namespace {

using platform::AdMobPosition;
using platform::AdMobSize;

// By slot index: the first slot reports the right banner, the second the left.
constexpr const char* kShownEvents[] = {"banner_shown_right_dw", "banner_shown_left_dw"};

/// By `BannerSize`.
constexpr AdMobSize kAdmobSizes[] = {AdMobSize::Banner, AdMobSize::SmartBanner, AdMobSize::Leaderboard,
                                     AdMobSize::AnchoredAdaptive};
/// By `BannerPos`.
constexpr AdMobPosition kAdmobPositions[] = {AdMobPosition::Top,        AdMobPosition::TopLeft,
                                             AdMobPosition::TopRight,   AdMobPosition::Bottom,
                                             AdMobPosition::BottomLeft, AdMobPosition::BottomRight};

}  // namespace

// `suffix` is only a view, which holds because both possible values are string literals.
BannerSlot::BannerSlot(Ads_Manager& manager, int index, Setup setup)
    : AdFormatPart(manager), index(index), suffix(index == 0 ? "" : "2"), setup(std::move(setup)) {}

// Listeners are attached before the view is created, so that the result of its first load is not
// missed.
void BannerSlot::InitializeSmallBanner() {
    platform::MaxEvents& events = FreshEvents(AdFormat::Banner);
    events.loaded.Listen(this, &BannerSlot::OnBannerAdLoadedEvent);
    events.loadFailed.Listen(this, &BannerSlot::OnBannerAdFailedEvent);
    events.clicked.Listen(this, &BannerSlot::OnBannerAdClickedEvent);
    events.revenuePaid.Listen(this, &BannerSlot::OnAdRevenuePaidEventBanner);
    LoadSmallBanner(setup.maxPosition);
}

// A unit that both slots name is the first one's.
bool BannerSlot::IsMine(const std::string& unit) const {
    // Both slots listen to the same banner events and have to sort out their own. If both were set
    // up with a unit "A" that is also `LovinBanner`, slot 0 accepts its events and slot 1 refuses
    // them, so they are not handled twice.
    return unit == setup.maxUnit && (index == 0 || unit != manager->LovinBanner);
}

void BannerSlot::LoadSmallBanner(platform::AdViewPosition position) {
    if (!Switches().IfUseSmallBanner) return;
    LogInfo("Initialized Banner{}", suffix);
    Max().CreateView(AdFormat::Banner, setup.maxUnit, position);
    Max().SetViewBackground(setup.maxUnit, kBlack);
    // Shows the view whatever `wantBannerVisible` says; a caller that must respect that flag has
    // to hide it again.
    Max().ShowView(setup.maxUnit);
}

void BannerSlot::DestroyMax() {
    Max().HideView(setup.maxUnit);
    Max().DestroyView(setup.maxUnit);
}

void BannerSlot::ShowSmallBanner() {
    // The wish is noted before the checks, so that it still counts in `Restore` and in a retry
    // when nothing can be shown now.
    wantBannerVisible = true;
    if (!Switches().IfUseSmallBanner || !IsOnline() || !maxBannerReady) return;
    Max().ShowView(setup.maxUnit);
    LogInfo("Show Banner{}", suffix);
    maxBannerEverShown = true;
}

void BannerSlot::HideSmallBanner() {
    wantBannerVisible = false;
    Max().HideView(setup.maxUnit);
    LogInfo("Hide Banner{}", suffix);
}

void BannerSlot::ResetBannerPos(platform::AdViewPosition position) {
    DestroyMax();
    LoadSmallBanner(position);
    LogInfo("Show Banner{} on New Position", suffix);
}

void BannerSlot::OnBannerAdLoadedEvent(const std::string& unit) {
    if (!IsMine(unit)) return;
    LogInfo("MaxBanner{} ad loaded", index + 1);
    shouldShowAdmobBanner = false;
    maxBannerReady = true;
    bannerRetryAttempt = 0;
    HideAdmobSmallBanner();
    ShowSmallBanner();
    SendDesignEvent(At(kShownEvents, index));
}

void BannerSlot::OnBannerAdFailedEvent(const std::string& unit, const std::string& error) {
    if (!IsMine(unit)) return;
    LogInfo("MaxBanner{} ad failed to load with error code: {}", index + 1, error);
    // Cleared first, because `ShowAdmobSmallBanner` does nothing while MAX counts as ready.
    maxBannerReady = false;
    ++bannerRetryAttempt;
    // A slot that MAX has never shown falls back at the first failure. One that it has shown waits
    // for the second in a row, since 1 < 2. The flag then stays set until MAX loads again.
    if (!maxBannerEverShown || bannerRetryAttempt >= MaxFailsBeforeFallback) shouldShowAdmobBanner = true;
    if (shouldShowAdmobBanner) {
        LoadAdmobSmallBanner();
        ShowAdmobSmallBanner();
    }
    // Cancelling first leaves one retry pending at most. The wait is 2 seconds after the first
    // failure, 4 after the second, and grows to 64.
    CancelCall(&BannerSlot::ForceRetryMaxBanner);
    CallAfter(RetryDelay(bannerRetryAttempt), &BannerSlot::ForceRetryMaxBanner);
}

void BannerSlot::OnBannerAdClickedEvent(const std::string& unit) {
    if (!IsMine(unit)) return;
    LogInfo("Banner ad clicked");
    SkipNextAppOpen();
}

void BannerSlot::OnAdRevenuePaidEventBanner(const std::string& unit, const platform::MaxImpression& impression) {
    if (IsMine(unit)) OnAdRevenuePaidEvent(AdFormat::Banner, unit, impression);
}

void BannerSlot::ForceRetryMaxBanner() {
    if (!Switches().IfUseSmallBanner) return;
    LogInfo("Force retry MAX Banner{}...", index + 1);
    DestroyMax();
    LoadSmallBanner(setup.maxPosition);
    // `LoadSmallBanner` has just shown the new view, so it is hidden again if the game wants no
    // banner.
    if (!wantBannerVisible) Max().HideView(setup.maxUnit);
}

void BannerSlot::Restore() {
    if (!wantBannerVisible) {
        Max().HideView(setup.maxUnit);
        if (banner) banner->Hide();
    } else if (maxBannerReady) {
        LogInfo("Restore Banner{} via MAX", index + 1);
        Max().ShowView(setup.maxUnit);
    } else if (IsAdmobSmallBannerReady()) {
        LogInfo("Restore Banner{} via AdMob", index + 1);
        banner->Show();
        banner->SetPosition(AdmobBannerPos);
    } else {
        LogInfo("Reload Banner{}", index + 1);
        LoadSmallBanner(setup.maxPosition);
        LoadAdmobSmallBanner();
    }
}

// The stand-in

void BannerSlot::SetBannerPos(BannerPos pos) {
    if (static_cast<std::size_t>(pos) < std::size(kAdmobPositions)) AdmobBannerPos = At(kAdmobPositions, pos);
}

void BannerSlot::LoadAdmobSmallBanner() {
    if (!IsAdmobInitialized() || IsAdmobSmallBannerReady() || smallBannerStatus == AdLoadingStatus::Loading ||
        !Switches().IfUseSmallBanner)
        return LogAdmob(": No Request Generated");
    // Returns before the status changes, so being offline does not mark a request as under way. A
    // `NoInventory` status does not block a new try either.
    if (!IsOnline()) return;
    LogAdmob(":LoadRequest");
    smallBannerStatus = AdLoadingStatus::Loading;
    LoadAdmobBannerAd(setup.admobUnit);
}

void BannerSlot::DestroyBannerAd() {
    // `exchange` empties the pointer and tells whether there was a banner, so the line is logged
    // only if one was dropped.
    if (std::exchange(banner, nullptr)) LogAdmob(" : Destroyed");
    smallBannerStatus = AdLoadingStatus::NotLoaded;
}

void BannerSlot::LoadAdmobBannerAd(const std::string& ID) {
    if (banner) DestroyBannerAd();
    banner = AdMob().CreateBanner(ID, At(kAdmobSizes, setup.admobSize), AdmobBannerPos);
    banner->onLoaded = {this, &BannerSlot::OnAdmobLoaded};
    banner->onLoadFailed = {this, &BannerSlot::OnAdmobFailed};
    banner->onImpression = {this, [](BannerSlot& self) {
                                self.LogAdmob(":Displayed");
                                self.LogAdmob(":Displayed recorded an impression");
                            }};
    banner->onClicked = Logs(AdmobLine(" : Click."));
    banner->onOpened = Logs(AdmobLine(" : Opening."));
    banner->onClosed = Logs(AdmobLine(" : Closed."));
    ReportPayments(*this, *banner, fmt::format("Banner{}", suffix), ID, "Banner");
    // Comes after the handlers are attached, so that a quick answer still finds them.
    banner->Load();
}

void BannerSlot::ShowAdmobSmallBanner() {
    if (maxBannerReady || !Switches().IfUseSmallBanner || !IsAdmobInitialized() || !IsOnline()) return;
    LogAdmob(":ShowCall");
    if (!banner) {
        LogAdmob(": No Ad Loaded");
        // Nothing is shown by this call; `OnAdmobLoaded` decides when the ad arrives.
        return LoadAdmobSmallBanner();
    }
    LogAdmob(":Hide Previous");
    banner->Hide();
    LogAdmob(":WillDisplay");
    banner->Show();
    banner->SetPosition(AdmobBannerPos);
}

void BannerSlot::HideAdmobSmallBanner() {
    if (!banner) return;
    LogAdmob(":Hide");
    banner->Hide();
}

void BannerSlot::OnAdmobLoaded() {
    LogAdmob(":Loaded.");
    smallBannerStatus = AdLoadingStatus::Loaded;
    if (shouldShowAdmobBanner && !maxBannerReady) {
        banner->Show();
    } else {
        banner->Hide();
    }
}

// The banner object is kept, so `IsBannerAdAvailable` is still true while
// `IsAdmobSmallBannerReady` is false. The next load replaces it.
void BannerSlot::OnAdmobFailed(const std::string& error) {
    LogAdmob(":NoInventory :: " + error);
    smallBannerStatus = AdLoadingStatus::NoInventory;
}

std::string BannerSlot::AdmobLine(std::string_view step) const {
    return fmt::format("QZ >> Admob:smallBanner{}{}", suffix, step);
}

}  // namespace game
