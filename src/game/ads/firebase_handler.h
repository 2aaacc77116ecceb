#pragma once

#include <string>

#include "game/game.h"
#include "platform/analytics.h"
#include "platform/remote_config.h"

namespace game::Firebase::Sample::Analytics {

/// Starts analytics, then fetches the remote config once and copies it into the ad switches. Kept across scenes.
/// Its events are dropped until analytics has started.
class Zelkov_FirebaseHandler final : public Component, public Singleton<Zelkov_FirebaseHandler> {
public:
    bool firebaseInitialized = false;
    bool FetchDataComplete = false;  ///< a fetch has succeeded, and its values are active

    void FetchDataAsync();

    void DesignEvent(const std::string& world);
    void Analytics_DesignEvent(const std::string& _event);
    void LogEventPlay(const std::string& world);
    void Analytics_ProgressionEvent_Mode(const std::string& world, int mode);
    void Analytics_ProgressionEvent_Level(int mode, int level);
    void Analytics_ProgressionEvent_GamePlay(const std::string& word, int mode, int level);
    void Analytics_ProgressionEvent_StartWorking(const std::string& word, int mode, int level);
    void Analytics_ProgressionEvent_CheckPoint(const std::string& word, int mode, int level, int wayPoint,
                                               int checkPoint);
    // The ad manager reports rewarded videos by itself.
    void RewardedVideoComppleteEvent() {}
    void OnRewardedVideoDisplayEvent() {}

private:
    void OnCreate() override;
    void OnStart() override;

    // The stations of the start-up, in order
    void initializeFB();
    void OnDependenciesChecked(platform::DependencyStatus status);
    void InitializeFirebase();
    void InitRemoteConfig();
    void FetchRemoteData();
    void FetchComplete(platform::FetchOutcome outcome);
    void OnActivated();
    void StoreRemoteValues() const;

    void Send(const std::string& name, std::string_view logPrefix = "") const;

    bool isFirebaseRemoteConfigInit = false;
};

}  // namespace game::Firebase::Sample::Analytics
