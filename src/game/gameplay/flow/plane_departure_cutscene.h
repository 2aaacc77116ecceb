#pragma once

#include "game/gameplay/flow/cutscene.h"

namespace game {

/// The take-off, in four shots. The aircraft stays where it is: the scenery slides back past it and sinks away.
class PlaneDepartureCutscene final : public Cutscene {
public:
    // Seconds of scaled time.
    float duration = 32;
    float runwayStartTime = 17;
    float takeoffStartTime = 24;

    Ref<AudioSource> announcementAudioSource;
    std::shared_ptr<const Sound> ladiesAndGentlemenVoice;
    Ref<AudioSource> takeoffAudioSource;
    std::shared_ptr<const Sound> planeTakeoffSound;

    Ref<Object> patchEnvironment;  ///< the scenery; shown only while this plays
    Ref<Object> planeForwardSource;
    // Metres that the scenery moves.
    float runwayTravelDistance = 65;
    float flightTravelDistance = 105;
    float environmentDropDistance = 24;

    /// False when it has played before, or lacks its camera, a shot or the scenery.
    bool TryPlay(Callback<> onComplete);
    /// Ends it now, without calling back.
    void CancelAndComplete();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ApplyCameraPose(float t) const;
    void MoveScenery() const;
    Callback<> CleanUp();

    Pose patchStart;
    bool takeoffSoundStarted = false;
};

}  // namespace game
