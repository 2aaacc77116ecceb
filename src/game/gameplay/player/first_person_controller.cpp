/*
 * Drives a first-person body: OnUpdate handles the view, zoom, stamina, jump, crouch and camera
 * effects, while OnPhysicsStep reads the movement axes and pushes the rigid body. The two share
 * state: the physics step decides isSprinting and isWalking, and the frame update uses them for
 * stamina, field of view and head bob. In return the frame update supplies the stamina, cooldown
 * and ground contact that the physics step tests. OnCreate must run first, since it stores the
 * original scale, joint position and cooldown that later steps restore.
 */
#include "game/gameplay/player/first_person_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/input/touch_controls.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace game {
namespace {

constexpr float kForcedLookShare = 0.2f;  ///< of the angle that is left, each frame
constexpr float kBarFadeIn = 5;           ///< opacity a second
constexpr float kBarFadeOut = 3;
constexpr float kBarRim = 2;             ///< pixels by which the bar is smaller than its background
constexpr float kGroundRayStart = 0.5f;  ///< metres below the body's middle, when it stands
constexpr float kGroundRayLength = 0.75f;
constexpr float kLeastChange = 0.001f;  ///< metres a second; less is rounding, and would keep the body awake

const TouchControls& Controls() {
    return Service<TouchControls>();
}

}  // namespace

void FirstPersonController::OnCreate() {
    rb = GetObject().Get<Rigidbody>();
    crosshairObject = GetObject().GetInChildren<UiImage>();
    originalScale = GetObject().LocalScale();
    if (joint) jointOriginalPos = joint->LocalPosition();
    // With unlimited sprint both values stay 0 at first. Sprint() then fills the stamina while the
    // player is not sprinting and does not drain it.
    if (!unlimitedSprint) {
        sprintRemaining = sprintDuration;
        sprintCooldownReset = sprintCooldown;
    }
    playerCamera->fieldOfView = fov;
    // Pitch is kept as a signed angle: 350 degrees becomes -10. Left at 350, the clamp in FreeLook
    // would throw the view to maxLookAngle.
    pitch = SignedAngle(playerCamera->GetObject().LocalEuler().x);
}

void FirstPersonController::OnStart() {
    if (lockCursor) Service<TouchControls>().LockCursor(true);
    SetUpCrosshair();
    SetUpSprintBar();
}

void FirstPersonController::SetUpCrosshair() {
    if (!crosshair) return crosshairObject->GetObject().SetActive(false);
    crosshairObject->sprite = crosshairImage;
    crosshairObject->color = crosshairColor;
}

void FirstPersonController::SetUpSprintBar() {
    sprintBarCG = GetObject().GetInChildren<CanvasGroup>();
    if (!sprintBarBG || !sprintBar) return;  // a scene without a bar sprints all the same
    sprintBarBG->GetObject().SetActive(useSprintBar);
    sprintBar->GetObject().SetActive(useSprintBar);
    if (!useSprintBar) return;

    const Vec2 size = Vec2(Service<Display>().windowSize) * Vec2(sprintBarWidthPercent, sprintBarHeightPercent);
    sprintBarBG->GetObject().Get<UiRect>()->size = size;
    sprintBar->GetObject().Get<UiRect>()->size = size - kBarRim;
    if (hideBarWhenFull && sprintBarCG) sprintBarCG->SetAlpha(0);
}

void FirstPersonController::OnUpdate() {
    // If the target is lost, control falls through to the free look, and the forced look's clock
    // stands still because ForcedLook advances it.
    if (isCameraForceTolook && lookAtTarget) {
        ForcedLook();
    } else if (cameraCanMove) {
        FreeLook();
    }
    if (enableZoom) Zoom();
    if (enableSprint) Sprint();
    if (enableJump && Controls().Pressed(jumpKey) && isGrounded) Jump();
    if (enableCrouch) ReadCrouchKey();
    CheckGround();
    if (enableHeadBob) HeadBob();
    Noise();
}

void FirstPersonController::OnPhysicsStep() {
    if (!playerCanMove) return;
    const Vec3 stick(Controls().GetAxis(InputAxis::Horizontal), 0, Controls().GetAxis(InputAxis::Vertical));
    isWalking = stick.x != 0 || (stick.z != 0 && isGrounded);

    const bool sprints = enableSprint && Controls().Held(sprintKey) && sprintRemaining > 0 && !isSprintCooldown;
    const Vec3 wanted = GetObject().Rotation() * stick * (sprints ? sprintSpeed : walkSpeed);
    // The force makes up the difference between wanted and present velocity, so it also brakes:
    // moving at 7 with 5 wanted gives -2. Flattening leaves falling and jumping alone, and the
    // clamp limits each axis on its own.
    const Vec3 change = glm::clamp(Flat(wanted - rb->Velocity()), -maxVelocityChange, maxVelocityChange);
    const bool changes = glm::length(change) > kLeastChange;

    if (!sprints) {
        isSprinting = false;
        // Exact comparison works here because the clamp in Sprint() and the start value both store
        // sprintDuration itself.
        if (hideBarWhenFull && sprintRemaining == sprintDuration) FadeSprintBar(-kBarFadeOut);
    } else if (changes || stick != Vec3()) {
        isSprinting = true;
        SetCrouched(false);
        if (hideBarWhenFull && !unlimitedSprint) FadeSprintBar(kBarFadeIn);
    }
    if (changes) rb->AddForce(change, ForceMode::VelocityChange);
}

void FirstPersonController::CameraLookAt(float lookAtTime, Ref<Object> target) {
    lookAtTarget = target;
    cameraLookAtThreshold = lookAtTime;
    cameraLookAtTime = 0;
    isCameraForceTolook = true;
}

void FirstPersonController::CameralookAtStop() {
    isCameraForceTolook = false;
}

void FirstPersonController::ForcedLook() {
    Object& eye = playerCamera->GetObject();
    const Quat wanted = LookRotation(Normalized(lookAtTarget->Position() - eye.Position()));
    const Quat view = Slerp(eye.Rotation(), wanted, kForcedLookShare);
    // The body first: it carries the camera, which would otherwise turn twice and swing past its target.
    GetObject().SetRotation(YawOnly(view));
    eye.SetRotation(view);
    // Hands the angle over to FreeLook, which would otherwise jump back to the pitch from before
    // the forced look.
    pitch = SignedAngle(eye.LocalEuler().x);

    cameraLookAtTime += Time().delta;
    if (cameraLookAtTime >= cameraLookAtThreshold) CameralookAtStop();
}

void FirstPersonController::FreeLook() {
    const Vec2 turn =
        Vec2(Controls().GetAxis(InputAxis::MouseX), Controls().GetAxis(InputAxis::MouseY)) * mouseSensitivity;
    const float yaw = GetObject().LocalEuler().y + turn.x;
    pitch = std::clamp(invertCamera ? pitch + turn.y : pitch - turn.y, -maxLookAngle, maxLookAngle);
    GetObject().SetLocalEuler({0, yaw, 0});
    playerCamera->GetObject().SetLocalEuler({pitch, 0, 0});
}

void FirstPersonController::Zoom() {
    if (!isSprinting) {
        // Holding switches zoom on at a press; otherwise each press flips it.
        if (Controls().Pressed(zoomKey)) isZoomed = holdToZoom || !isZoomed;
        if (holdToZoom && Controls().Released(zoomKey)) isZoomed = false;
    }
    // During an unzoomed sprint the field of view belongs to Sprint(); easing here too would pull
    // it two ways.
    if (isZoomed || !isSprinting) EaseFieldOfView(isZoomed ? zoomFOV : fov, zoomStepTime);
}

void FirstPersonController::Sprint() {
    const float seconds = Time().delta;
    if (isSprinting) {
        isZoomed = false;
        EaseFieldOfView(sprintFOV, sprintFOVStepTime);
        if (!unlimitedSprint) sprintRemaining -= seconds;
        if (sprintRemaining <= 0) {
            isSprinting = false;
            // With a cooldown of 0.5 s, sprinting stays barred for that long while stamina
            // refills, so the next sprint starts with about half a second of it.
            isSprintCooldown = true;
        }
    } else {
        sprintRemaining = std::clamp(sprintRemaining + seconds, 0.0f, sprintDuration);
    }

    // sprintCooldown is both the setting and the running countdown, which is why its start value
    // is kept in sprintCooldownReset.
    sprintCooldown = isSprintCooldown ? sprintCooldown - seconds : sprintCooldownReset;
    if (sprintCooldown <= 0) isSprintCooldown = false;

    if (useSprintBar && !unlimitedSprint && sprintBar)
        sprintBar->GetObject().SetLocalScale({InverseLerp(0, sprintDuration, sprintRemaining), 1, 1});
}

void FirstPersonController::EaseFieldOfView(float degrees, float rate) {
    // Closes a share of the remaining gap: at rate 5 and a frame of 0.02 s that is a tenth, so 60
    // on its way to 30 goes to 57, then 54.3.
    playerCamera->fieldOfView = Lerp(playerCamera->fieldOfView, degrees, rate * Time().delta);
}

void FirstPersonController::FadeSprintBar(float rate) {
    if (sprintBarCG) sprintBarCG->SetAlpha(sprintBarCG->Alpha() + rate * Time().delta);
}

void FirstPersonController::Jump() {
    // Clearing the flag stops a second call before the next CheckGround from adding another
    // impulse.
    if (std::exchange(isGrounded, false)) rb->AddForce(kUp * jumpPower, ForceMode::Impulse);
    if (!holdToCrouch) SetCrouched(false);
}

void FirstPersonController::ReadCrouchKey() {
    if (Controls().Pressed(crouchKey)) SetCrouched(holdToCrouch || !isCrouched);
    if (holdToCrouch && Controls().Released(crouchKey)) SetCrouched(false);
}

void FirstPersonController::Crouch() {
    SetCrouched(!isCrouched);
}

void FirstPersonController::SetCrouched(bool crouched) {
    // A repeated state must stop here, because the speed is scaled in place: crouching twice would
    // take 5 to 2.5 and then 1.25. Standing up divides by the same factor, so speedReduction must
    // not be 0 or change during a crouch.
    if (std::exchange(isCrouched, crouched) == crouched) return;
    GetObject().SetLocalScale({originalScale.x, crouched ? crouchHeight : originalScale.y, originalScale.z});
    walkSpeed = crouched ? walkSpeed * speedReduction : walkSpeed / speedReduction;
}

void FirstPersonController::CheckGround() {
    const Object& body = GetObject();
    // The start moves up as the body is squashed. Standing at scale 1, the ray ends 1.25 m below
    // the middle, 0.25 m beneath the soles; at 0.75 it ends at 1.125 m.
    const Ray down{body.Position() - kUp * (kGroundRayStart * body.LocalScale().y), -body.Up()};
    isGrounded = Service<Physics>().Raycast(down, kGroundRayLength).has_value();
}

void FirstPersonController::HeadBob() {
    if (!joint) return;
    if (!isWalking) {
        // A phase of 0 has a sine of 0, so the next walk starts bobbing from the rest position.
        timer = 0;
        return joint->SetLocalPosition(Lerp(joint->LocalPosition(), jointOriginalPos, Time().delta * bobSpeed));
    }
    const float walkingPace = isCrouched ? bobSpeed * speedReduction : bobSpeed;
    // With the defaults the phase advances by 10 radians a second walking, 5 crouched and 17
    // sprinting.
    timer += Time().delta * (isSprinting ? bobSpeed + sprintSpeed : walkingPace);
    joint->SetLocalPosition(jointOriginalPos + bobAmount * std::sin(timer));
}

void FirstPersonController::PlayNoise(float time) {
    // A new call during a shake restarts the clock with the new length.
    m_noiseTime = 0;
    m_noiseTimeThreshold = time;
    playerCamera->GetObject().Get<ClipPlayer>()->Play(kNoiseClip);
    m_noisePlaying = true;
}

void FirstPersonController::Noise() {
    if (!m_noisePlaying) return;
    m_noiseTime += Time().delta;
    if (m_noiseTime < m_noiseTimeThreshold) return;
    m_noisePlaying = false;
    m_noiseTime = 0;
    playerCamera->GetObject().Get<ClipPlayer>()->Stop();
}

}  // namespace game
