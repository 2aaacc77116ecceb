#include "scenes/aircraft/aircraft.h"

#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/cabin/aircraft_door.h"
#include "game/gameplay/checkpoint/voice_lines.h"
#include "game/gameplay/flow/passenger_boarding_cutscene.h"
#include "game/gameplay/flow/plane_departure_cutscene.h"
#include "game/layers.h"
#include "game/ui/hud/ui_manager.h"
#include "scenes/aircraft/intro.h"
#include "scenes/aircraft/travellers.h"
#include "scenes/common/sounds.h"
#include "scenes/common/ui_kit/look.h"
#include "scenes/common/voices.h"
#include "scenes/items/item.h"
#include "scenes/passenger/crowd_voices.h"
#include "scenes/tools/tools.h"

namespace scenes {
namespace {

constexpr float kPlayerOriginHeight = 1;
constexpr float kLookReach = 10.5f;  ///< metres: from the galley, where the player starts, the door offers to open
constexpr Vec3 kReturnScatter{0.1f, 0, 0.2f};
constexpr float kLooseThingBlow = 120;  ///< enough to knock someone out of a seat

/// Lets a thing hurt only just after it has left the player's hand. Passengers walk back to their seats through
/// whatever is in the way, and would otherwise be floored over and over by what they kick.
class HarmlessUnlessThrown final : public Component {
private:
    static constexpr float kFlightSeconds = 1.5f;

    void OnParentChanged() override { landsAt_ = Time().now + kFlightSeconds; }
    void OnUpdate() override { GetObject().Get<InteractableItem>()->hitEffect = Time().now < landsAt_; }

    double landsAt_ = 0;
};

/// Fades the HUD's skip button out during boarding, which brings one of its own to the same corner.
class GivesWayToBoarding final : public Component {
private:
    void OnLateUpdate() override {
        const bool boarding = GameManager::Instance()->passengerBoardingCutscene->IsPlaying();
        GetObject().Get<CanvasGroup>()->SetAlpha(boarding ? 0 : 1);
    }
};

void Stage(Cutscene& cutscene, std::vector<Ref<Object>> shots) {
    Object& eye = cutscene.GetObject().NewChild("Cinematic Camera");
    eye.SetTag(kMainCameraTag);
    cutscene.cinematicCamera = eye.Add<Camera>();
    cutscene.cinematicCamera->fieldOfView = kAirlinerShotFieldOfView;
    cutscene.cinematicCamera->narrowestAspect = kFramedAspect;
    cutscene.cinematicAudioListener = eye.Add<AudioListener>();
    cutscene.cameraShots = std::move(shots);
    cutscene.skipShape = ui::ShapeSprite(ui::Shape::Capsule);
}

PassengerBoardingCutscene& AddBoarding(const Gameplay& gameplay, const Airliner& airliner) {
    auto& boarding = gameplay.world.NewObject("Boarding").Add<PassengerBoardingCutscene>();
    Stage(boarding, airliner.boardingShots);
    boarding.passengers = AddTravellers(gameplay, airliner);
    boarding.playerSpawnInsidePlane = airliner.playerSpawn;
    boarding.duration = 36;
    boarding.minimumDuration = 35;
    boarding.boardingStartTime = 2;
    boarding.passengerStartInterval = 1.4f;
    return boarding;
}

PlaneDepartureCutscene& AddDeparture(World& world, const Airliner& airliner) {
    Object& object = world.NewObject("Departure");
    auto& departure = object.Add<PlaneDepartureCutscene>();
    Stage(departure, airliner.departureShots);
    departure.patchEnvironment = airliner.runway;
    departure.planeForwardSource = airliner.forwardSource;
    departure.announcementAudioSource = AddVoiceSource(object.NewChild("Tannoy"));
    departure.ladiesAndGentlemenVoice =
        VoiceScript("aircraft").Lines<VoiceOverInfo>("announcement").front().femaleVoice;
    departure.takeoffAudioSource = AddLoopSource(object.NewChild("Engines"), "takeoff");
    departure.planeTakeoffSound = LoadEffect("takeoff");
    departure.duration = 24;
    departure.runwayStartTime = 9.5f;
    departure.takeoffStartTime = 17;
    return departure;
}

void AddThingsToThrow(Gameplay& gameplay, const Airliner& airliner) {
    for (const LooseThing& thing : airliner.looseThings) {
        InteractableItem& item = AddItem(gameplay.items, thing.name, thing.model, thing.spot->WorldPose());
        item.throwHitRegdoll = true;
        item.objectHitForce = kLooseThingBlow;
    }
    AddBat(gameplay, airliner.batSpot->WorldPose());
    for (Object* thing : gameplay.items.Children()) thing->Add<HarmlessUnlessThrown>();
    gameplay.SetReturnTray(*airliner.returnPlace, -kReturnScatter, kReturnScatter);
}

void FitOutHud(UIManager& hud) {
    hud.GetObject().Require("Skip").Add<GivesWayToBoarding>();
    hud.levelFailStrings = {"That door is for passengers only.", "The crew is meant to stay inside the aircraft.",
                            "Please mind the gap. All nine kilometres of it.", "Well, that is one seat freed up."};
}

}  // namespace

void BuildAircraft(World& world) {
    const Airliner airliner = AddAirliner(world);
    const Object& spawn = *airliner.playerSpawn;
    Gameplay gameplay = BeginGameplay(world, spawn.Position() - kUp * kPlayerOriginHeight, spawn.Euler().y);
    // A body on its way back to its seat stops for nobody, and would shove the player through the wall.
    Service<Physics>().SetLayersMeet(layers::kPlayer, layers::kPassenger, false);
    gameplay.officer.walker.controller.enableJump = false;  // it only leads to being wedged behind a seat
    gameplay.officer.detection._interactDistance = kLookReach;

    GameManager& manager = gameplay.manager;
    airliner.door->Add<AircraftDoor>().ConfigureAnimated(airliner.doorAnimator, /*initiallyOpen=*/false);
    FitOutHud(*manager.uIManager);
    manager.crowdManager = AddCrowdVoices(world.NewObject("Cabin Voices"));
    manager.passengerBoardingCutscene = AddBoarding(gameplay, airliner);
    manager.planeDepartureCutscene = AddDeparture(world, airliner);
    AddThingsToThrow(gameplay, airliner);
    gameplay.SetIntro(AddAircraftIntro(world).GetObject());
}

}  // namespace scenes
