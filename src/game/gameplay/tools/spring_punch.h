#pragma once

#include <string>

#include "game/engine_fwd.h"
#include "game/gameplay/tools/gun.h"

namespace game {

namespace Vellmar {
class ColliderEvents;
}

/// A boxing glove on a spring. It hits every body part that it meets while its clip plays.
class SpringPunch final : public Gun {
public:
    Ref<ColliderEvents> colliderEvents;  ///< on the glove's trigger
    std::string punchAnimationName = "SpringPunch";
    float HitForce = 75;

    void Shoot() override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SetPunching(bool punching);
    void OnPunchCollisionEnter(Collider& collider);

    Ref<ClipPlayer> m_animation;
    Ref<AudioSource> audioSource;
    float animationTime = 0;  ///< seconds that a punch takes
    float time = 0;
    bool readyToShoot = true;
};

}  // namespace game
