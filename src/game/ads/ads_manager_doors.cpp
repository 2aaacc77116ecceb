// Which format answers each of the ad manager's calls.
#include "game/ads/ads_manager.h"
#include "game/ads/formats/app_open_ads.h"
#include "game/ads/formats/banner_slot.h"
#include "game/ads/formats/interstitials.h"
#include "game/ads/formats/medium_rectangle.h"
#include "game/ads/formats/rewarded_video.h"

namespace game {

// clang-format off
void Ads_Manager::ShowSmallBanner() { banners[0]->ShowSmallBanner(); }
// Both banners are the same component type and differ in the index and Setup that AddFormats gave
// them. Like the other calls here, this needs AddFormats to have run, which holds for the manager
// that claimed the singleton.
void Ads_Manager::ShowSmallBanner2() { banners[1]->ShowSmallBanner(); }
void Ads_Manager::HideSmallBanner() { banners[0]->HideSmallBanner(); }
void Ads_Manager::HideSmallBanner2() { banners[1]->HideSmallBanner(); }
void Ads_Manager::HideAdmobSmallBanner() { banners[0]->HideAdmobSmallBanner(); }
void Ads_Manager::HideAdmobSmallBanner2() { banners[1]->HideAdmobSmallBanner(); }
// Takes AdViewPosition, the type of _BannerPosition, while SetBannerPos takes the separate
// BannerPos enum; the two do not convert into each other.
void Ads_Manager::ResetBannerPos(AdViewPosition position) { banners[0]->ResetBannerPos(position); }
void Ads_Manager::ResetBanner2Pos(AdViewPosition position) { banners[1]->ResetBannerPos(position); }
// AddFormats passes _AdmobBannerPos through here as soon as the slot exists.
void Ads_Manager::SetBannerPos(BannerPos pos) { banners[0]->SetBannerPos(pos); }
void Ads_Manager::SetBanner2Pos(BannerPos pos) { banners[1]->SetBannerPos(pos); }
bool Ads_Manager::IsMaxSmallBanner1Loaded() const { return banners[0]->IsMaxSmallBannerLoaded(); }
bool Ads_Manager::IsMaxSmallBanner_2Loaded() const { return banners[1]->IsMaxSmallBannerLoaded(); }
bool Ads_Manager::IsAdmobSmallBannerReady() const { return banners[0]->IsAdmobSmallBannerReady(); }
bool Ads_Manager::IsAdmobSmallBanner2Ready() const { return banners[1]->IsAdmobSmallBannerReady(); }
bool Ads_Manager::IsBannerAdAvailable() const { return banners[0]->IsBannerAdAvailable(); }
bool Ads_Manager::IsBanner2AdAvailable() const { return banners[1]->IsBannerAdAvailable(); }

// There is a single rectangle, so these three calls need no index.
void Ads_Manager::ShowMediumBanner() { rectangle->ShowMediumBanner(); }
void Ads_Manager::HideMediumBanner() { rectangle->HideMediumBanner(); }
void Ads_Manager::ResetMediumBannerPos(AdViewPosition position) { rectangle->ResetMediumBannerPos(position); }

// AdsWithLoading comes here when a slot's throughMax switch is on, and to ShowAdmobInterstitial
// when it is off.
void Ads_Manager::ShowInterstitial() { interstitials->ShowInterstitial(); }
void Ads_Manager::ShowAdmobInterstitial() { interstitials->ShowAdmobInterstitial(); }
// OnMaxInitialized calls this only after InitializeInterstitialAds.
void Ads_Manager::LoadInterstitial() { interstitials->LoadInterstitial(); }
// First called once AdMob's own adapter reports ready, separately from the MAX load above.
void Ads_Manager::LoadAdmobInterstitial() { interstitials->LoadAdmobInterstitial(); }
void Ads_Manager::LoadInterAd(const std::string& ID) { interstitials->LoadInterAd(ID); }
void Ads_Manager::DestroyInterstitialAd() { interstitials->DestroyInterstitialAd(); }
// IsInterstitialAdAvailable in the header is this same answer under a second name.
bool Ads_Manager::IsInterstitialAdReady() const { return interstitials->IsInterstitialAdReady(); }

// The delegate is moved on to the component, so the manager keeps no copy of it.
void Ads_Manager::ShowRewardedVideo(RewardUserDelegate _delegate) { rewarded->ShowRewardedVideo(std::move(_delegate)); }
// The empty delegate means no reward is paid. This overload hands back the component's result,
// which the one above drops.
bool Ads_Manager::ShowRewardedVideo() { return rewarded->ShowRewardedVideo(nullptr); }
void Ads_Manager::LoadRewardedVideo() { rewarded->LoadRewardedVideo(); }

// Names count from one and slots from zero: no number means slots[0], 2 means slots[1] and 3 means
// slots[2].
void Ads_Manager::ShowAdmobAppOpenAd() { appOpen->slots[0]->ShowAdmobAppOpenAd(); }
void Ads_Manager::ShowAdmobAppOpenAd2() { appOpen->slots[1]->ShowAdmobAppOpenAd(); }
void Ads_Manager::ShowAdmobAppOpenAd3() { appOpen->slots[2]->ShowAdmobAppOpenAd(); }
void Ads_Manager::LoadAdmobAppOpenAd() { appOpen->slots[0]->LoadAdmobAppOpenAd(); }
void Ads_Manager::LoadAdmobAppOpenAd2() { appOpen->slots[1]->LoadAdmobAppOpenAd(); }
void Ads_Manager::LoadAdmobAppOpenAd3() { appOpen->slots[2]->LoadAdmobAppOpenAd(); }
// The caller supplies the ad id here, whereas LoadAdmobAppOpenAd leaves it to the slot, which was
// built with one from ADMOB_ID.
void Ads_Manager::LoadAdmobOpenAd(const std::string& ID) { appOpen->slots[0]->LoadAdmobOpenAd(ID); }
void Ads_Manager::LoadAdmobOpenAd2(const std::string& ID) { appOpen->slots[1]->LoadAdmobOpenAd(ID); }
void Ads_Manager::LoadAdmobOpenAd3(const std::string& ID) { appOpen->slots[2]->LoadAdmobOpenAd(ID); }
void Ads_Manager::DestroyAppOpenAd() { appOpen->slots[0]->DestroyAppOpenAd(); }
void Ads_Manager::DestroyAppOpenAd2() { appOpen->slots[1]->DestroyAppOpenAd(); }
void Ads_Manager::DestroyAppOpenAd3() { appOpen->slots[2]->DestroyAppOpenAd(); }
bool Ads_Manager::IsAppOpenAdAvailable() const { return appOpen->slots[0]->IsAppOpenAdAvailable(); }
bool Ads_Manager::IsAppOpenAdAvailable2() const { return appOpen->slots[1]->IsAppOpenAdAvailable(); }
bool Ads_Manager::IsAppOpenAdAvailable3() const { return appOpen->slots[2]->IsAppOpenAdAvailable(); }

// This and the next go to AppOpenAds as a whole, so no slot is picked here.
void Ads_Manager::ShowAppOpenWithCount() { appOpen->ShowAppOpenWithCount(); }
void Ads_Manager::ShowAppOpenWithCountForInter() { appOpen->ShowAppOpenWithCountForInter(); }
// Start-up calls this before LoadAppOpen, and only when isAdmobAppOpen is false.
void Ads_Manager::InitializeAppOppen() { appOpen->InitializeAppOppen(); }
void Ads_Manager::LoadAppOpen() { appOpen->LoadAppOpen(); }
void Ads_Manager::ShowAppOpen() { appOpen->ShowAppOpen(); }
// Not const, unlike the availability checks above, so it cannot be asked through a const manager.
bool Ads_Manager::isDealayCompleteForAppOpenAds() { return appOpen->isDealayCompleteForAppOpenAds(); }
void Ads_Manager::setTime1ForAds() { appOpen->setTime1ForAds(); }
// clang-format on

}  // namespace game
