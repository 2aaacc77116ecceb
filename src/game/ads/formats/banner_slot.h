#pragma once

#include <memory>

#include "game/ads/formats/ad_format_part.h"

namespace game {

/// One of the two small banners. MAX fills it; while MAX cannot, AdMob stands in and MAX is asked again and again,
/// ever more rarely.
class BannerSlot final : public AdFormatPart {
public:
    struct Setup {
        std::string maxUnit;
        platform::AdViewPosition maxPosition;
        std::string admobUnit;
        BannerSize admobSize;
    };

    /// MAX failures in a row from which AdMob stands in, even though MAX has shown this banner before.
    static constexpr int MaxFailsBeforeFallback = 2;

    /// `index` is 0 or 1.
    BannerSlot(Ads_Manager& manager, int index, Setup setup);

    void InitializeSmallBanner();
    void ShowSmallBanner();
    /// Leaves a stand-in where it is.
    void HideSmallBanner();
    void ResetBannerPos(platform::AdViewPosition position);
    bool IsMaxSmallBannerLoaded() const { return maxBannerReady; }

    void LoadAdmobSmallBanner();
    void HideAdmobSmallBanner();
    void SetBannerPos(BannerPos pos);
    bool IsBannerAdAvailable() const { return banner != nullptr; }
    bool IsAdmobSmallBannerReady() const { return banner && smallBannerStatus == AdLoadingStatus::Loaded; }

    /// Puts back whichever banner there is after the app was away, or asks for new ones.
    void Restore();

private:
    bool IsMine(const std::string& unit) const;
    void LoadSmallBanner(platform::AdViewPosition position);
    void DestroyMax();
    void OnBannerAdLoadedEvent(const std::string& unit);
    void OnBannerAdFailedEvent(const std::string& unit, const std::string& error);
    void OnBannerAdClickedEvent(const std::string& unit);
    void OnAdRevenuePaidEventBanner(const std::string& unit, const platform::MaxImpression& impression);
    void ForceRetryMaxBanner();

    void LoadAdmobBannerAd(const std::string& ID);
    void DestroyBannerAd();
    void ShowAdmobSmallBanner();
    void OnAdmobLoaded();
    void OnAdmobFailed(const std::string& error);
    std::string AdmobLine(std::string_view step) const;
    void LogAdmob(std::string_view step) const { Log(LogLevel::Info, AdmobLine(step)); }

    int index;
    std::string_view suffix;  ///< what tells the second slot's lines in the log from the first's
    Setup setup;
    bool wantBannerVisible = true;

    bool maxBannerReady = false;
    bool maxBannerEverShown = false;
    int bannerRetryAttempt = 0;

    bool shouldShowAdmobBanner = false;
    std::shared_ptr<platform::AdMobBanner> banner;  ///< AdMob's stand-in
    platform::AdMobPosition AdmobBannerPos = platform::AdMobPosition::Top;
    AdLoadingStatus smallBannerStatus = AdLoadingStatus::NotLoaded;
};

}  // namespace game
