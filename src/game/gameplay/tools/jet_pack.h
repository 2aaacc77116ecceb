#pragma once

#include "game/engine_fwd.h"
#include "game/game.h"

namespace game {

/// Flies a passenger up and away: it climbs, dithers through a few turns, climbs on, and is gone.
class JetPack final : public Component {
public:
    Ref<Object> parent;                ///< where the passenger's hips hang
    float accelerationMultiplyer = 1;  ///< metres a second, each second
    float minAccelrationTime = 1;      ///< seconds of climb before a turn
    float maxAccelrationTime = 2;
    int minimumBreakes = 2;   ///< turns
    float destroyAfter = 10;  ///< seconds
    std::shared_ptr<const Sound> jetPackStart;
    std::shared_ptr<const Sound> jetPackLoop;

    /// Takes the passenger whose root this is.
    void Initilize(Ref<Object> characterTransform) { m_charTransform = characterTransform; }

private:
    void OnEnable() override { count = 0; }
    void OnStart() override;
    void OnUpdate() override;

    void ChangeSoundToLoop();
    void EndFlight();
    void Turn();
    void Climb();
    void Thrust(Vec3 direction);

    Ref<Rigidbody> rb;
    Ref<AudioSource> audioSource;
    Ref<Object> m_charTransform;
    float acceleration = 0;  ///< its speed, really
    float waitTime = 0;
    float waitTimeThreshold = 0;
    float rotationTime = 0;
    float destroyTime = 0;
    bool isRotationGenerated = false;
    Vec3 oldEuler;
    Vec3 newEuler;
    int count = 0;  ///< turns made
};

}  // namespace game
