#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
class Body;
}

enum class ForceMode {
    Force,           ///< newtons, for the length of one physics step
    Impulse,         ///< newton seconds
    VelocityChange,  ///< metres a second, whatever the mass
};

/// Lets physics move its object, in world space whatever is above it. Writing the object's transform teleports it.
/// A kinematic body follows its object instead and pushes others aside; it costs next to nothing until a free body
/// comes near. The fields may change at any time.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(float mass = 1) : Component(WakeOrder::Engine), mass(mass) {}

    float mass;  ///< kilograms
    bool useGravity = true;
    bool freezeRotation = false;   ///< physics never turns it; its transform still can
    bool detectCollisions = true;  ///< when false, nothing meets its colliders, not even rays
    bool interpolate = true;       ///< shown between its last two steps, so that it moves smoothly at any frame rate
    float bounciness = 0;          ///< 0..1
    float linearDamping = 0;       ///< the share of its speed lost each second, 0..1; a ragdoll has its own
    float angularDamping = 0.5f;

    bool IsKinematic() const { return kinematic_; }
    /// A change takes effect at once, and stops the body.
    void SetKinematic(bool kinematic);

    /// Metres a second. A kinematic body has none, and ignores new velocities and forces.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second about each of the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    /// Pushes at the centre of mass. A bone of a ragdoll takes at most 10 m/s; what is left of a heavy blow throws
    /// the whole ragdoll.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// It has come to rest and costs nothing until it is disturbed.
    bool IsSleeping() const;

private:
    friend class CharacterJoint;
    friend class physics::Body;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    physics::Body& State() const;

    bool kinematic_ = false;
    mutable Transient<std::shared_ptr<physics::Body>> state_;
};

}  // namespace engine
