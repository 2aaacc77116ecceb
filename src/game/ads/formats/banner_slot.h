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

    void InitializeMax();
    void Show();
    /// Leaves a stand-in where it is.
    void Hide();
    void ResetPosition(platform::AdViewPosition position);
    bool IsMaxLoaded() const { return maxReady; }

    void LoadAdmob();
    void HideAdmob();
    void SetAdmobPosition(BannerPos pos);
    bool HasAdmobView() const { return admobView != nullptr; }
    bool IsAdmobReady() const { return admobView && admobStatus == AdLoadingStatus::Loaded; }

    /// Puts back whichever banner there is after the app was away, or asks for new ones.
    void Restore();

private:
    bool IsMine(const std::string& unit) const;
    void LoadMax(platform::AdViewPosition position);
    void DestroyMax();
    void OnMaxLoaded(const std::string& unit);
    void OnMaxFailed(const std::string& unit, const std::string& error);
    void OnMaxClicked(const std::string& unit);
    void OnMaxPaid(const std::string& unit, const platform::MaxImpression& impression);
    void ForceRetryMax();

    void RequestAdmob();
    void ShowAdmob();
    void OnAdmobLoaded();
    void OnAdmobFailed(const std::string& error);
    std::string AdmobLine(std::string_view step) const;
    void LogAdmob(std::string_view step) const { Log(LogLevel::Info, AdmobLine(step)); }

    int index;
    std::string_view suffix;  ///< what tells the second slot's lines in the log from the first's
    Setup setup;
    bool wantVisible = true;

    bool maxReady = false;
    bool maxEverShown = false;
    int retryAttempt = 0;

    bool shouldShowAdmob = false;
    std::shared_ptr<platform::AdMobBanner> admobView;
    platform::AdMobPosition admobPosition = platform::AdMobPosition::Top;
    AdLoadingStatus admobStatus = AdLoadingStatus::NotLoaded;
};

}  // namespace game
