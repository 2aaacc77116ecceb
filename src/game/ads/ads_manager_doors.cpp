// Which format answers each of the ad manager's calls.
#include "game/ads/ads_manager.h"
#include "game/ads/formats/app_open_ads.h"
#include "game/ads/formats/banner_slot.h"
#include "game/ads/formats/interstitials.h"
#include "game/ads/formats/medium_rectangle.h"
#include "game/ads/formats/rewarded_video.h"

namespace game {

// clang-format off
void Ads_Manager::ShowSmallBanner() { banners[0]->Show(); }
void Ads_Manager::ShowSmallBanner2() { banners[1]->Show(); }
void Ads_Manager::HideSmallBanner() { banners[0]->Hide(); }
void Ads_Manager::HideSmallBanner2() { banners[1]->Hide(); }
void Ads_Manager::HideAdmobSmallBanner() { banners[0]->HideAdmob(); }
void Ads_Manager::HideAdmobSmallBanner2() { banners[1]->HideAdmob(); }
void Ads_Manager::ResetBannerPos(AdViewPosition position) { banners[0]->ResetPosition(position); }
void Ads_Manager::ResetBanner2Pos(AdViewPosition position) { banners[1]->ResetPosition(position); }
void Ads_Manager::SetBannerPos(BannerPos pos) { banners[0]->SetAdmobPosition(pos); }
void Ads_Manager::SetBanner2Pos(BannerPos pos) { banners[1]->SetAdmobPosition(pos); }
bool Ads_Manager::IsMaxSmallBanner1Loaded() const { return banners[0]->IsMaxLoaded(); }
bool Ads_Manager::IsMaxSmallBanner_2Loaded() const { return banners[1]->IsMaxLoaded(); }
bool Ads_Manager::IsAdmobSmallBannerReady() const { return banners[0]->IsAdmobReady(); }
bool Ads_Manager::IsAdmobSmallBanner2Ready() const { return banners[1]->IsAdmobReady(); }
bool Ads_Manager::IsBannerAdAvailable() const { return banners[0]->HasAdmobView(); }
bool Ads_Manager::IsBanner2AdAvailable() const { return banners[1]->HasAdmobView(); }

void Ads_Manager::ShowMediumBanner() { rectangle->Show(); }
void Ads_Manager::HideMediumBanner() { rectangle->Hide(); }
void Ads_Manager::ResetMediumBannerPos(AdViewPosition position) { rectangle->ResetPosition(position); }

void Ads_Manager::ShowInterstitial() { interstitials->Show(); }
void Ads_Manager::ShowAdmobInterstitial() { interstitials->ShowAdmob(); }
void Ads_Manager::LoadInterstitial() { interstitials->LoadMax(); }
void Ads_Manager::LoadAdmobInterstitial() { interstitials->LoadAdmob(); }
void Ads_Manager::LoadInterAd(const std::string& ID) { interstitials->RequestAdmob(ID); }
void Ads_Manager::DestroyInterstitialAd() { interstitials->DestroyAdmob(); }
bool Ads_Manager::IsInterstitialAdReady() const { return interstitials->IsAdmobReady(); }

void Ads_Manager::ShowRewardedVideo(RewardUserDelegate _delegate) { rewarded->Show(std::move(_delegate)); }
bool Ads_Manager::ShowRewardedVideo() { return rewarded->Show(nullptr); }
void Ads_Manager::LoadRewardedVideo() { rewarded->Load(); }

void Ads_Manager::ShowAdmobAppOpenAd() { appOpen->slots[0]->Show(); }
void Ads_Manager::ShowAdmobAppOpenAd2() { appOpen->slots[1]->Show(); }
void Ads_Manager::ShowAdmobAppOpenAd3() { appOpen->slots[2]->Show(); }
void Ads_Manager::LoadAdmobAppOpenAd() { appOpen->slots[0]->Load(); }
void Ads_Manager::LoadAdmobAppOpenAd2() { appOpen->slots[1]->Load(); }
void Ads_Manager::LoadAdmobAppOpenAd3() { appOpen->slots[2]->Load(); }
void Ads_Manager::LoadAdmobOpenAd(const std::string& ID) { appOpen->slots[0]->Request(ID); }
void Ads_Manager::LoadAdmobOpenAd2(const std::string& ID) { appOpen->slots[1]->Request(ID); }
void Ads_Manager::LoadAdmobOpenAd3(const std::string& ID) { appOpen->slots[2]->Request(ID); }
void Ads_Manager::DestroyAppOpenAd() { appOpen->slots[0]->DestroyAd(); }
void Ads_Manager::DestroyAppOpenAd2() { appOpen->slots[1]->DestroyAd(); }
void Ads_Manager::DestroyAppOpenAd3() { appOpen->slots[2]->DestroyAd(); }
bool Ads_Manager::IsAppOpenAdAvailable() const { return appOpen->slots[0]->IsAvailable(); }
bool Ads_Manager::IsAppOpenAdAvailable2() const { return appOpen->slots[1]->IsAvailable(); }
bool Ads_Manager::IsAppOpenAdAvailable3() const { return appOpen->slots[2]->IsAvailable(); }

void Ads_Manager::ShowAppOpenWithCount() { appOpen->ShowAtFirstOpen(); }
void Ads_Manager::ShowAppOpenWithCountForInter() { appOpen->ShowAfterInterstitial(); }
void Ads_Manager::InitializeAppOppen() { appOpen->InitializeMax(); }
void Ads_Manager::LoadAppOpen() { appOpen->LoadMax(); }
void Ads_Manager::ShowAppOpen() { appOpen->ShowMax(); }
bool Ads_Manager::isDealayCompleteForAppOpenAds() { return appOpen->PassGap(); }
void Ads_Manager::setTime1ForAds() { appOpen->StartGap(); }
// clang-format on

}  // namespace game
