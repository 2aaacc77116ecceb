#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "game/ads/formats/app_open_slot.h"

namespace game {

/// Decides when app-open ads show: at the first open, on each return to the app, and after other full-screen ads.
class AppOpenAds final : public AdFormatPart {
public:
    static constexpr double APPOPEN_TIMEOUT = 4 * 60 * 60;  ///< seconds that a loaded ad keeps

    explicit AppOpenAds(Ads_Manager& manager) : AdFormatPart(manager) {}

    std::array<Ref<AppOpenSlot>, 3> slots;
    int randomPercentage = 0;   ///< this launch's lot, 1..99
    int currentOccurrance = 1;  ///< one more than the MAX interstitials and rewarded videos dismissed so far

    /// As many as the first open will show.
    void LoadSlots();
    void OnSlotLoaded(const AppOpenSlot& slot);
    /// All slots keep for as long as the one that loaded last.
    bool HaveSlotsExpired() const { return Time().realNow >= appOpenExpireTime; }

    void ShowAppOpenWithCount();
    void ShowAppOpenWithCountForInter();
    void ShowAfterRewarded();
    void OnReturnToApp();
    /// True, and a new gap starts, if the last one is over.
    bool isDealayCompleteForAppOpenAds();
    void setTime1ForAds() { TimeForAppOpenAds = Time().realNow; }

    void InitializeAppOppen();
    void LoadAppOpen();
    void ShowAppOpen();

private:
    /// True once a launch.
    bool TakeFirstOpen();
    void ShowInARow(std::int64_t percent, std::int64_t count);
    void ShowAdmobAppOpenAd2() { slots[1]->ShowAdmobAppOpenAd(); }
    void ShowAdmobAppOpenAd3() { slots[2]->ShowAdmobAppOpenAd(); }
    void OnAppOpenLoadedEvent(const std::string& unit);
    void OnAppOpenClickedEvent(const std::string& unit);
    void OnAppOpenDismissedEvent(const std::string& unit);

    bool firstOpen = true;
    double appOpenExpireTime = 0;  ///< on the clock that never stands still, as is the next
    double TimeForAppOpenAds = std::numeric_limits<double>::lowest();
};

}  // namespace game
