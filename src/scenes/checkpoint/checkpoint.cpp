/*
 * Puts the checkpoint scene together from parts that other builders make. BuildHall goes first,
 * because its named places feed what follows; BeginGameplay then supplies the manager, officer,
 * items and wardrobe that the queue, robot, tools and trade are tied to. The helpers store
 * references and add components, and the rules run later, in those components. Navigation and the
 * intro come last, when the till and booth are in place.
 */
#include "scenes/checkpoint/checkpoint.h"

#include "engine/animation/clip_player.h"
#include "engine/navigation/navigation.h"
#include "game/gameplay/checkpoint/cinema_door.h"
#include "game/gameplay/checkpoint/collider_events.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/checkpoint/robot.h"
#include "game/gameplay/items/fun_booth.h"
#include "game/ui/hud/ui_manager.h"
#include "scenes/checkpoint/hall.h"
#include "scenes/checkpoint/intro.h"
#include "scenes/common/sounds.h"
#include "scenes/common/voices.h"
#include "scenes/gameplay.h"
#include "scenes/items/contraband.h"
#include "scenes/items/hazards.h"
#include "scenes/passenger/crowd_voices.h"
#include "scenes/passenger/passenger.h"
#include "scenes/shop/shop.h"
#include "scenes/tools/stamps.h"
#include "scenes/tools/tools.h"

namespace scenes {
namespace {

constexpr float kFieldOfView = 55;

/// Turns whoever is waiting on its spot the way that it faces, so that the officer sees a face and not a profile.
class WaitingSpot final : public Component {
private:
    static constexpr float kRadius = 0.4f;
    static constexpr float kDegreesPerSecond = 120;

    // Looks through the whole crowd each frame. Whoever is free to walk and within 0.4 of the spot
    // turns at up to 120 degrees a second, so a full about-face takes 1.5 seconds, about 2 degrees
    // a frame at 60 frames a second.
    void OnUpdate() override {
        for (const Ref<AiCharacter>& passenger : Crowd()->aiCharacters()) {
            Object& body = passenger->GetObject();
            // Someone who is not free to walk keeps their rotation. The distance counts height
            // too, so the spot has to lie level with the passengers' own origins.
            if (!passenger->IsFreeToWalk() || glm::distance(body.Position(), GetObject().Position()) > kRadius)
                continue;
            body.SetRotation(RotateTowards(body.Rotation(), GetObject().Rotation(), kDegreesPerSecond * Time().delta));
        }
    }
};

CrowdManager& AddQueue(Gameplay& gameplay, const Hall& hall) {
    CrowdManager& crowd = AddCrowdVoices(gameplay.world.NewObject("Queue"));
    crowd.spawnPointTransform = hall.spawnPoint;
    crowd.lineStopPointTransform = hall.lineStopPoint;
    // The component takes both place and facing from the object it sits on, so turning the line
    // stop point turns the people who wait there.
    hall.lineStopPoint->Add<WaitingSpot>();
    crowd.checkingTurnPointTransform = hall.checkingTurnPoint;
    crowd.checkingPointTransform = hall.checkingPoint;
    crowd.clubPointTransform = hall.clubPoint;
    crowd.innerClubPointTransform = hall.innerClubPoint;
    crowd.exitPointTransform = hall.exitPoint;
    crowd.leavePointTransform = hall.leavePoint;
    crowd.characterPrefab = NewPassengerTemplate(gameplay.world, gameplay.officer.walker.eye);
    crowd.bodyHideInteractables = NewContraband(gameplay.world);
    crowd.vornObjects = gameplay.wardrobe.presets;
    return crowd;
}

Robot& AddRobotRules(const Hall& hall, const VoiceScript& lines) {
    auto& robot = hall.robot->Add<Robot>();
    // The events come from the scanner's trigger box, not from the solid box around the robot.
    robot.colliderEvents = hall.scanTrigger->Add<ColliderEvents>();
    robot.welcomeJokesWithSubtitle = lines.Lines<VoiceOverInfo>("welcome");
    robot.onSlapVoiceOverWithSubtitle = lines.Lines<VoiceOverInfo>("slap");
    robot.onPunchVoiceOverWithSubtitle = lines.Lines<VoiceOverInfo>("punch");
    return robot;
}

void AddDoorRules(Object& loungeDoor) {
    auto& door = loungeDoor.Add<CinemaDoor>();
    // BuildHall has already put this player, with both clips, on the door.
    door.anim = loungeDoor.Get<ClipPlayer>();
    door.doorOpenClip = LoadEffect("slide_door_open");
    door.doorCloseClip = LoadEffect("slide_door_close");
}

void AddTrade(Gameplay& gameplay, const Hall& hall) {
    const Vec3 till = hall.sellSpot->Position();
    // Points from the officer's start to the till, so the till's +Z leads away from the officer.
    // Flattened, because the desk is higher than the floor and the till would tip otherwise.
    AddTill(*hall.root, {till, LookRotation(Flat(till - hall.playerStart->Position()))});
    gameplay.manager.funBooth = AddBooth(gameplay, *hall.root, hall.boothSpot->WorldPose());
    for (const std::string_view name : {"Laser Gun", "Jet Pack"})
        AddVideoLock(*gameplay.items.Require(name).Get<InteractableItem>(), gameplay.officer);
}

}  // namespace

void BuildCheckpoint(World& world) {
    const Hall hall = BuildHall(world);
    Gameplay gameplay = BeginGameplay(world, hall.playerStart->Position(), 0);
    GameManager& manager = gameplay.manager;
    gameplay.officer.walker.controller.fov = kFieldOfView;
    gameplay.officer.walker.eye.LookAt(hall.defaultLookTarget->Position());
    manager.playerDefaultLookAt = hall.defaultLookTarget;
    manager.uIManager->pickCharacterButton = manager.uIManager->throwCharacterButton = {};  // nobody is carried here

    const VoiceScript robotLines("robot");
    manager.crowdManager = AddQueue(gameplay, hall);
    manager.robot = AddRobotRules(hall, robotLines);
    AddDoorRules(*hall.loungeDoor);

    gameplay.SetReturnTray(*hall.returnTray, hall.trayMinOffset, hall.trayMaxOffset);
    AddStamps(gameplay, hall.RestingPlace("Accept Stamp"), hall.RestingPlace("Reject Stamp"));
    AddTools(gameplay, hall);
    AddBomb(gameplay.items, hall.RestingPlace("Bomb"));
    AddVase(gameplay.items, hall.RestingPlace("Vase"));
    AddTrade(gameplay, hall);
    // AddTrade hands the till and the booth this same root, so the mesh has to be built after it.
    Service<Navigation>().Build(*hall.root);
    // The intro's object is built switched off, so its camera and music wait until something
    // activates it.
    gameplay.SetIntro(BuildIntro(world, gameplay.wardrobe));
}

}  // namespace scenes
