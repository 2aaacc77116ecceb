/*
 * Takes the scene from loading to play. The first start runs a chain of intro, boarding and
 * departure, where the end of each starts the next and the last leads to BeginPlay; later starts
 * go there through Replay. SuspendPlay and BeginPlay switch the player, the items, the HUD and
 * isGamePlaying together, and that flag lets OnUpdate run the level check and the ad breaks.
 * SkipCutscene joins the chain at the same handlers that a natural ending uses.
 */
#include "game/gameplay/flow/game_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/timeline.h"
#include "engine/ui/controls/button.h"
#include "game/ads/ads_manager.h"
#include "game/ads/custom_analytics.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/checkpoint/robot.h"
#include "game/gameplay/flow/passenger_boarding_cutscene.h"
#include "game/gameplay/flow/plane_departure_cutscene.h"
#include "game/gameplay/items/fun_booth.h"
#include "game/gameplay/player/first_person_controller.h"
#include "game/outfits/passenger/cloth_manager.h"
#include "game/ui/hud/ui_manager.h"

namespace game {
namespace {

void ShowInterstitial() {
    if (const auto ads = Ads_Manager::Instance()) ads->ShowInterstitial();
}

/// Every second break passes without an ad, and so does every fifth.
bool BreakHasAd(int turn) {
    // Turns count from 1, so of the first ten breaks 1, 3, 7 and 9 show an ad; 5 is odd but fails
    // the second test.
    return turn % 2 != 0 && turn % 5 != 0;
}

}  // namespace

void GameManager::OnCreate() {
    instance = this;
    m_adIsLoading = adPanelShowTime;
    ConfigureKillAreas();
    if (crowdManager) crowdManager->SetDynamicSpawningEnabled(!PlaneGameplayMode());
    if (uIManager) uIManager->ConfigurePlaneGameplay(PlaneGameplayMode());
    // The booth may sit on the manager's own object, and switching that off would switch the
    // manager off too.
    if (PlaneGameplayMode() && funBooth && &funBooth->GetObject() != &GetObject())
        funBooth->GetObject().SetActive(false);
    cutSceneObject->SetActive(false);
}

// The cut-scenes play once in a launch.
void GameManager::OnStart() {
    // One step reads the old flags and writes the new ones: the cut-scenes count as played from
    // now on, and a restart request is used up.
    const Launch before = std::exchange(Service<Launch>(), {.cutscenPlayed = true});
    if (before.cutscenPlayed || before.restartIntoPlaneGameplay) {
        Replay();
    } else {
        StartIntro();
    }
}

void GameManager::PreparePlaneGameplayRestart() {
    Service<Launch>().restartIntoPlaneGameplay = true;
}

void GameManager::StartIntro() {
    intro.PrepareFirstCutscenePresentation(robot ? &robot->GetObject() : nullptr);
    SuspendPlay();
    cutSceneObject->SetActive(true);
    firstCutsceneRunning = true;
    SetSkipCutsceneButtonVisible(true);
}

void GameManager::OnUpdate() {
    if (isGamePlaying) CheckPlaneLevelCompletion();
    if (isGamePlaying) RunAdBreak();  // unless that has just ended the level
}

void GameManager::RunAdBreak() {
    // With the default 90 and 15, the countdown appears once 75 seconds have been played and runs
    // from 15 to below 0. Only time in play counts, since OnUpdate calls this just while
    // isGamePlaying holds.
    if (m_adWaitTime > adWaitTime - adPanelShowTime) {
        if (uIManager) uIManager->AdIsLoading(true, static_cast<int>(m_adIsLoading));
        if (m_adIsLoading < 0) {
            // The turn goes up whether or not an ad is shown, or the pattern of breaks would stick
            // at the first one without an ad.
            if (BreakHasAd(addCounterNumber++)) ShowInterstitial();
            m_adWaitTime = 0;
            m_adIsLoading = adPanelShowTime;
            if (uIManager) uIManager->AdIsLoading(false, 0);
        }
        m_adIsLoading -= Time().delta;
    }
    m_adWaitTime += Time().delta;
}

void GameManager::OnLateUpdate() {
    // Repeated each frame, so that whatever has been switched back on during the intro goes off
    // again.
    if (firstCutsceneRunning) intro.SuppressTinyRobotInFirstCutscene();
}

void GameManager::OnCutSceneComplete() {
    // After a skip the intro's own end may still be reported. While boarding or departure plays it
    // is ignored, or the chain would start again from boarding.
    if (!secondCutsceneRunning && !thirdCutsceneRunning) EndIntro();
}

void GameManager::SkipCutscene() {
    if (firstCutsceneRunning || cutSceneObject->IsActive()) {
        if (const Ref<Timeline> timeline = cutSceneObject->Get<Timeline>()) timeline->Stop();
        EndIntro();
    } else if (passengerBoardingCutscene && passengerBoardingCutscene->IsPlaying()) {
        ShowInterstitial();
        // Cancelling drops the completion callback, so the next step is called by hand here.
        // Running both would advance the chain twice.
        passengerBoardingCutscene->CancelAndCompletePassengers();
        OnPassengerBoardingCutsceneComplete();
    } else if (planeDepartureCutscene && planeDepartureCutscene->IsPlaying()) {
        ShowInterstitial();
        planeDepartureCutscene->CancelAndComplete();
        CompleteCutsceneSequence();
    }
}

void GameManager::EndIntro() {
    // Cleared before the robot is restored, or the next OnLateUpdate would hide it again.
    firstCutsceneRunning = false;
    cutSceneObject->SetActive(false);
    intro.RestoreRobotAfterFirstCutscene();
    StartPassengerBoardingCutscene();
}

// A cut-scene that is missing, or will not play, is passed over.
void GameManager::StartPassengerBoardingCutscene() {
    SuspendPlay();
    secondCutsceneRunning = passengerBoardingCutscene && passengerBoardingCutscene->TryPlay(
                                                             {this, &GameManager::OnPassengerBoardingCutsceneComplete});
    // Without a cut-scene the completion handler is called directly, so the chain moves on within
    // the same call.
    if (!secondCutsceneRunning) return OnPassengerBoardingCutsceneComplete();
    SetSkipCutsceneButtonVisible(true);
    StartSequence(KeepSkipVisibleForBoardingCutscene());
}

Sequence GameManager::KeepSkipVisibleForBoardingCutscene() {
    co_await NextFrame();
    // Boarding may have ended during the wait, and by then the button has been hidden for
    // departure or play; hence the second look at the flag.
    if (secondCutsceneRunning) SetSkipCutsceneButtonVisible(true);
}

void GameManager::OnPassengerBoardingCutsceneComplete() {
    secondCutsceneRunning = false;
    if (passengerBoardingCutscene) passengerBoardingCutscene->PlacePlayerInsidePlane(playerTransform);
    StartPlaneDepartureCutscene();
}

void GameManager::StartPlaneDepartureCutscene() {
    SuspendPlay();
    thirdCutsceneRunning =
        planeDepartureCutscene && planeDepartureCutscene->TryPlay({this, &GameManager::CompleteCutsceneSequence});
    if (!thirdCutsceneRunning) return CompleteCutsceneSequence();
    SetSkipCutsceneButtonVisible(false);  // it has its own
}

void GameManager::CompleteCutsceneSequence() {
    thirdCutsceneRunning = false;
    BeginPlay();
    CustomAnalytics::FirebaseEvent("GAMEPLAY_START");
}

void GameManager::Replay() {
    // Works although boarding never began: the passengers are put in their final state, the back
    // door is shut, and there is no callback to lose.
    if (passengerBoardingCutscene) passengerBoardingCutscene->CancelAndCompletePassengers();
    // Finishing the boarding hides the airport too, but a scene without that cut-scene depends on
    // this line.
    if (const Ref<Object> airport = World::Current().FindObject("AirportEnv", Among::All)) airport->SetActive(false);
    BeginPlay();
}

void GameManager::SuspendPlay() {
    playerTransform->SetActive(false);
    gamePlayItems->SetActive(false);
    uIManager->HideUI();
    isGamePlaying = false;
}

void GameManager::BeginPlay() {
    SetSkipCutsceneButtonVisible(false);
    // The player is moved while still switched off, so that play opens at the spawn point.
    if (passengerBoardingCutscene) passengerBoardingCutscene->PlacePlayerInsidePlane(playerTransform);
    gamePlayItems->SetActive(true);
    playerTransform->SetActive(true);
    if (!PlaneGameplayMode()) crowdManager->StartCrowd();
    uIManager->ShowUI();
    isGamePlaying = true;
    // Comes after the items are switched on, because only passengers who are active at this moment
    // are tracked for the win.
    EnablePlaneGameplayPhysics();
}

void GameManager::SetSkipCutsceneButtonVisible(bool visible) {
    if (!skipCutsceneButton) {
        // The search takes in inactive buttons, as the button may be hidden already. The first
        // match is kept for later calls; without one, every call searches again.
        for (const Ref<Button>& button : World::Current().FindComponents<Button>(Among::All))
            if (!skipCutsceneButton && button->GetObject().Name() == "Skip") skipCutsceneButton = button->GetObject();
    }
    if (skipCutsceneButton) skipCutsceneButton->SetActive(visible);
}

void GameManager::PlayerDefaultLookAt() const {
    constexpr float kSeconds = 2;
    playerTransform->Get<FirstPersonController>()->CameraLookAt(kSeconds, playerDefaultLookAt);
}

void GameManager::SubtitleShow(const std::string& subtitle, float time) const {
    uIManager->SubtitleShow(subtitle, time);
}

Ref<ClothManager> GameManager::ClothManager() const {
    return GetObject().Get<game::ClothManager>();
}

std::vector<int> GameManager::UniqueRandomNumbers(int min, int max, int howMany) {
    if (max - min < howMany)
        throw std::invalid_argument(
            fmt::format("Range {0}-{1} is too small to have {2} unique random numbers.", min, max, howMany));

    std::vector<int> numbers;
    // When every number is needed, drawing at random would waste more and more draws on numbers
    // already taken, so they are counted off instead: 3 up to 6, three wanted, gives 3, 4, 5.
    const bool wholeRange = max - min == howMany;
    while (std::ssize(numbers) < howMany) {
        const int number = wholeRange ? min + static_cast<int>(numbers.size()) : Dice().Range(min, max);
        // A number that was drawn before is dropped and the loop draws again. The range check
        // above guarantees that enough distinct numbers exist.
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
    }
    return numbers;
}

Ref<CrowdManager> Crowd() {
    return GameManager::Instance() ? GameManager::Instance()->crowdManager : nullptr;
}

Ref<UIManager> Hud() {
    return GameManager::Instance() ? GameManager::Instance()->uIManager : nullptr;
}

Ref<ClothManager> Catalogue() {
    return GameManager::Instance() ? GameManager::Instance()->ClothManager() : nullptr;
}

bool InAircraft() {
    return GameManager::Instance() && GameManager::Instance()->PlaneGameplayMode();
}

void PlaySound(SoundEffect effect) {
    const Ref<GameManager> manager = GameManager::Instance();
    if (manager && manager->soundManager) manager->soundManager->PlayEffect(effect);
}

}  // namespace game
