/*
 * Passes velocities, forces and changes of state on to one physics::Body, which State() makes on
 * first use and then keeps. The component itself holds only settings, and velocities are read from
 * Bullet at each call. The velocity setters call Disturb() before they write to Bullet.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/ragdoll.h"
#include "engine/physics/internal/simulation.h"
#include "engine/scene/world.h"

namespace engine {

using physics::FromBullet;
using physics::ToBullet;

physics::Body& Rigidbody::State() const {
    if (!*state_)
        *state_ = std::make_shared<physics::Body>(physics::Simulation::Current(), const_cast<Rigidbody&>(*this));
    return **state_;
}

void Rigidbody::OnEnable() {
    State().Enable();
}

void Rigidbody::OnDisable() {
    State().Disable();
}

void Rigidbody::OnParentChanged() {
    State().Reparented();
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Nothing happens when the kind stays the same, and a body that has not been made yet is not
    // made just for this.
    if (std::exchange(kinematic_, kinematic) != kinematic && *state_) State().KindChanged();
}

Vec3 Rigidbody::Velocity() const {
    return kinematic_ ? Vec3() : FromBullet(State().Bullet().getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    Expect(IsFinite(velocity), "a body got a non-finite velocity");
    // Writing the velocity it already has returns before Disturb(), so writing zero to a resting
    // body every frame does not rouse it.
    if (kinematic_ || velocity == Velocity()) return;
    State().Disturb();
    State().Bullet().setLinearVelocity(ToBullet(velocity));
}

Vec3 Rigidbody::AngularVelocity() const {
    return kinematic_ ? Vec3() : FromBullet(State().Bullet().getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    Expect(IsFinite(velocity), "a body got a non-finite angular velocity");
    if (kinematic_ || freezeRotation || velocity == AngularVelocity()) return;
    State().Disturb();
    State().Bullet().setAngularVelocity(ToBullet(velocity));
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    Expect(IsFinite(force), "a body got a non-finite force");
    if (kinematic_) return;
    physics::Body& body = State();
    if (mode == ForceMode::VelocityChange) return body.AddVelocity(force);

    // With a fixed step of 0.02 s, 100 N becomes 2 N s, which gives a free 4 kg body 0.5 m/s. A
    // jointed one takes the impulse through Strike.
    const Vec3 impulse = mode == ForceMode::Force ? force * Time().fixedStep : force;
    if (body.joints.empty()) return body.AddVelocity(impulse / body.Mass());
    physics::ragdoll::Strike(body, impulse);
}

bool Rigidbody::IsSleeping() const {
    return !kinematic_ && !State().IsAwake();
}

}  // namespace engine
