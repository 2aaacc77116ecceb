#pragma once

#include <vector>

#include "game/engine_fwd.h"
#include "game/gameplay/flow/intro_presentation.h"
#include "game/gameplay/flow/sound_manager.h"

namespace game {

class ClothManager;
class Dashboard;
class PassengerBoardingCutscene;
class PlaneDepartureCutscene;
class FunBooth;
class UIManager;
namespace Vellmar {
class CrowdManager;
class Robot;
}  // namespace Vellmar

/// Starts the gameplay scene, through its cut-scenes the first time and straight into play after that, and is where
/// everything in the scene finds everything else. game_manager_aircraft.cpp holds how the aircraft is won and lost.
class GameManager final : public Component, public Singleton<GameManager> {
public:
    GameManager() : Component(WakeOrder::Early) {}

    // Required.
    Ref<game::UIManager> uIManager;
    Ref<Object> playerTransform;
    Ref<Object> cutSceneObject;               ///< the intro, with its timeline
    Ref<Object> gamePlayItems;                ///< off while a cut-scene plays
    Ref<Vellmar::CrowdManager> crowdManager;  ///< optional in the aircraft

    Ref<PassengerBoardingCutscene> passengerBoardingCutscene;  ///< with one, the scene is the aircraft
    Ref<PlaneDepartureCutscene> planeDepartureCutscene;
    int passengersRequiredForLevelComplete = 8;

    float adWaitTime = 90;       ///< seconds of play from one ad break to the next
    float adPanelShowTime = 15;  ///< the last so many of them are counted down

    Ref<Vellmar::Robot> robot;
    Ref<game::Dashboard> dashboard;
    Ref<game::FunBooth> funBooth;
    Ref<Vellmar::SoundManager> soundManager;
    Ref<Object> playerDefaultLookAt;
    Ref<Object> skipCutsceneButton;  ///< else the button named "Skip"

    Ref<ParticleSystem> hitParticels;
    Ref<ParticleSystem> missileBlastParicles;
    std::vector<Ref<ParticleSystem>> hitParticelsBig;
    Ref<ParticleSystem> sellItemDollorParticels;
    Ref<DecalProjector> blastDeacals;
    Ref<DecalProjector> punchDeacals;
    std::vector<Ref<Object>> missiles;
    Ref<Object> jetPack;

    bool isGamePlaying = false;
    int animNumber = 0;  ///< the path of the next missile ride

    Ref<game::UIManager> UIManager() const { return uIManager; }
    Ref<Vellmar::CrowdManager> CrowdManager() const { return crowdManager; }
    Ref<Vellmar::Robot> Robot() const { return robot; }
    Ref<game::Dashboard> Dashboard() const { return dashboard; }
    Ref<game::FunBooth> FunBooth() const { return funBooth; }
    Ref<Object> PlayerTransform() const { return playerTransform; }
    Ref<Vellmar::SoundManager> SoundManager() const { return soundManager; }
    Ref<game::ClothManager> ClothManager() const;
    Ref<Object> GetMissile(int index) const { return At(missiles, index); }
    bool PlaneGameplayMode() const;

    void SubtitleShow(const std::string& subtitle, float time) const;
    /// The end of the intro.
    void OnCutSceneComplete();
    void SkipCutscene();
    void PlayerDefaultLookAt() const;
    /// Ends play, if it runs, with the level-failed panel.
    void FailPlaneGameplay();
    /// The next gameplay scene starts in play.
    static void PreparePlaneGameplayRestart();

    /// Distinct whole numbers from `min` up to but without `max`: the whole range in order, or else a random choice.
    /// Throws `std::invalid_argument` when the range is too small.
    static std::vector<int> UniqueRandomNumbers(int min, int max, int howMany);

private:
    /// What outlives the scene.
    struct Launch {
        bool cutscenPlayed = false;
        bool restartIntoPlaneGameplay = false;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void StartIntro();
    void EndIntro();
    void StartPassengerBoardingCutscene();
    Sequence KeepSkipVisibleForBoardingCutscene();
    void OnPassengerBoardingCutsceneComplete();
    void StartPlaneDepartureCutscene();
    void Replay();
    void CompleteCutsceneSequence();
    void SuspendPlay();
    void BeginPlay();
    void SetSkipCutsceneButtonVisible(bool visible);
    void RunAdBreak();

    // game_manager_aircraft.cpp
    static void ConfigureKillAreas();
    void EnablePlaneGameplayPhysics();
    void CheckPlaneLevelCompletion();

    IntroPresentation intro;
    bool firstCutsceneRunning = false;
    bool secondCutsceneRunning = false;  ///< boarding
    bool thirdCutsceneRunning = false;   ///< departure
    std::vector<Ref<Object>> trackedPlanePassengers;
    bool levelCompleteShown = false;

    float m_adWaitTime = 0;    ///< seconds played since the last break
    float m_adIsLoading = 3;   ///< seconds left to count down
    int addCounterNumber = 1;  ///< the next break's turn
};

// Short ways to what the scene may or may not have.

Ref<CrowdManager> Crowd();
Ref<UIManager> Hud();
Ref<ClothManager> Catalogue();
bool InAircraft();
void PlaySound(SoundEffect effect);

}  // namespace game
