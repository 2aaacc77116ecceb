#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/ad_types.h"

namespace platform {
struct AdapterStatus;
}

namespace game {

class AppOpenAds;
class BannerSlot;
class Interstitials;
class MediumRectangle;
class RewardedVideo;

enum class AdLoadingStatus { NotLoaded, Loading, Loaded, NoInventory };
enum class BannerSize { Small, Smart, LeaderBoard, Adaptive };
enum class BannerPos { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

/// The game's ids at the second network.
struct AdmobId {
    std::string ADMOB_APP_ID;
    std::string ADMOB_BANNER_AD_ID;
    std::string ADMOB_BANNER2_AD_ID;
    std::string ADMOB_INTERTITIAL_AD_ID;
    std::string ADMOB_AppOpen_AD_ID;
    std::string ADMOB_AppOpen_AD_ID2;
    std::string ADMOB_AppOpen_AD_ID3;
};

/// The game's one door to its ads, kept across scenes. It tries MAX first and AdMob second, and hands each format to
/// a component of its own (see formats/). There may be none, so ask first:
///
///     if (const auto ads = Ads_Manager::Instance()) ads->ShowInterstitial();
///
/// Any show may show nothing: offline, switched off from afar, or with no ad loaded.
class Ads_Manager final : public Component, public Singleton<Ads_Manager> {
public:
    using RewardUserDelegate = Callback<>;
    using AdViewPosition = platform::AdViewPosition;

    std::string MaxSdkKey;
    std::string LovinBanner;
    std::string LovinBanner2;
    std::string LovinMRec;
    std::string LovinInterstitial;
    std::string LovinRewarded;
    std::string LovinAppOpen;
    AdViewPosition _BannerPosition = AdViewPosition::TopRight;
    AdViewPosition _BannerPosition2 = AdViewPosition::TopLeft;

    AdmobId ADMOB_ID;
    BannerPos _AdmobBannerPos = BannerPos::TopRight;
    BannerSize _AdmobBannerSize = BannerSize::Small;
    BannerPos _AdmobBanner2Pos = BannerPos::TopLeft;
    BannerSize _AdmobBanner2Size = BannerSize::Small;
    bool isAdmobAppOpen = true;  ///< which network serves the app-open ads

    Ref<Object> Loading;  ///< a full-screen overlay for others to show and hide

    bool OppenApp_Not_Shown = false;  ///< the next return to the app is from an ad, and earns no app-open ad

    Ads_Manager() : Component(WakeOrder::Early) {}

    void InitializeMaxlovin();
    void LoadAllAds();

    // The two small banners
    void ShowSmallBanner();
    void ShowSmallBanner2();
    void HideSmallBanner();
    void HideSmallBanner2();
    void HideAdmobSmallBanner();
    void HideAdmobSmallBanner2();
    void ResetBannerPos(AdViewPosition position);
    void ResetBanner2Pos(AdViewPosition position);
    /// For the fallback banner, from its next show on.
    void SetBannerPos(BannerPos pos);
    void SetBanner2Pos(BannerPos pos);
    bool IsMaxSmallBanner1Loaded() const;
    bool IsMaxSmallBanner_2Loaded() const;
    bool IsAdmobSmallBannerReady() const;
    bool IsAdmobSmallBanner2Ready() const;
    bool IsBannerAdAvailable() const;
    bool IsBanner2AdAvailable() const;

    // The medium rectangle
    void ShowMediumBanner();
    void HideMediumBanner();
    void ResetMediumBannerPos(AdViewPosition position);

    // Interstitials
    void ShowInterstitial();
    void ShowAdmobInterstitial();
    void LoadInterstitial();
    void LoadAdmobInterstitial();
    void LoadInterAd(const std::string& ID);
    void DestroyInterstitialAd();
    /// Of AdMob's, as is the next.
    bool IsInterstitialAdReady() const;
    bool IsInterstitialAdAvailable() const { return IsInterstitialAdReady(); }

    // The rewarded video
    /// `_delegate` is called once if this video is watched to its end, and its owner still lives.
    void ShowRewardedVideo(RewardUserDelegate _delegate);
    /// Pays nothing. True when the show was started.
    bool ShowRewardedVideo();
    void LoadRewardedVideo();

    // AdMob's three app-open slots
    void ShowAdmobAppOpenAd();
    void ShowAdmobAppOpenAd2();
    void ShowAdmobAppOpenAd3();
    void LoadAdmobAppOpenAd();
    void LoadAdmobAppOpenAd2();
    void LoadAdmobAppOpenAd3();
    void LoadAdmobOpenAd(const std::string& ID);
    void LoadAdmobOpenAd2(const std::string& ID);
    void LoadAdmobOpenAd3(const std::string& ID);
    void DestroyAppOpenAd();
    void DestroyAppOpenAd2();
    void DestroyAppOpenAd3();
    bool IsAppOpenAdAvailable() const;
    bool IsAppOpenAdAvailable2() const;
    bool IsAppOpenAdAvailable3() const;
    void ShowAppOpenWithCount();
    void ShowAppOpenWithCountForInter();

    // MAX's app-open ad, and the gap between two returns to the app
    void InitializeAppOppen();
    void LoadAppOpen();
    void ShowAppOpen();
    bool isDealayCompleteForAppOpenAds();
    void setTime1ForAds();

private:
    friend class AdFormatPart;

    void OnCreate() override;
    void OnStart() override;
    void OnFocusChanged(bool focused) override;
    void AddFormats();
    void OnMaxInitialized();
    void OnAdmobInitialized(const std::vector<platform::AdapterStatus>& adapters);
    void MediationAdapterConsent(const std::string& adapterClassName);
    void SendPercentageEvent();
    void RestoreBannersAfterResume();

    std::array<Ref<BannerSlot>, 2> banners;
    Ref<MediumRectangle> rectangle;
    Ref<Interstitials> interstitials;
    Ref<RewardedVideo> rewarded;
    Ref<AppOpenAds> appOpen;

    bool isAdmobInitialized = false;
    bool admobLoadTriggered = false;
};

}  // namespace game
