/*
 * Plays the take-off once, driving the camera and scenery from one running clock. `TryPlay` stores
 * the scenery's pose, begins the cut-scene and sets the first frame, then `OnUpdate` advances
 * `elapsed` and derives the camera pose and the scenery offset from it afresh. Both endings go
 * through `CleanUp`, which restores and hides the scenery; only the natural one calls back.
 */
#include "game/gameplay/flow/plane_departure_cutscene.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace game {
namespace {

constexpr SkipOverlay::Style kSkipStyle{.canvasName = "CutScene 3 Skip Canvas",
                                        .buttonName = "Third Cutscene Skip Button",
                                        .sortingOrder = 6000,
                                        .buttonSize = {210, 72},
                                        .opacity = 0.94f,
                                        .standsApart = true};

constexpr float kShotTimes[] = {0, 0.22f, 0.45f, 0.58f};  ///< shares of the duration at which each shot is reached
// `TryPlay` refuses to start with fewer shots than this, so a time added above needs a shot to go
// with it.
constexpr int kShots = std::size(kShotTimes);
constexpr float kTiltStart = 0.72f;
constexpr float kTiltDegrees = -6;
constexpr float kShortestDuration = 0.01f;

void Play(Ref<AudioSource> source, const std::shared_ptr<const Sound>& clip, bool loop) {
    if (!source || !clip) return;
    source->Stop();
    source->loop = loop;
    source->Play(clip);
}

}  // namespace

void PlaneDepartureCutscene::OnCreate() {
    BuildSkipOverlay(kSkipStyle);
    End();
    if (patchEnvironment) patchEnvironment->SetActive(false);
}

bool PlaneDepartureCutscene::TryPlay(Callback<> onComplete) {
    if (HasPlayed() || !cinematicCamera || std::ssize(cameraShots) < kShots || !patchEnvironment) return false;
    // Stored before anything moves, because `MoveScenery` offsets from this pose and `CleanUp`
    // returns to it.
    patchStart = patchEnvironment->WorldPose();
    patchEnvironment->SetActive(true);
    Begin(std::move(onComplete));
    ApplyCameraPose(0);
    MoveScenery();
    Play(announcementAudioSource, ladiesAndGentlemenVoice, /*loop=*/false);
    return true;
}

void PlaneDepartureCutscene::CancelAndComplete() {
    if (IsPlaying()) CleanUp();
}

void PlaneDepartureCutscene::OnUpdate() {
    if (!IsPlaying()) return;
    elapsed += Time().delta;
    ApplyCameraPose(Clamp01(elapsed / std::max(duration, kShortestDuration)));
    MoveScenery();
    if (elapsed >= runwayStartTime && !std::exchange(takeoffSoundStarted, true))
        Play(takeoffAudioSource, planeTakeoffSound, /*loop=*/true);
    // The first call cleans up and returns the callback, the second runs it, so the callback finds
    // the scenery already hidden.
    if (elapsed >= duration) CleanUp()();
}

void PlaneDepartureCutscene::ApplyCameraPose(float t) const {
    int from = 0;
    while (from < kShots - 2 && t >= kShotTimes[from + 1]) ++from;
    // At t = 0.5 the loop stops at shot 2, which blends towards shot 3 over 0.45 to 0.58; after
    // that the last shot holds.
    BlendShots(from, SmoothStep(kShotTimes[from], kShotTimes[from + 1], t));
    if (t <= kTiltStart || !cameraShots[kShots - 1]) return;
    // Eased in over the last 28 percent: t = 0.86 is halfway, which gives -3 degrees.
    const Quat tilt = Euler(kTiltDegrees * SmoothStep(kTiltStart, 1, t), 0, 0);
    cinematicCamera->GetObject().SetRotation(cameraShots[kShots - 1]->Rotation() * tilt);
}

void PlaneDepartureCutscene::MoveScenery() const {
    const float roll = SmoothStep(runwayStartTime, takeoffStartTime, elapsed);
    const float lift = SmoothStep(takeoffStartTime, duration, elapsed);
    // With the default values, 28 seconds gives a full roll and half the lift: 65 + 52.5 metres
    // back and 12 down.
    const Vec3 travel = LevelForward(planeForwardSource) * (runwayTravelDistance * roll + flightTravelDistance * lift) +
                        kUp * (environmentDropDistance * lift);
    patchEnvironment->SetWorldPose({patchStart.position - travel, patchStart.rotation});
}

Callback<> PlaneDepartureCutscene::CleanUp() {
    if (announcementAudioSource) announcementAudioSource->Stop();
    if (takeoffAudioSource) takeoffAudioSource->Stop();
    if (patchEnvironment) {
        patchEnvironment->SetWorldPose(patchStart);
        patchEnvironment->SetActive(false);
    }
    return End();
}

}  // namespace game
