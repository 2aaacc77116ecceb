/*
 * Keeps the airliner's look and sound in step with the scenery, once a frame in the late update.
 * The airport's and runway's active flags choose between `grounded` and `aloft`, and the runway's
 * height drives the climb. The door's animator state drives sound, wind and draught.
 */
#include "scenes/aircraft/flight.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_scene.h"

namespace scenes {
namespace {

/// Once the airliner has turned on to the runway, the sun is ahead and lights the passengers' faces.
constexpr Vec3 kSunAhead{0.3f, 0.72f, 0.62f};
constexpr float kWindFadeSeconds = 0.6f;
constexpr Vec3 kMainWheels{0, -1.8f, 4.6f};
constexpr float kClimbDegrees = 12;
constexpr float kUndercarriageTravel = 1.15f;  // metres

}  // namespace

void Flight::OnLateUpdate() {
    FollowScenery();
    FollowDoor();
}

void Flight::FollowScenery() {
    const bool onGround = airport->IsActive() || runway->IsActive();
    grounded->SetActive(onGround);
    aloft->SetActive(!onGround);
    if (!airport->IsActive()) Service<RenderScene>().lighting.toSun = kSunAhead;
    // The runway sinks instead of the airliner rising: at Y = -4, the height is 4.
    if (runway->IsActive()) Climb(-runway->Position().y);
}

void Flight::Climb(float height) {
    // One metre up gives half the tilt, 6 degrees; from four metres on it is the full 12.
    const Quat tip = AngleAxis(kClimbDegrees * SmoothStep(0, 2, std::sqrt(std::max(height, 0.0f))), kRight);
    // This offset makes the main wheels the pivot, so they stay put while the horizon tips.
    horizon->SetWorldPose({kMainWheels - tip * kMainWheels, tip});
    runwayScenery->SetWorldPose({horizon->ToWorld(runway->Position()), tip});
    shadow->SetLocalPosition(-kUp * height);
    undercarriage->SetLocalPosition(kUp * kUndercarriageTravel * SmoothStep(3, 14, height));
}

void Flight::FollowDoor() {
    const bool open = door->IsInState("BackDoorOpen");
    if (open != doorWasOpen_) doorSound->Play();
    doorWasOpen_ = open;

    wind->volume = MoveTowards(wind->volume, open ? 1.0f : 0.0f, Time().delta / kWindFadeSeconds);
    if (open) {
        draught->Play();
    } else {
        draught->Stop();
    }
}

}  // namespace scenes
