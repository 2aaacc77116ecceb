#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// The switches that steer the ads: `Service<Zelkov_AdIDs>()`. Every launch starts from these values, and keeps them
/// unless its fetch of the remote config succeeds. Read one at the moment of deciding; never keep a copy.
struct Zelkov_AdIDs {
    // What may be shown at all
    bool IfUseSmallBanner = true;
    bool IfUseMRec = true;
    bool IfUseInetstitial = true;
    bool IfUseAppOpen = true;

    // App-open ads: this many in a row, in so many launches of a hundred; one in the others
    std::int64_t App_open_count = 2;
    std::int64_t App_open_percent = 100;
    std::int64_t App_open_count_For_InterCross = 2;
    std::int64_t App_open_percent_For_Inter = 100;
    bool IfNeedAppOpen = true;                       ///< after a rewarded video
    std::int64_t AppOpenAfterRewardedOccurance = 1;  ///< but only when it is every so manyth ad; 0 for never

    // Revenue
    std::string revenue_multiplier = "1";
    bool Ifsend_admob_duplicate_revenue = false;  ///< AdMob's impressions go to analytics too

    // The interstitial slots: whether each shows, and whether it asks MAX first
    bool isFirstIntersitialShow = true, isFirstIntersitialMax = true;
    bool isSecondIntersitialShow = true, isSecondIntersitialMax = true;
    bool isThirdIntersitialShow = true, isThirdIntersitialMax = true;
    bool isFourthIntersitialShow = true, isFourthIntersitialMax = true;
    bool isFifthIntersitialShow = true, isFifthIntersitialMax = true;
    bool isSixthIntersitialShow = true, isSixthIntersitialMax = true;
    bool isSeventhIntersitialShow = true, isSeventhIntersitialMax = true;
    bool isEighthIntersitialShow = true, isEighthIntersitialMax = true;
    bool isNinthIntersitialShow = true, isNinthIntersitialMax = true;
    bool isTenthIntersitialShow = true, isTenthIntersitialMax = true;
    bool isIAPCrossIntersitialShow = true, isIAPCrossIntersitialMax = true;
    bool isExitIntersitialShow = true, isExitIntersitialMax = true;

    // Fetched, but steering nothing yet
    std::int64_t idleAdTime = 60;
    bool Ifsend_max_duplicate_revenue = false;
    bool IfneedBanner = true, IfNeedAppOpenOnSplash = true, IfNeedAppOpenOnPause = true;

    // Reserved: neither fetched nor steering anything
    std::int64_t restartCount = 1;
    std::int64_t IntersitialCount = 5;
    bool UseCrossPermotion = true, UseCPIcon = true;
    bool IfUseApplovinMax = true, IfUseAdmobAds = true, ifUseStaticInterstitial = true;
    bool IfUseInterbeforegameplay = true, IfUseInterinsidegameplay = true;
    bool IfUseMRecbeforegameplay = true, IfUseMRecinsidegameplay = true, IfMRecUseNewRequest = true;
    bool CanUseCPonfailedtoloadInter = true, CanUseCPonfailedtoloadMRec = true, CanUseCPonfailedtoloadBanner = true;
    bool isGunAdShow = true, isGunAdReward = true, isMMRewardShow = true, isMMAdReward = true;
    bool enableAllPanelsFirst = true, enableAllPanelsSecond = true;
    bool isEleventhIntersitialShow = true, isEleventhIntersitialMax = true;
    bool isTwelfthIntersitialShow = true, isTwelfthIntersitialMax = true;
    bool isThirteenthIntersitialShow = true, isThirteenthIntersitialMax = true;
    bool isFourteenthIntersitialShow = true, isFourteenthIntersitialMax = true;
    bool isFifteenthIntersitialShow = true, isFifteenthIntersitialMax = true;
    bool isSixteenthIntersitialShow = true, isSixteenthIntersitialMax = true;
    bool isSeventeenthIntersitialShow = true, isSeventeenthIntersitialMax = true;
    bool isEighteenthIntersitialShow = true, isEighteenthIntersitialMax = true;
    bool isNineteenthIntersitialShow = true, isNineteenthIntersitialMax = true;
    bool isTwentiethIntersitialShow = true, isTwentiethIntersitialMax = true;
    bool isGPIntersitialShow = true, isGPIntersitialMax = true;
    bool isSkipIntersitialShow = true, isSkipIntersitialMax = true;
};

/// One interstitial slot's two switches, and what they become when the remote config does not mention them.
struct SlotSwitches {
    std::string_view name;
    bool Zelkov_AdIDs::*show;
    bool Zelkov_AdIDs::*throughMax;
    bool remoteShow;
    bool remoteThroughMax;
};

/// In the order of `InterstitialSlot`.
inline constexpr auto kSlotSwitches = std::to_array<SlotSwitches>({
    {"First", &Zelkov_AdIDs::isFirstIntersitialShow, &Zelkov_AdIDs::isFirstIntersitialMax, true, true},
    {"Second", &Zelkov_AdIDs::isSecondIntersitialShow, &Zelkov_AdIDs::isSecondIntersitialMax, false, false},
    {"Third", &Zelkov_AdIDs::isThirdIntersitialShow, &Zelkov_AdIDs::isThirdIntersitialMax, true, false},
    {"Fourth", &Zelkov_AdIDs::isFourthIntersitialShow, &Zelkov_AdIDs::isFourthIntersitialMax, false, false},
    {"Fifth", &Zelkov_AdIDs::isFifthIntersitialShow, &Zelkov_AdIDs::isFifthIntersitialMax, true, false},
    {"Sixth", &Zelkov_AdIDs::isSixthIntersitialShow, &Zelkov_AdIDs::isSixthIntersitialMax, false, false},
    {"Seventh", &Zelkov_AdIDs::isSeventhIntersitialShow, &Zelkov_AdIDs::isSeventhIntersitialMax, true, false},
    {"Eighth", &Zelkov_AdIDs::isEighthIntersitialShow, &Zelkov_AdIDs::isEighthIntersitialMax, false, false},
    {"Ninth", &Zelkov_AdIDs::isNinthIntersitialShow, &Zelkov_AdIDs::isNinthIntersitialMax, true, false},
    {"Tenth", &Zelkov_AdIDs::isTenthIntersitialShow, &Zelkov_AdIDs::isTenthIntersitialMax, false, false},
    {"IAPCross", &Zelkov_AdIDs::isIAPCrossIntersitialShow, &Zelkov_AdIDs::isIAPCrossIntersitialMax, true, false},
    {"Exit", &Zelkov_AdIDs::isExitIntersitialShow, &Zelkov_AdIDs::isExitIntersitialMax, true, false},
});

}  // namespace game
