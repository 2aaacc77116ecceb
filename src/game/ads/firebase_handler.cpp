/*
 * Brings up Firebase as a chain of callbacks, and sends the game's events. After the dependency
 * check come enabling collection, setting defaults, fetching, activating and copying the values
 * into Zelkov_AdIDs, each step started by the one before. A failed check or fetch is logged and
 * ends the chain, leaving the switches as they were. The event methods share one gate,
 * firebaseInitialized, which opens before the remote config work begins.
 */
#include "game/ads/firebase_handler.h"

#include "engine/core/log.h"
#include "game/ads/remote_switches.h"

namespace game::Firebase::Sample::Analytics {
namespace {

constexpr float kStartDelay = 0.5f;

platform::RemoteConfig& Config() {
    return Service<platform::RemoteConfig>();
}

}  // namespace

void Zelkov_FirebaseHandler::OnCreate() {
    if (instance) return GetObject().Destroy();
    instance = this;
    GetObject().KeepAcrossScenes();
    LogInfo("QZ >> Zelkov_FirebaseHandler Awake, instance set.");
}

void Zelkov_FirebaseHandler::OnStart() {
    // Keeps a duplicate from starting a second chain.
    if (instance != this) return;
    LogInfo("QZ >> Zelkov_FirebaseHandler Start, calling initializeFB.");
    CallAfter(kStartDelay, &Zelkov_FirebaseHandler::initializeFB);
}

void Zelkov_FirebaseHandler::initializeFB() {
    LogInfo("QZ >> initializeFB: Checking Firebase dependencies...");
    // Catches what the call itself throws; the outcome of the check arrives later as a status in
    // OnDependenciesChecked.
    try {
        Service<platform::Analytics>().CheckDependencies({this, &Zelkov_FirebaseHandler::OnDependenciesChecked});
    } catch (const std::exception& problem) {
        LogError("QZ >> initializeFB Exception: {}", problem.what());
    }
}

void Zelkov_FirebaseHandler::OnDependenciesChecked(platform::DependencyStatus status) {
    // Stopping here leaves firebaseInitialized false, so Send goes on dropping events.
    if (status != platform::DependencyStatus::Available)
        return LogInfo("QZ >> Could not resolve all Firebase dependencies: UnavailableOther");
    LogInfo("QZ >> Firebase dependencies available. Initializing Firebase...");
    InitializeFirebase();
}

void Zelkov_FirebaseHandler::InitializeFirebase() {
    LogInfo("QZ >> Enabling data collection Firebase Analytics.");
    Service<platform::Analytics>().SetCollectionEnabled(true);
    // Set before the config work, so events flow even if the fetch fails later.
    firebaseInitialized = true;
    LogInfo("QZ >> Initializing Firebase RemoteConfig...");
    InitRemoteConfig();
}

void Zelkov_FirebaseHandler::InitRemoteConfig() {
    LogInfo("QZ >> InitRemoteConfig: Setting RemoteConfig defaults...");
    // The fetch starts from the callback, so defaults are in place first for keys the server
    // leaves out. They can differ from the starting values: the Second slot starts switched on,
    // yet its remote default is off.
    Config().SetDefaults(RemoteSwitchDefaults(), {this, &Zelkov_FirebaseHandler::FetchRemoteData});
}

void Zelkov_FirebaseHandler::FetchRemoteData() {
    LogInfo("QZ >> RemoteConfig defaults applied.");
    isFirebaseRemoteConfigInit = true;
    LogInfo("QZ >> Entering FetchRemoteData coroutine...");
    FetchDataAsync();
}

void Zelkov_FirebaseHandler::FetchDataAsync() {
    LogInfo("QZ >> FetchDataAsync: starting FirebaseRemoteConfig.FetchAsync...");
    Config().Fetch({this, &Zelkov_FirebaseHandler::FetchComplete});
}

void Zelkov_FirebaseHandler::FetchComplete(platform::FetchOutcome outcome) {
    if (outcome == platform::FetchOutcome::Canceled) return LogInfo("QZ >> Fetch canceled.");
    if (outcome == platform::FetchOutcome::Faulted) return LogInfo("QZ >> Fetch encountered an error.");
    LogInfo("QZ >> Fetch completed successfully!");
    // A completed call is not enough: the recorded status must also be Success before anything is
    // activated.
    const platform::FetchInfo& info = Config().LastFetch();
    switch (info.status) {
        case platform::FetchStatus::Success:
            LogInfo("QZ >> LastFetchStatus.Success (FetchTime: {})", info.time);
            // Fetched values cannot be read until they are activated, so the copying waits for
            // OnActivated.
            return Config().Activate({this, &Zelkov_FirebaseHandler::OnActivated});
        case platform::FetchStatus::Failure: return LogInfo("QZ >> LastFetchStatus.Failure: {}", info.failureReason);
        case platform::FetchStatus::Pending: return LogInfo("QZ >> LastFetchStatus.Pending: Fetch still pending.");
    }
}

void Zelkov_FirebaseHandler::OnActivated() {
    LogInfo("QZ >> RemoteConfig ActivateAsync completed.");
    // Must come before StoreRemoteValues, which gives up while this is false.
    FetchDataComplete = true;
    StoreRemoteValues();
}

void Zelkov_FirebaseHandler::StoreRemoteValues() const {
    LogInfo("QZ >> StoreRemoteValues() called. Init={}, Fetch={}", isFirebaseRemoteConfigInit ? "True" : "False",
            FetchDataComplete ? "True" : "False");
    if (!isFirebaseRemoteConfigInit || !FetchDataComplete)
        return LogWarning("QZ >> Either Firebase isn't initialized or FetchDataComplete is false.");

    auto& switches = Service<Zelkov_AdIDs>();
    try {
        CopyRemoteSwitches(Config(), switches);
    } catch (const platform::BadConfigValue& problem) {
        // One unusable value ends the copying, and the summary below is not logged.
        return LogError("QZ >> StoreRemoteValues stopped: {}", problem.what());
    }
    LogInfo("QZ >> RemoteConfig Values Loaded:");
    LogSwitches(switches);
}

// Events

void Zelkov_FirebaseHandler::Send(const std::string& name, std::string_view logPrefix) const {
    // Events sent before this point is reached are dropped, not queued.
    if (!firebaseInitialized) return;
    Service<platform::Analytics>().LogEvent(name);
    // The prefix appears only in the log: DesignEvent with "shop" logs FB_Design_shop but sends
    // plain shop.
    LogInfo("{}{}", logPrefix, name);
}

void Zelkov_FirebaseHandler::DesignEvent(const std::string& world) {
    Send(world, "FB_Design_");
}

void Zelkov_FirebaseHandler::Analytics_DesignEvent(const std::string& _event) {
    // Here FB_ is part of the name that is sent, unlike the log prefixes of DesignEvent and
    // LogEventPlay.
    Send("FB_" + _event);
}

void Zelkov_FirebaseHandler::LogEventPlay(const std::string& world) {
    Send(world, "FB_Play_");
}

void Zelkov_FirebaseHandler::Analytics_ProgressionEvent_Mode(const std::string& world, int mode) {
    // No separator before the mode: "Arena" and 2 give FB_Arena2.
    Send(fmt::format("FB_{}{}", world, mode));
}

void Zelkov_FirebaseHandler::Analytics_ProgressionEvent_Level(int mode, int level) {
    // Mode 1, level 5 gives FB__Mode_1_Level_5, with a double underscore where the variant with a
    // word has the word.
    Send(fmt::format("FB__Mode_{}_Level_{}", mode, level));
}

void Zelkov_FirebaseHandler::Analytics_ProgressionEvent_GamePlay(const std::string& word, int mode, int level) {
    // The mode is written as the character and the level as the skin: "Play", 2, 3 gives
    // FB_PlayCharacter2Skin3.
    Send(fmt::format("FB_{}Character{}Skin{}", word, mode, level));
}

void Zelkov_FirebaseHandler::Analytics_ProgressionEvent_StartWorking(const std::string& word, int mode, int level) {
    Send(fmt::format("FB_{}_Mode_{}_Level_{}", word, mode, level));
}

void Zelkov_FirebaseHandler::Analytics_ProgressionEvent_CheckPoint(const std::string& word, int mode, int level,
                                                                   int wayPoint, int checkPoint) {
    // "Reach", 1, 5, 2, 3 gives FB_Reach_M_1_L_5_W_2_C_3.
    Send(fmt::format("FB_{}_M_{}_L_{}_W_{}_C_{}", word, mode, level, wayPoint, checkPoint));
}

}  // namespace game::Firebase::Sample::Analytics
