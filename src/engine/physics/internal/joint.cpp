/*
 * Holds two bodies together with a Bullet constraint that pins a point and limits the angles round
 * it. The constraint is made in PrepareForStep if there is none, from the poses after the last
 * step, and goes with Release. While it lasts, each step turns the middle of its limits towards
 * the rest pose, and switches friction on or off by how long the child has been calm.
 */
#include "engine/physics/internal/joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/internal/ragdoll.h"
#include "engine/physics/internal/simulation.h"

namespace engine::physics {
namespace {

constexpr int kFirstAngularAxis = 3;

// An animated pose may lie far outside the limits, as a sitter's knees do. So the limits start out round that pose,
// this many degrees nearer to the rest pose, and then drift there at so many degrees a second.
constexpr float kSlackAtFirst = 20;
constexpr float kRelaxSpeed = 120;

}  // namespace

Joint::Joint(Simulation& simulation, const CharacterJoint& owner, std::shared_ptr<Body> parent,
             std::shared_ptr<Body> child, Quat rest)
    : simulation_(simulation), owner_(owner), parent_(std::move(parent)), child_(std::move(child)), rest_(rest) {
    for (Body* body : {parent_.get(), child_.get()}) {
        // Before the joint is listed, as it is still being constructed.
        body->Invalidate();
        body->joints.push_back(this);
    }
    simulation_.Add(*this);
}

Joint::~Joint() {
    for (Body* body : {parent_.get(), child_.get()}) {
        // While the joint is still listed, so that its constraint is taken out along with the
        // body.
        body->Invalidate();
        std::erase(body->joints, this);
    }
    simulation_.Remove(*this);
}

bool Joint::IsNeeded() const {
    return parent_->IsEnabled() && child_->IsEnabled() && (parent_->IsDynamic() || child_->IsDynamic());
}

void Joint::Release() {
    if (!constraint_) return;
    simulation_.Leave(*constraint_);
    constraint_.reset();
}

bool Joint::PrepareForStep(float seconds) {
    const bool isNew = !constraint_;
    if (isNew) TakeHold();

    if (neutral_.rotation != rest_) {
        const float turn = kRelaxSpeed * seconds;
        // At 0.02 seconds a step this is 2.4 degrees, so 60 degrees take 25 steps. The last one
        // lands exactly on the rest pose, which ends the drift.
        neutral_.rotation =
            Angle(neutral_.rotation, rest_) > turn ? RotateTowards(neutral_.rotation, rest_, turn) : rest_;
        constraint_->getFrameOffsetA() = FrameIn(*parent_, neutral_);
    }

    const bool down = child_->calmSeconds > ragdoll::kSecondsToGoDown;
    if (std::exchange(stiff_, down) != down)
        for (int axis = 0; axis < 3; ++axis) constraint_->enableMotor(kFirstAngularAxis + axis, down);
    return isNew;
}

btTransform Joint::FrameIn(const Body& body, const Pose& inObject) const {
    // Bullet twists round X, so the frame's X is laid along the joint's axis.
    const Pose twistAlongX{{}, FromToRotation(kRight, owner_.axis)};
    return ToBullet(Combine(Inverse(body.Frame()), Combine(inObject, twistAlongX)));
}

void Joint::TakeHold() {
    neutral_ = Combine(Inverse(parent_->Simulated()), child_->Simulated());
    // A child bent 80 degrees from rest starts with its limits round 60; one within 20 starts at
    // rest.
    neutral_.rotation = RotateTowards(neutral_.rotation, rest_, kSlackAtFirst);
    stiff_ = false;

    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(
        parent_->Bullet(), child_->Bullet(), FrameIn(*parent_, neutral_), FrameIn(*child_, {}), RO_XYZ);
    constraint_->setLinearLowerLimit({0, 0, 0});
    constraint_->setLinearUpperLimit({0, 0, 0});
    // Bullet measures these angles the other way round.
    constraint_->setAngularLowerLimit(
        ToBullet(-glm::radians(Vec3(owner_.highTwistLimit, owner_.swing1Limit, owner_.swing2Limit))));
    // The ends swap along with the sign: a twist from -20 to 70 becomes -70 to 20.
    constraint_->setAngularUpperLimit(
        ToBullet(glm::radians(Vec3(-owner_.lowTwistLimit, owner_.swing1Limit, owner_.swing2Limit))));
    for (int axis = 0; axis < 3; ++axis) {
        // Axes 0 to 2 are the linear ones, so this sets how firmly the pin is corrected.
        constraint_->setParam(BT_CONSTRAINT_STOP_ERP, ragdoll::kJointErp, axis);
        constraint_->setTargetVelocity(kFirstAngularAxis + axis, 0);  // such a motor is friction
        constraint_->setMaxMotorForce(kFirstAngularAxis + axis, ragdoll::kJointFriction);
    }
    simulation_.Enter(*constraint_);
}

}  // namespace engine::physics
