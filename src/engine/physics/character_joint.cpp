/*
 * Holds two bodies together by a physics joint that exists only while the component is enabled and
 * connected. Connect checks the chain, records the rest pose and then makes the joint anew.
 */
#include "engine/physics/character_joint.h"

#include "engine/physics/internal/joint.h"
#include "engine/physics/internal/simulation.h"

namespace engine {

void CharacterJoint::Connect(Ref<Rigidbody> body) {
    Expect(static_cast<bool>(GetObject().Get<Rigidbody>()), "a joint needs a body on its own object");
    // Follows the connections upwards from the new body; meeting this object would close a loop.
    for (Ref<Rigidbody> above = body; above;) {
        Expect(&above->GetObject() != &GetObject(), "joints cannot form a loop");
        const Ref<CharacterJoint> next = above->GetObject().Get<CharacterJoint>();
        above = next ? next->connected_ : nullptr;
    }
    if (std::exchange(connected_, body) == body) return;

    // With the other body turned by 30 degrees and this one by 50 about the same axis, the rest
    // pose is 20.
    if (body) rest_ = glm::conjugate(body->GetObject().Rotation()) * GetObject().Rotation();
    OnDisable();
    if (IsRunning()) OnEnable();
}

void CharacterJoint::OnEnable() {
    const Ref<Rigidbody> own = GetObject().Get<Rigidbody>();
    if (!own || !connected_) return;
    const auto share = [](const Rigidbody& body) { return body.State().shared_from_this(); };
    *state_ =
        std::make_shared<physics::Joint>(physics::Simulation::Current(), *this, share(*connected_), share(*own), rest_);
}

void CharacterJoint::OnDisable() {
    state_->reset();
}

}  // namespace engine
