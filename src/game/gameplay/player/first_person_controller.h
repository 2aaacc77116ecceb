#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/input/key.h"
#include "engine/ui/sprite.h"
#include "game/game.h"

namespace engine {
class Camera;
class CanvasGroup;
class Rigidbody;
class UiImage;
}  // namespace engine

namespace game {

/// Walks and turns the player, who may also sprint, zoom, jump and crouch. The body turns left and right, the camera
/// up and down. Its object needs a rigid body, and stands a metre above the soles.
class FirstPersonController final : public Component {
public:
    static constexpr std::string_view kNoiseClip = "CameraNoise";

    // Camera
    Ref<Camera> playerCamera;
    float fov = 60;
    bool invertCamera = false;
    bool cameraCanMove = true;
    float mouseSensitivity = 2;  ///< degrees for each unit of the look axes
    float maxLookAngle = 50;     ///< degrees up or down
    bool lockCursor = true;
    bool crosshair = true;  ///< shown by the first image below this object
    Sprite crosshairImage;
    Color crosshairColor = kWhite;

    // Zoom
    bool enableZoom = true;
    bool holdToZoom = false;
    Key zoomKey = Key::MouseRight;
    float zoomFOV = 30;
    float zoomStepTime = 5;  ///< a rate: the higher, the quicker

    // Walk
    bool playerCanMove = true;
    float walkSpeed = 5;           ///< metres a second
    float maxVelocityChange = 10;  ///< in one physics step, along each axis

    // Sprint
    bool enableSprint = true;
    bool unlimitedSprint = false;
    Key sprintKey = Key::LeftShift;
    float sprintSpeed = 7;
    float sprintDuration = 5;     ///< seconds of stamina
    float sprintCooldown = 0.5f;  ///< seconds without sprinting once that has run out
    float sprintFOV = 80;
    float sprintFOVStepTime = 10;  ///< a rate
    bool useSprintBar = true;      ///< faded by the first canvas group below this object
    bool hideBarWhenFull = true;
    Ref<UiImage> sprintBarBG;
    Ref<UiImage> sprintBar;
    float sprintBarWidthPercent = 0.3f;  ///< this and the next are shares of the screen, 0..1
    float sprintBarHeightPercent = 0.015f;

    // Jump
    bool enableJump = true;
    Key jumpKey = Key::Space;
    float jumpPower = 5;  ///< newton seconds

    // Crouch
    bool enableCrouch = true;
    bool holdToCrouch = true;
    Key crouchKey = Key::LeftControl;
    float crouchHeight = 0.75f;   ///< the body's scale
    float speedReduction = 0.5f;  ///< the share of the walk speed that is left

    // Head bob
    bool enableHeadBob = true;
    Ref<Object> joint;    ///< the camera's parent
    float bobSpeed = 10;  ///< radians a second
    Vec3 bobAmount{0.15f, 0.05f, 0};

    /// Takes the view out of the player's hands and turns it to `target` for so many seconds.
    void CameraLookAt(float lookAtTime, Ref<Object> target);
    void CameralookAtStop();
    /// Shakes the camera for so many seconds, with its clip `kNoiseClip`.
    void PlayNoise(float time);

    /// Only from the ground.
    void Jump();
    /// Crouches, or stands up.
    void Crouch();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    void SetUpCrosshair();
    void SetUpSprintBar();
    void ForcedLook();
    void FreeLook();
    void Zoom();
    void Sprint();
    void EaseFieldOfView(float degrees, float rate);
    void FadeSprintBar(float rate);
    void ReadCrouchKey();
    void SetCrouched(bool crouched);
    void CheckGround();
    void HeadBob();
    void Noise();

    Ref<Rigidbody> rb;
    Ref<UiImage> crosshairObject;
    Ref<CanvasGroup> sprintBarCG;

    float pitch = 0;
    bool isZoomed = false;
    bool isWalking = false;
    bool isGrounded = false;

    bool isSprinting = false;
    float sprintRemaining = 0;
    bool isSprintCooldown = false;
    float sprintCooldownReset = 0;

    bool isCrouched = false;
    Vec3 originalScale{1};

    Vec3 jointOriginalPos;
    float timer = 0;  ///< the head bob's phase

    bool isCameraForceTolook = false;
    Ref<Object> lookAtTarget;
    float cameraLookAtTime = 0;
    float cameraLookAtThreshold = 0;

    bool m_noisePlaying = false;
    float m_noiseTime = 0;
    float m_noiseTimeThreshold = 0;
};

}  // namespace game
