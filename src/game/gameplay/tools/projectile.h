#pragma once

#include <vector>

#include "engine/physics/contact_listener.h"
#include "game/engine_fwd.h"
#include "game/game.h"

namespace game {

/// A slingshot's shot. It hits the first body part that it meets, and goes to pieces.
class Projectile final : public Component, public CollisionListener {
public:
    Ref<Object> mainObject;                      ///< optional: the whole shot
    Ref<ParticleSystem> hitParticels;            ///< optional
    std::vector<Ref<Rigidbody>> partsRigidBody;  ///< inactive until the hit
    float destroyTime = 5;                       ///< seconds after the launch, hit or miss

private:
    void OnStart() override { GetObject().Destroy(destroyTime); }
    void OnCollisionEnter(const Collision& collision) override;

    void Shatter();

    bool isCharacterCollide = false;
};

}  // namespace game
