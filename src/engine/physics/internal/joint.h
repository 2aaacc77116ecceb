#pragma once

#include <memory>

#include "engine/physics/character_joint.h"
#include "engine/physics/internal/body.h"

class btGeneric6DofSpring2Constraint;

namespace engine::physics {

/// The physics side of a character joint. Bullet has a constraint for it only while one of its bodies is dynamic.
class Joint {
public:
    /// `rest` is the child's rotation in the parent's space.
    Joint(Simulation& simulation, const CharacterJoint& owner, std::shared_ptr<Body> parent,
          std::shared_ptr<Body> child, Quat rest);
    ~Joint();
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    Body& Parent() const { return *parent_; }
    Body& Child() const { return *child_; }
    bool IsNeeded() const;

    /// Once both bodies are built. True if it has just taken hold.
    bool PrepareForStep(float seconds);
    void Release();

private:
    void TakeHold();
    btTransform FrameIn(const Body& body, const Pose& inObject) const;

    Simulation& simulation_;
    const CharacterJoint& owner_;
    std::shared_ptr<Body> parent_;
    std::shared_ptr<Body> child_;
    Quat rest_;
    Pose neutral_;  ///< the middle of its limits, in the parent's space; on its way to the rest pose
    bool stiff_ = false;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
};

}  // namespace engine::physics
