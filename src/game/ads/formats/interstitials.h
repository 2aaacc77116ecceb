#pragma once

#include <memory>

#include "game/ads/formats/ad_format_part.h"

namespace game {

/// Keeps an interstitial of each network loaded. Either stands in for the other.
class Interstitials final : public AdFormatPart {
public:
    explicit Interstitials(Ads_Manager& manager) : AdFormatPart(manager) {}

    void InitializeInterstitialAds();
    void LoadInterstitial();
    /// MAX's if it is ready, else AdMob's.
    void ShowInterstitial();

    void LoadAdmobInterstitial();
    void LoadInterAd(const std::string& unit);
    /// AdMob's if it is ready, else MAX's.
    void ShowAdmobInterstitial();
    /// Has the app-open ads that follow an interstitial shown.
    void DestroyInterstitialAd();
    bool IsInterstitialAdReady() const { return interstitialAd && interstitialAd->CanShow(); }

private:
    void OnInterstitialLoadedEvent(const std::string& unit);
    void OnInterstitialFailedEvent(const std::string& unit, const std::string& error);
    void InterstitialFailedToDisplayEvent(const std::string& unit, const std::string& error);
    void OnInterstitialAdClickedEvent(const std::string& unit);
    void OnInterstitialDismissedEvent(const std::string& unit);

    void OnAdmobLoaded(const std::string& unit, std::shared_ptr<platform::AdMobFullScreenAd> ad,
                       const std::string& error);
    void OnAdmobOpened();
    void OnAdmobClicked();
    void OnAdmobClosed();

    int interstitialRetryAttempt = 0;
    std::shared_ptr<platform::AdMobFullScreenAd> interstitialAd;
    AdLoadingStatus iAdStatus = AdLoadingStatus::NotLoaded;
};

}  // namespace game
