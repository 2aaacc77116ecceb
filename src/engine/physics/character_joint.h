#pragma once

#include <memory>

#include "engine/physics/rigidbody.h"

namespace engine {

namespace physics {
class Joint;
}

/// A ball joint at its object's origin, which holds that object's body to another. Bodies joined by these are a
/// ragdoll: they share heavy blows, pass through each other where they touched as they went limp, and settle to sleep.
class CharacterJoint final : public Component {
public:
    CharacterJoint() : Component(WakeOrder::Engine) {}

    Vec3 axis = kUp;  ///< along the bone, in its own space
    /// Degrees from the rest pose, each under 90. A pose beyond them is eased back, not snapped.
    float lowTwistLimit = -25;
    float highTwistLimit = 25;
    float swing1Limit = 35;
    float swing2Limit = 35;

    /// How the two are turned now becomes the rest pose, unless they are connected already. A fault when this object
    /// has no body of its own, or the joints would form a loop.
    void Connect(Ref<Rigidbody> body);
    Ref<Rigidbody> ConnectedBody() const { return connected_; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> connected_;
    Quat rest_;  ///< in the connected body's space
    Transient<std::shared_ptr<physics::Joint>> state_;
};

}  // namespace engine
