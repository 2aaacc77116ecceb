/*
 * Runs the cycle of a MAX rewarded video: load, show, pay, load again. ShowRewardedVideo keeps the
 * caller's delegate in `NotifyReward` and the reward event calls it; a dismissal by itself pays
 * nothing. A failed load is retried after a delay, while a failed display or a dismissal loads the
 * next video at once.
 */
#include "game/ads/formats/rewarded_video.h"

#include "game/ads/formats/app_open_ads.h"
#include "game/ads/formats/revenue.h"

namespace game {

void RewardedVideo::InitializeRewardedAds() {
    platform::MaxEvents& events = FreshEvents(AdFormat::Rewarded);
    events.loaded.Listen(this, &RewardedVideo::OnRewardedAdLoadedEvent);
    events.loadFailed.Listen(this, &RewardedVideo::OnRewardedAdFailedEvent);
    events.displayFailed.Listen(this, &RewardedVideo::OnRewardedAdFailedToDisplayEvent);
    events.clicked.Listen(this, &RewardedVideo::OnRewardedAdClickedEvent);
    events.rewardEarned.Listen(this, &RewardedVideo::OnRewardedAdReceivedRewardEvent);
    events.hidden.Listen(this, &RewardedVideo::OnRewardedAdDismissedEvent);
    events.revenuePaid.Listen(this, std::bind_front(OnAdRevenuePaidEvent, AdFormat::Rewarded));
    // Comes after the listeners are in place, so that the outcome of this first load reaches them.
    LoadRewardedVideo();
}

void RewardedVideo::LoadRewardedVideo() {
    if (!IsOnline()) return;
    LogInfo("Load Reward AppLovin");
    Max().Load(AdFormat::Rewarded, manager->LovinRewarded);
}

bool RewardedVideo::ShowRewardedVideo(Ads_Manager::RewardUserDelegate reward) {
    if (!IsOnline()) return false;
    LogInfo("Reward AppLovin Show Call");
    if (!Max().IsReady(manager->LovinRewarded)) {
        LogInfo("Reward AppLovin Not Loaded");
        // Prepares a video for a later request. This one still gets false, and a delegate stored
        // earlier stays as it was.
        LoadRewardedVideo();
        return false;
    }
    LogInfo("Reward AppLovin Will Display");
    // Stored before Show, so that it is in place when the reward event arrives. It replaces the
    // delegate of the previous video.
    NotifyReward = std::move(reward);
    Max().Show(AdFormat::Rewarded, manager->LovinRewarded);
    return true;
}

void RewardedVideo::OnRewardedAdLoadedEvent(const std::string& /*unit*/) {
    LogInfo("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
}

void RewardedVideo::OnRewardedAdFailedEvent(const std::string& /*unit*/, const std::string& error) {
    LogInfo("Rewarded ad failed to load with error code: {}", error);
    ResumePlay();
    // The first failure passes 1, the second 2, until a successful load resets the count.
    CallAfter(RetryDelay(++rewardedRetryAttempt), &RewardedVideo::LoadRewardedVideo);
}

void RewardedVideo::OnRewardedAdFailedToDisplayEvent(const std::string& /*unit*/, const std::string& error) {
    LogInfo("Rewarded ad failed to display with error code: {}", error);
    LoadRewardedVideo();
}

void RewardedVideo::OnRewardedAdClickedEvent(const std::string& /*unit*/) {
    LogInfo("Rewarded ad clicked");
    SkipNextAppOpen();
    ResumePlay();
}

void RewardedVideo::OnRewardedAdReceivedRewardEvent(const std::string& /*unit*/) {
    NotifyReward();
    SendDesignEvent("rewarded_video_completed_dw");
    LogInfo("Rewarded ad received reward");
    ResumePlay();
}

void RewardedVideo::OnRewardedAdDismissedEvent(const std::string& /*unit*/) {
    SendDesignEvent("rewarded_video_shown_dw");
    LogInfo("Rewarded ad dismissed");
    SkipNextAppOpen();
    ResumePlay();
    LoadRewardedVideo();
    AppOpen().ShowAfterRewarded();
    ++AppOpen().currentOccurrance;
}

}  // namespace game
