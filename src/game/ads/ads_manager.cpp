/*
 * Starts both ad networks and passes start-up and focus events on to the format components.
 * OnCreate claims the singleton and builds the formats, then OnStart asks MAX and AdMob to
 * initialise, and each network's callback loads that network's ads. The callbacks and the focus
 * handler reach the formats through the references that AddFormats fills, so it has to run before
 * any of them.
 */
#include "game/ads/ads_manager.h"

#include "engine/render/display.h"
#include "game/ads/formats/app_open_ads.h"
#include "game/ads/formats/banner_slot.h"
#include "game/ads/formats/interstitials.h"
#include "game/ads/formats/medium_rectangle.h"
#include "game/ads/formats/rewarded_video.h"
#include "platform/device.h"

namespace game {
namespace {

constexpr int kLittleMemoryMb = 1024;
constexpr float kPercentageEventDelay = 4;
constexpr float kRestoreBannersDelay = 0.2f;

}  // namespace

void Ads_Manager::OnCreate() {
    auto& device = Service<platform::Device>();
    Time().scale = 1;
    device.keepScreenAwake = true;
    // A second manager has already applied the time scale and the wake setting above; it leaves
    // here without building any formats.
    if (instance) return GetObject().Destroy();

    instance = this;
    GetObject().KeepAcrossScenes();
    if (device.systemMemoryMb <= kLittleMemoryMb) Service<Display>().qualityLevel = 0;
    AddFormats();
}

void Ads_Manager::AddFormats() {
    Object& object = GetObject();
    banners[0] = object.Add<BannerSlot>(
        *this, 0, BannerSlot::Setup{LovinBanner, _BannerPosition, ADMOB_ID.ADMOB_BANNER_AD_ID, _AdmobBannerSize});
    banners[1] = object.Add<BannerSlot>(
        *this, 1, BannerSlot::Setup{LovinBanner2, _BannerPosition2, ADMOB_ID.ADMOB_BANNER2_AD_ID, _AdmobBanner2Size});
    // Both setters index straight into banners, so the two slots must be in place by now.
    SetBannerPos(_AdmobBannerPos);
    SetBanner2Pos(_AdmobBanner2Pos);

    rectangle = object.Add<MediumRectangle>(*this);
    interstitials = object.Add<Interstitials>(*this);
    rewarded = object.Add<RewardedVideo>(*this);
    appOpen = object.Add<AppOpenAds>(*this);
    // The order counts: ShowAdmobAppOpenAd, its 2 and its 3 address these as indices 0, 1 and 2.
    appOpen->slots = {
        object.Add<AppOpenSlot>(*this, "", ADMOB_ID.ADMOB_AppOpen_AD_ID),
        object.Add<AppOpenSlot>(*this, "2", ADMOB_ID.ADMOB_AppOpen_AD_ID2),
        object.Add<AppOpenSlot>(*this, "3", ADMOB_ID.ADMOB_AppOpen_AD_ID3),
    };
}

void Ads_Manager::OnStart() {
    // A duplicate never ran AddFormats, so its appOpen is empty and must not be touched.
    if (instance != this) return;
    appOpen->randomPercentage = Dice().Range(1, 100);
    // The event reads App_open_count when it fires, four seconds in, so a remote value stored by
    // then is the one reported. With the starting value 2 the name is
    // first_app_open_called_times_2_dw.
    CallAfter(kPercentageEventDelay, &Ads_Manager::SendPercentageEvent);
    OppenApp_Not_Shown = false;
    InitializeMaxlovin();
}

void Ads_Manager::InitializeMaxlovin() {
    Max().SetHasUserConsent(true);
    LogInfo("Initial Max AppLovin");
    Max().Initialize(MaxSdkKey, {this, &Ads_Manager::OnMaxInitialized});
    // AdMob is started right away, without waiting for OnMaxInitialized.
    LoadAllAds();
}

void Ads_Manager::LoadAllAds() {
    LogInfo("QZ >> Admob:LoadAllAds");
    LogInfo("QZ >> Admob:InitializeAdmob");
    AdMob().Initialize({this, &Ads_Manager::OnAdmobInitialized});
}

void Ads_Manager::OnMaxInitialized() {
    LogInfo("InitSuccess");
    for (const auto& banner : banners) banner->InitializeSmallBanner();
    // With isAdmobAppOpen set, MAX's app-open ad is neither initialised nor loaded;
    // MediationAdapterConsent loads the AdMob slots instead.
    if (!isAdmobAppOpen) InitializeAppOppen();
    rectangle->InitializeMediumBanner();
    interstitials->InitializeInterstitialAds();
    if (!isAdmobAppOpen) LoadAppOpen();
    rectangle->LoadMediumBanner();
    LoadInterstitial();
    rewarded->InitializeRewardedAds();
}

void Ads_Manager::OnAdmobInitialized(const std::vector<platform::AdapterStatus>& adapters) {
    LogInfo("QZ >> Admob:Initialized");
    for (const platform::AdapterStatus& adapter : adapters) {
        if (adapter.ready) {
            LogInfo("QZ >> Adapter: {} is initialized.", adapter.className);
            MediationAdapterConsent(adapter.className);
        } else {
            LogInfo("QZ >> Adapter: {} not ready.Name={}", adapter.description, adapter.className);
        }
    }
}

void Ads_Manager::MediationAdapterConsent(const std::string& adapterClassName) {
    LogInfo("QZ >> AdapterClassname = {}", adapterClassName);
    if (adapterClassName.find("MobileAds") == std::string::npos) return;
    LogInfo("QZ >> Matched MobileAds");
    LogInfo("QZ >> Admob consent is send");
    isAdmobInitialized = true;

    LogInfo("QZ >> Admob:BannerLoading2");
    for (const auto& banner : banners) banner->LoadAdmobSmallBanner();
    // The exchange returns the old flag, so the first matching adapter goes on to load the
    // app-open and interstitial ads. A later match only asks the banners to load again.
    if (std::exchange(admobLoadTriggered, true)) return;
    if (isAdmobAppOpen) appOpen->LoadSlots();
    LoadAdmobInterstitial();
}

void Ads_Manager::SendPercentageEvent() {
    SendDesignEvent(fmt::format("first_app_open_called_times_{}_dw", Switches().App_open_count));
}

void Ads_Manager::OnFocusChanged(bool focused) {
    if (!focused || instance != this) return;
    ResumePlay();
    CallAfter(kRestoreBannersDelay, &Ads_Manager::RestoreBannersAfterResume);
    appOpen->OnReturnToApp();
}

void Ads_Manager::RestoreBannersAfterResume() {
    // Checked after the 0.2 second delay, so the switch and the connection count as they are then,
    // not as they were when focus returned.
    if (!Switches().IfUseSmallBanner || !IsOnline()) return;
    for (const auto& banner : banners) banner->Restore();
}

}  // namespace game
