#pragma once

#include "game/engine_fwd.h"
#include "game/gameplay/tools/gun.h"

namespace game {

/// A jet of water or a beam that each press turns on or off. It washes the face under the crosshair.
class RangedGun final : public Gun {
public:
    Ref<ParticleSystem> water;  ///< optional; is turned towards what the crosshair is on
    Ref<Object> Laser;          ///< optional; shown while the stream runs
    bool useRaycast = false;    ///< without it the stream neither aims nor hits
    Ref<Camera> playerCamera;

    void Shoot() override { SetStream(!isUsing); }

private:
    void OnStart() override;
    void OnDisable() override { SetStream(false); }
    void OnUpdate() override;

    void SetStream(bool running);

    Ref<AudioSource> audioSource;  ///< optional
    bool isUsing = false;
};

}  // namespace game
