#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/physics/internal/shape.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

class Joint;

/// The physics side of a rigid body. A dynamic one leads and its object follows; a kinematic one follows its object,
/// and is in Bullet's world only while a dynamic one is near. A joint may keep it beyond its component, disabled.
class Body : public std::enable_shared_from_this<Body> {
public:
    Body(Simulation& simulation, Rigidbody& owner);

    /// The running body at or above `object`, or null.
    static Body* Nearest(const Object& object);
    Body* Above() const;

    void Enable();
    void Disable();
    void Reparented();
    void KindChanged();
    /// Takes it and its joints out of Bullet's world; they return, made anew, with the next step.
    void Invalidate();

    Rigidbody& Owner() const { return owner_; }
    Object& GetObject() const { return object_; }
    btRigidBody& Bullet() { return bullet_; }
    Solid& GetSolid() { return solid_; }
    bool IsEnabled() const { return enabled_; }
    bool IsDynamic() const { return !owner_.IsKinematic(); }
    bool IsAwake() const { return !inWorld_ || bullet_.isActive(); }
    float Mass() const;
    /// Where Bullet's body, which sits at the centre of mass, is in the object's space.
    const Pose& Frame() const { return frame_; }
    /// Its object's pose after the last step.
    const Pose& Simulated() const { return current_; }

    /// Wakes it, after taking in any teleport, which would otherwise undo the push that follows.
    void Disturb();
    void AddVelocity(Vec3 change);

    // A step, in order.

    /// Dynamic: takes in what has been written to its object and its fields.
    void FollowWrites();
    /// Dynamic: the box that it can reach within so many seconds.
    Bounds Reach(float seconds) const;
    /// Kinematic: something dynamic is near.
    void Summon();
    /// Makes Bullet's body anew if it has to. False for a kinematic one that is not needed.
    bool Build();
    /// True if it gives Bullet something to do.
    bool BeginStep(float seconds);
    /// Kinematic: moves it this share of the way to its object.
    void Advance(float share);
    void EndStep();
    /// Dynamic: puts its object this share of the way from the step before to the last.
    void Show(float share);

    std::vector<Joint*> joints;  ///< its own, and those connected to it
    float calmSeconds = 0;       ///< since it went limp or was last pushed
    int depth = 0;               ///< bodies above it
    Body* carrier = nullptr;     ///< the nearest of those

private:
    struct Settings {
        float mass, bounciness, linearDamping, angularDamping;
        bool useGravity, freezeRotation;

        bool operator==(const Settings&) const = default;
    };

    Settings CurrentSettings() const;
    bool IsInRagdoll() const;
    void Teleport();
    void Stop();
    void Leave();
    void BuildShape();
    void BuildDynamics();
    void Put(const Pose& pose);
    void RememberShown();
    Pose KinematicTarget(float seconds) const;

    Simulation& simulation_;
    Rigidbody& owner_;
    Object& object_;

    bool enabled_ = false;
    bool built_ = false;
    bool placed_ = false;  ///< the poses below are its own, not left over from another life
    bool inWorld_ = false;
    bool moving_ = false;
    bool inRagdoll_ = false;
    int summonedSteps_ = 0;
    Settings settings_{};

    Pose previous_;
    Pose current_;
    Pose shown_;  ///< what physics last left in the object, by which it knows a write from elsewhere
    Pose shownLocal_;
    std::uint32_t shownVersion_ = 0;

    Pose frame_;
    Pose frameInverse_;
    Solid solid_;
    std::unique_ptr<btCollisionShape> ownShape_;  ///< unless it has exactly one part, whose shape it borrows
    btRigidBody bullet_{0, nullptr, nullptr};
};

}  // namespace engine::physics
