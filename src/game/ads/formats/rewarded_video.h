#pragma once

#include "game/ads/formats/ad_format_part.h"

namespace game {

/// Keeps MAX's rewarded video loaded, and pays whoever asked for the one that was watched.
class RewardedVideo final : public AdFormatPart {
public:
    explicit RewardedVideo(Ads_Manager& manager) : AdFormatPart(manager) {}

    /// Also loads the first.
    void InitializeRewardedAds();
    void LoadRewardedVideo();
    /// False, and `reward` is forgotten, when there is no video to show.
    bool ShowRewardedVideo(Ads_Manager::RewardUserDelegate reward);

private:
    void OnRewardedAdLoadedEvent(const std::string& unit);
    void OnRewardedAdFailedEvent(const std::string& unit, const std::string& error);
    void OnRewardedAdFailedToDisplayEvent(const std::string& unit, const std::string& error);
    void OnRewardedAdClickedEvent(const std::string& unit);
    void OnRewardedAdReceivedRewardEvent(const std::string& unit);
    void OnRewardedAdDismissedEvent(const std::string& unit);

    Ads_Manager::RewardUserDelegate NotifyReward;
    int rewardedRetryAttempt = 0;
};

}  // namespace game
