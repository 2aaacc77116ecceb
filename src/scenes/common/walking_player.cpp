/*
 * Assembles the first-person player as a chain of objects: a physical body, a head joint inside
 * it, and the camera inside the joint. The controller sits on the body and is handed the camera,
 * the joint and the images it drives. The crosshair and the sprint bar hang from the body too,
 * each on a canvas of its own.
 */
#include "scenes/common/walking_player.h"

#include "engine/animation/clip_builder.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/layers.h"
#include "scenes/common/ui_kit/ui_kit.h"

namespace scenes {
namespace {

constexpr float kHeight = 1.8f;
constexpr float kRadius = 0.28f;
// Lower than 0, which is the order `NewCanvas` gives unless told otherwise.
constexpr int kUnderTheHud = -1;

// The body's origin is 1 above the floor, but the middle of a capsule 1.8 high belongs at 0.9. The
// collider is therefore shifted by 0.9 - 1 = -0.1, which puts its lower end exactly on `floor`.
// Change the height or the origin and this still holds.
Object& NewBody(World& world, Vec3 floor, float yaw) {
    Object& body = world.NewObject("Player", floor + kUp * WalkingPlayer::kOriginHeight, Euler(0, yaw, 0));
    body.SetTag(tags::kPlayer);
    body.SetLayer(layers::kPlayer);
    body.Add<Rigidbody>().freezeRotation = true;
    // Without friction it slides along walls, and does not hang on them in a jump.
    body.Add<CapsuleCollider>(kRadius, kHeight, kUp * (kHeight / 2 - WalkingPlayer::kOriginHeight)).friction = 0;
    return body;
}

/// A rattle of the head. It leaves the camera's rotation to the player.
ClipPtr CameraNoise() {
    // The first and last keys are both zero, so the loop closes without a jump.
    return ClipBuilder(std::string(FirstPersonController::kNoiseClip))
        .Position("", {{0, {0, 0, 0}},
                       {0.04f, {0.03f, 0.015f, -0.02f}},
                       {0.09f, {-0.025f, -0.02f, 0.01f}},
                       {0.13f, {0.015f, -0.025f, -0.025f}},
                       {0.18f, {-0.03f, 0.02f, 0}},
                       {0.22f, {0.02f, 0.025f, -0.015f}},
                       {0.27f, {-0.015f, -0.015f, 0.015f}},
                       {0.3f, {0, 0, 0}}})
        .Loop()
        .Build();
}

Camera& AddCamera(Object& eye) {
    eye.SetTag(kMainCameraTag);
    eye.Add<AudioListener>();
    eye.Add<ClipPlayer>(std::vector{CameraNoise()});
    Camera& camera = eye.Add<Camera>();
    camera.layers = LayerMask::All().Without({layers::kXRayOnly});
    camera.narrowestAspect = kFramedAspect;
    return camera;
}

void AddCrosshair(FirstPersonController& controller) {
    Object& canvas = controller.GetObject().NewChild("Crosshair Canvas");
    canvas.Add<Canvas>(kUnderTheHud);
    controller.crosshairImage = ui::AddCrosshair(canvas).sprite;
}

// The bar is added after the track, and at the same place, so that it is drawn over it.
void AddSprintBar(FirstPersonController& controller) {
    Object& canvas = controller.GetObject().NewChild("Sprint Canvas");
    canvas.Add<Canvas>(kUnderTheHud).scaling = CanvasScaling::None;  // the controller sizes the bar in pixels
    canvas.Add<CanvasGroup>();
    const Anchoring at = Centered({0.5f, 0.27f}, {}, {});
    const Sprite capsule = ui::ShapeSprite(ui::Shape::Capsule);
    controller.sprintBarBG = ui::AddImage(canvas, "Sprint Track", at, capsule, WithAlpha(ui::kMidnight, 0.6f));
    controller.sprintBar = ui::AddImage(canvas, "Sprint Bar", at, capsule, ui::kYellow);
}

}  // namespace

WalkingPlayer AddWalkingPlayer(World& world, Vec3 floor, float yaw) {
    Object& body = NewBody(world, floor, yaw);
    // The joint stands 1.65 - 1 = 0.65 above the body's origin. The camera has no offset of its
    // own, so the noise clip, whose keys are close to zero, can move it without losing the height
    // of the eyes.
    Object& joint = body.NewChild("Head Joint", kUp * (WalkingPlayer::kEyeHeight - WalkingPlayer::kOriginHeight));
    Object& eye = joint.NewChild("Player Camera");
    Camera& camera = AddCamera(eye);

    auto& controller = body.Add<FirstPersonController>();
    controller.playerCamera = camera;
    controller.joint = joint;
    controller.walkSpeed = 3.5f;
    controller.sprintSpeed = 6;
    controller.sprintFOV = 70;
    controller.jumpPower = 3.6f;
    controller.bobAmount = {0.01f, 0.022f, 0};
    AddCrosshair(controller);
    AddSprintBar(controller);
    return {body, eye, camera, controller};
}

}  // namespace scenes
