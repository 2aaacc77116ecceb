/*
 * Loads the hall's model and turns its named nodes into a working place: solid obstacles and
 * floor, looping scenery, one-way barriers, triggers, and the robot on its spot. The node and clip
 * names are the contract with the model, so renaming one there means renaming it here. BuildHall
 * returns references to the places in a Hall, and the scene's builder hangs the rules on those.
 */
#include "scenes/checkpoint/hall.h"

#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/assets/model.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/instantiate.h"
#include "game/layers.h"
#include "scenes/checkpoint/robot_figure.h"
#include "scenes/common/sounds.h"

namespace scenes {
namespace {

// Half the tray's extent, used as both corners: from -0.18 to 0.18 across and -0.13 to 0.13 deep,
// with no height.
constexpr Vec3 kTrayReach{0.18f, 0, 0.13f};
constexpr Vec3 kCurtainSize{3, 3.5f, 0.4f};

/// Solid only while the viewer is on its -Z side, so that a player who is shoved through can come back.
class OneWayBarrier final : public Component {
    // Goes by the main camera and not by whoever touches the box. A viewer at local z -0.5 meets a
    // solid wall; at 0 or beyond, the collider is off. Without a camera it keeps its last state.
    void OnUpdate() override {
        const Ref<Camera> viewer = Camera::Main();
        if (viewer) GetObject().Get<Collider>()->SetEnabled(GetObject().ToLocal(viewer->GetObject().Position()).z < 0);
    }
};

/// A box that stands on its object.
BoxCollider& AddStandingBox(Object& object, Vec3 size) {
    // The centre is lifted by half the height because the object's origin is at its foot: a box
    // 2.4 high is centred at 1.2.
    return object.Add<BoxCollider>(size, kUp * size.y / 2.0f);
}

void AddColliders(Object& root) {
    constexpr Vec3 kGroundSize{28, 2, 19};
    // Sunk by half its thickness, so the box reaches from -2 to 0 and its top is the floor.
    constexpr Vec3 kGroundMiddle{0, -kGroundSize.y / 2, 3.2f};
    for (Object* obstacle : root.Require("Obstacles").Children()) obstacle->Add<BoxCollider>();
    Object& ground = root.NewChild("Ground");
    ground.SetLayer(layers::kGround);
    ground.SetTag(tags::kGround);
    ground.Add<BoxCollider>(kGroundSize, kGroundMiddle);
}

/// Each of these has a looping clip of its own name.
void BringToLife(Object& root, const Model& model) {
    for (const char* name : {"Arch Lights", "Belt", "Clouds", "Departure"})
        root.Require(name).Add<ClipPlayer>(std::vector{model.GetClip(name)}).playOnEnable = name;
}

/// Passengers only: as a body it is no part of the navigation mesh, and those who walk on that go through it.
void AddBarrier(Object& object, Vec3 size) {
    // Kinematic, so that neither gravity nor a shove moves it.
    object.Add<Rigidbody>().SetKinematic(true);
    AddStandingBox(object, size);
    object.Add<OneWayBarrier>();
}

Object& AddLoungeDoor(Object& root, const Model& model) {
    constexpr Vec3 kSensorSize{1.8f, 2.4f, 3.4f};
    constexpr Vec3 kDoorwaySize{1.8f, 2.5f, 0.4f};
    Object& door = root.Require("Lounge Door");
    // Much deeper than the doorway: 3.4 against 0.4, so it reaches 1.7 to either side and notices
    // people before they are at the door.
    AddStandingBox(door, kSensorSize).isTrigger = true;
    door.Add<ClipPlayer>(std::vector{model.GetClip("SlideDoorOpen"), model.GetClip("SlidedoorClose")});
    AddEffectSource(door, "slide_door_open");
    // An object of its own, because OneWayBarrier switches the collider it finds beside it, and on
    // the door that could be the sensor. The copied pose is local, which holds while the door is a
    // direct child of the root.
    AddBarrier(root.NewChild("Lounge Barrier", door.LocalPosition(), door.LocalRotation()), kDoorwaySize);
    return door;
}

Object& AddScanTrigger(Object& root) {
    constexpr Vec3 kSize{1.2f, 2.1f, 1.3f};
    Object& trigger = root.Require("Scan Machine");
    AddStandingBox(trigger, kSize).isTrigger = true;
    return trigger;
}

Object& AddRobot(Object& root) {
    constexpr Vec3 kSize{0.55f, 1.5f, 0.55f};
    Object& robot = AddRobotFigure(root.Require("Robot Spot"), "Robot");
    AddStandingBox(robot, kSize);
    return robot;
}

}  // namespace

Pose Hall::RestingPlace(std::string_view item) const {
    return root->Require(std::string(item) + " Spot").WorldPose();
}

Hall BuildHall(World& world) {
    const Model& model = *Service<Assets>().LoadModel("models/hall.glb");
    Object& root = world.NewObject("Checkpoint Hall");
    InstantiateInto(model, root);
    AddColliders(root);
    for (const char* curtain : {"Arrivals Curtain", "Exit Curtain"}) AddBarrier(root.Require(curtain), kCurtainSize);
    BringToLife(root, model);
    AddBackgroundLoop(root, "hall_ambience");

    // Braced initialisers run in the order written, so the robot, the scan trigger and the door
    // get their components here, after the model's nodes exist. The order must also follow the
    // declaration of Hall.
    Hall hall{.root = root,
              .spawnPoint = root.Require("Spawn Point"),
              .lineStopPoint = root.Require("Line Stop Point"),
              .checkingTurnPoint = root.Require("Checking Turn Point"),
              .checkingPoint = root.Require("Checking Point"),
              .clubPoint = root.Require("Club Point"),
              .innerClubPoint = root.Require("Inner Club Point"),
              .exitPoint = root.Require("Exit Point"),
              .leavePoint = root.Require("Leave Point"),
              .playerStart = root.Require("Player Start"),
              .defaultLookTarget = root.Require("Default Look Target"),
              .robot = AddRobot(root),
              .scanTrigger = AddScanTrigger(root),
              .loungeDoor = AddLoungeDoor(root, model),
              .returnTray = root.Require("Return Tray"),
              .trayMinOffset = -kTrayReach,
              .trayMaxOffset = kTrayReach,
              .sellSpot = root.Require("Sell Point Spot"),
              .boothSpot = root.Require("Booth Spot")};
    return hall;
}

}  // namespace scenes
