#pragma once

#include "game/engine_fwd.h"
#include "game/gameplay/tools/gun.h"

namespace game {

namespace Vellmar {
class PlayerDetection;
}

/// A blast that shakes the camera and dazes the passenger in front of it.
class Trumpet final : public Gun {
public:
    Ref<ParticleSystem> target;
    bool isToogle = false;         ///< each press turns it on or off instead, and nobody is dazed
    float shootTime = 1;           ///< seconds that a blast lasts
    Ref<AudioSource> audioSource;  ///< optional
    Ref<PlayerDetection> playerDetection;

    void Shoot() override { isToogle ? Toggle() : Blast(); }

private:
    void OnStart() override;
    void OnUpdate() override;

    void Toggle();
    void Blast();

    bool state = false;     ///< toggled on
    bool isPlaing = false;  ///< in a blast
    float waitTime = 0;
};

}  // namespace game
