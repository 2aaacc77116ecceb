#pragma once

#include "scenes/scenes.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace scenes {

/// Makes the airliner look and sound as if it were where the scenery says: at the airport, on the runway, or, once
/// both are gone, in the air.
class Flight final : public Component {
public:
    Ref<Object> airport;
    Ref<Object> runway;
    Ref<Object> aloft;          ///< on only in the air
    Ref<Object> grounded;       ///< on only on the ground
    Ref<Object> runwayScenery;  ///< a child of `runway`
    /// Carries the sky, the departure's shots and `shadow`. To lift the nose, it tips forward along with the runway's
    /// scenery.
    Ref<Object> horizon;
    Ref<Object> shadow;
    Ref<Object> undercarriage;

    Ref<Animator> door;
    Ref<AudioSource> doorSound;
    Ref<AudioSource> wind;  ///< always playing in the air, and heard while the door is open
    Ref<ParticleSystem> draught;

private:
    void OnLateUpdate() override;
    void FollowScenery();
    void Climb(float height);
    void FollowDoor();

    bool doorWasOpen_ = false;
};

}  // namespace scenes
