/*
 * Keeps a Bullet body and its object in agreement. Build prepares shape, mass and place;
 * BeginStep, Advance and EndStep carry the poses through a step, and Show writes a blend of the
 * last two poses to the object. What was last shown is remembered, so that FollowWrites can tell
 * writes by others from its own. Changes only invalidate the body, and the next Build makes it
 * anew.
 */
#include "engine/physics/internal/body.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/physics/internal/joint.h"
#include "engine/physics/internal/ragdoll.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/physics.h"

namespace engine::physics {
namespace {

// Bullet takes a mass of zero to mean an immovable body, so a dynamic one must stay above it.
constexpr float kLightest = 0.001f;
constexpr float kRadiusWithoutParts = 0.1f;  ///< gives a body that touches nothing some inertia
constexpr float kSleepSpeed = 0.2f;
constexpr float kSleepSpin = 0.8f;
constexpr float kReachMargin = 0.2f;     ///< metres that a kinematic body may come closer within a step
constexpr int kStepsSummoned = 25;       ///< so that one at the edge of reach does not come and go
constexpr float kKinematicLeap = 0.75f;  ///< metres in one step, beyond which it is teleported and hits nothing
constexpr float kSweptShare = 0.8f;      ///< of a fast body's least radius, for the sphere that is swept ahead of it

// The volume of the surrounding box, even for round parts; it only serves to weigh parts against
// each other.
float Volume(const Shape& part) {
    const Vec3 size = part.GetForm().Size();
    return size.x * size.y * size.z;
}

}  // namespace

Body::Body(Simulation& simulation, Rigidbody& owner)
    : simulation_(simulation), owner_(owner), object_(owner.GetObject()) {
    constexpr std::size_t kUsualParts = 4;
    solid_.parts.reserve(kUsualParts);  // now, and not in the step that first needs the body
    solid_.id = simulation.NewId();
    bullet_.setUserPointer(&solid_);
    // Without this flag Bullet would replace the body's own gravity with the world's whenever it
    // is added.
    bullet_.setFlags(bullet_.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    bullet_.setSleepingThresholds(kSleepSpeed, kSleepSpin);
}

// Climbs from the object itself and passes over disabled bodies, so their parts fall to the next
// enabled body above. Null when there is none.
Body* Body::Nearest(const Object& object) {
    if (const Ref<Rigidbody> own = object.Get<Rigidbody>(); own && own->State().enabled_) return &own->State();
    return object.Parent() ? Nearest(*object.Parent()) : nullptr;
}

Body* Body::Above() const {
    return object_.Parent() ? Nearest(*object_.Parent()) : nullptr;
}

void Body::Enable() {
    enabled_ = true;
    simulation_.Add(*this);
}

void Body::Disable() {
    KindChanged();
    enabled_ = false;
    carrier = nullptr;
    simulation_.Remove(*this);
}

void Body::Reparented() {
    simulation_.ResortBodies();
}

// Forgets speed and place as well as shape, so the next Build starts at rest from wherever the
// object then is.
void Body::KindChanged() {
    Invalidate();
    Stop();
    placed_ = false;
    calmSeconds = 0;
}

// Place and speed are kept, so a dynamic body goes on moving once it is rebuilt.
void Body::Invalidate() {
    built_ = false;
    Leave();
}

void Body::Leave() {
    // Joints let go first, because Bullet's constraints refer to the bodies they join.
    for (Joint* joint : joints) joint->Release();
    if (std::exchange(inWorld_, false)) simulation_.Leave(bullet_);
}

float Body::Mass() const {
    return std::max(owner_.mass, kLightest);
}

Body::Settings Body::CurrentSettings() const {
    return {Mass(),
            owner_.bounciness,
            owner_.linearDamping,
            owner_.angularDamping,
            owner_.useGravity,
            owner_.freezeRotation};
}

bool Body::IsInRagdoll() const {
    return std::any_of(joints.begin(), joints.end(), [](const Joint* joint) { return joint->IsNeeded(); });
}

void Body::Stop() {
    bullet_.setLinearVelocity({0, 0, 0});
    bullet_.setAngularVelocity({0, 0, 0});
}

void Body::Disturb() {
    // Pending writes are taken in before any push, since Teleport may stop a limb and would wipe
    // out the new speed.
    FollowWrites();
    bullet_.activate();
    calmSeconds = 0;
}

void Body::AddVelocity(Vec3 change) {
    if (!IsDynamic() || change == Vec3()) return;
    Disturb();
    bullet_.setLinearVelocity(bullet_.getLinearVelocity() + ToBullet(change));
}

void Body::FollowWrites() {
    // A kinematic body needs none of this: it reads its target from the object in each step.
    if (!placed_ || !IsDynamic()) return;
    if (built_ && CurrentSettings() != settings_) Invalidate();
    // The version is a cheap first test; a write that left the pose as it was does not count.
    if (object_.PlacementVersion() != shownVersion_ && Differ(object_.WorldPose(), shown_)) Teleport();
}

void Body::Teleport() {
    const Pose written = object_.WorldPose();
    // A changed local pose means that the object itself was written; otherwise an ancestor carried
    // it along.
    const bool itself = Differ(Pose{object_.LocalPosition(), object_.LocalRotation()}, shownLocal_);

    // What was not written stays ahead of what is shown: a body that is turned every frame still moves smoothly.
    if (!itself) {
        // With poses at 1.0 and 1.2 and the object shown at 1.1, an ancestor's move by 5 gives 6.0
        // and 6.2, so the blend goes on undisturbed.
        previous_.position += written.position - shown_.position;
        current_.position += written.position - shown_.position;
    } else if (Differ(written.position, shown_.position)) {
        // Both poses become the written one, or the object would be seen sliding over from its old
        // place.
        previous_.position = current_.position = written.position;
    }
    if (Differ(written.rotation, shown_.rotation)) previous_.rotation = current_.rotation = written.rotation;

    // A limb that is held in a pose must not gather the speed of a fall meanwhile.
    if (itself && inRagdoll_) Stop();
    Put(current_);
    bullet_.activate();
    RememberShown();
}

// Bullet's transform is that of the shape's frame, not of the object. Setting the interpolation
// transform too keeps Bullet from reading a jump as speed, and the inertia in world space depends
// on the rotation.
void Body::Put(const Pose& pose) {
    const btTransform transform = ToBullet(Combine(pose, frame_));
    bullet_.setWorldTransform(transform);
    bullet_.setInterpolationWorldTransform(transform);
    bullet_.updateInertiaTensor();
}

void Body::RememberShown() {
    shown_ = object_.WorldPose();
    shownLocal_ = {object_.LocalPosition(), object_.LocalRotation()};
    shownVersion_ = object_.PlacementVersion();
}

Bounds Body::Reach(float seconds) const {
    Bounds reach;
    for (const Shape* part : solid_.parts) reach.Enclose(part->WorldBounds());
    // The parts are where the object is shown, which is up to a step behind.
    return reach.Grown(kReachMargin + 2 * seconds * bullet_.getLinearVelocity().length());
}

void Body::Summon() {
    summonedSteps_ = kStepsSummoned;
}

bool Body::Build() {
    // A kinematic body takes part only while summoned: one summons lasts for 25 calls, and the
    // next takes it out of the world. Its place is forgotten, so that it returns where the object
    // is by then.
    if (!IsDynamic() && summonedSteps_ == 0) {
        if (inWorld_) Leave();
        placed_ = false;
        return false;
    }
    summonedSteps_ = std::max(summonedSteps_ - 1, 0);
    if (built_ && placed_) return true;

    if (!std::exchange(placed_, true)) {
        previous_ = current_ = object_.WorldPose();
        RememberShown();
    }
    if (!std::exchange(built_, true)) {
        BuildShape();
        BuildDynamics();
    }
    // The frame may have changed with the shape even if the pose has not.
    Put(current_);
    return true;
}

void Body::BuildShape() {
    auto& parts = solid_.parts;
    parts.clear();
    const Pose fromWorld = Inverse(object_.WorldPose());
    Vec3 moment;
    float volume = 0;
    for (Shape* shape : simulation_.Shapes().All()) {
        if (shape->GetBody() != this || !shape->IsSolid()) continue;
        parts.push_back(shape);
        // The part's pose in the object's space, without the object's scale.
        shape->inBody = Combine(fromWorld, shape->WorldPose());
        moment += shape->inBody.position * Volume(*shape);
        volume += Volume(*shape);
    }

    if (parts.empty()) {
        frame_ = {};
        ownShape_ = std::make_unique<btSphereShape>(kRadiusWithoutParts);
    } else if (parts.size() == 1) {
        // A single part is used as it is, with the frame laid on it, which spares a compound.
        frame_ = parts[0]->inBody;
        ownShape_.reset();
    } else {
        // Bullet takes the frame's origin for the centre of mass. Parts of volume 1 at x = 0 and
        // volume 3 at x = 4 put it at 12 / 4 = 3, and the parts then lie at -3 and 1 within the
        // compound.
        frame_ = {moment / volume};
        auto compound = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
        for (const Shape* part : parts)
            compound->addChildShape(ToBullet(Combine(Inverse(frame_), part->inBody)), &part->GetForm().Bullet());
        ownShape_ = std::move(compound);
    }
    frameInverse_ = Inverse(frame_);
    // Bullet only borrows the shape, so ownShape_ or the single part's form has to outlive its use
    // here.
    bullet_.setCollisionShape(ownShape_ ? ownShape_.get() : &parts[0]->GetForm().Bullet());
    if (!parts.empty()) bullet_.setFriction(parts[0]->Owner().friction);
}

void Body::BuildDynamics() {
    // Remembered so that FollowWrites can notice a changed field.
    settings_ = CurrentSettings();
    solid_.dynamic = IsDynamic();
    inRagdoll_ = IsInRagdoll();
    if (!inRagdoll_) solid_.passesThrough.clear();

    btVector3 inertia(0, 0, 0);
    // Zero inertia means to Bullet that nothing can turn the body.
    if (IsDynamic() && !settings_.freezeRotation) bullet_.getCollisionShape()->calculateLocalInertia(Mass(), inertia);
    bullet_.setMassProps(IsDynamic() ? Mass() : 0, inertia * (inRagdoll_ ? ragdoll::kInertiaScale : 1));
    bullet_.setCollisionFlags(IsDynamic() ? btCollisionObject::CF_DYNAMIC_OBJECT
                                          : btCollisionObject::CF_KINEMATIC_OBJECT);
    bullet_.setGravity(ToBullet(settings_.useGravity ? kGravity : Vec3()));
    // Bullet multiplies the restitutions of two touching bodies, so 1 leaves the bounce to the
    // other one.
    bullet_.setRestitution(IsDynamic() ? settings_.bounciness : 1);
    bullet_.setDamping(inRagdoll_ ? ragdoll::kLinearDamping : settings_.linearDamping,
                       inRagdoll_ ? ragdoll::kAngularDamping : settings_.angularDamping);
    bullet_.setUserIndex(inRagdoll_ ? ragdoll::kMark : 0);
    // Without inertia no contact could slow a spin from before the freeze.
    if (settings_.freezeRotation) bullet_.setAngularVelocity({0, 0, 0});

    // A ragdoll's speed is limited instead.
    const bool swept = IsDynamic() && !inRagdoll_ && solid_.parts.size() == 1;
    const Vec3 size = swept ? solid_.parts[0]->GetForm().Size() : Vec3();
    const float leastRadius = std::min({size.x, size.y, size.z}) / 2;
    // A threshold of zero turns sweeping off. A box of 0.2 by 0.4 by 1 has a least radius of 0.1:
    // it is swept once it moves further than that in a step, with a sphere of 0.08.
    bullet_.setCcdMotionThreshold(leastRadius);
    bullet_.setCcdSweptSphereRadius(leastRadius * kSweptShare);
}

Pose Body::KinematicTarget(float seconds) const {
    Pose target = object_.WorldPose();
    if (carrier && carrier->IsDynamic() && carrier->placed_) {
        // The carrier's object is shown behind its body, so the target is moved to where the
        // carrier will be. Shown at 1.0, now at 1.1 and moving at 5 for 0.02 seconds, it will be
        // at 1.2, which adds 0.2.
        const Vec3 carrierAfterStep =
            carrier->current_.position + FromBullet(carrier->bullet_.getLinearVelocity()) * seconds;
        target.position += carrierAfterStep - carrier->shown_.position;
    }
    return target;
}

bool Body::BeginStep(float seconds) {
    if (!std::exchange(inWorld_, true)) {
        // A body that fell asleep before it left must come back awake, with its sleep timer at
        // zero.
        bullet_.forceActivationState(ACTIVE_TAG);
        bullet_.setDeactivationTime(0);
        simulation_.Enter(bullet_);
    }
    previous_ = current_;
    calmSeconds += seconds;
    if (IsDynamic()) return bullet_.isActive();

    const Pose target = KinematicTarget(seconds);
    moving_ = Differ(target, current_);
    if (moving_) current_ = target;
    // Making both poses equal leaves Advance nothing to blend, so no speed arises from the leap.
    if (glm::distance(previous_.position, current_.position) > kKinematicLeap) Put(previous_ = current_);
    // One that is awake keeps awake whatever it touches.
    bullet_.forceActivationState(moving_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // A speed left over from the last move would go on pushing whatever touches the body.
    if (!moving_) Stop();
    return moving_;
}

// Bullet derives a kinematic body's speed from the change of its transform, so it is led to its
// target by shares: a quarter of the way from 1 to 3 is 1.5.
void Body::Advance(float share) {
    if (moving_) bullet_.setWorldTransform(ToBullet(Combine(Blend(previous_, current_, share), frame_)));
}

void Body::EndStep() {
    if (!bullet_.isActive()) return;
    // Undoes the frame that Put applied, which gives the object's pose again.
    const Pose pose = Combine(FromBullet(bullet_.getWorldTransform()), frameInverse_);
    if (!IsFinite(pose.position) || !IsFinite(pose.rotation)) {
        ReportFault(&owner_, "the physics step", "its body got a non-finite pose");
        // The next Build starts over from the object's pose, which the bad one never reached.
        return KindChanged();
    }
    current_ = {pose.position, settings_.freezeRotation ? current_.rotation : pose.rotation};
}

void Body::Show(float share) {
    if (!placed_ || !IsDynamic()) return;
    // Blending the last two steps shows the body slightly late but moving evenly between steps.
    Pose pose = owner_.interpolate && share < 1 ? Blend(previous_, current_, share) : current_;
    // A frozen body's rotation belongs to whoever turns the object, so it is written back
    // unchanged.
    if (settings_.freezeRotation) pose.rotation = object_.Rotation();
    // A sleeping body that is already shown in place is not written again, which leaves the
    // object's placement version alone.
    const bool resting = !bullet_.isActive() && object_.PlacementVersion() == shownVersion_ && !Differ(pose, shown_);
    if (resting) return;
    object_.SetWorldPose(pose);
    // Must follow the write at once, or FollowWrites would take it for somebody else's and
    // teleport the body.
    RememberShown();
}

}  // namespace engine::physics
