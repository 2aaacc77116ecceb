/*
 * Runs the physics step over the registered shapes, bodies and joints, with Bullet as the solver.
 * A step brings shapes and bodies up to date, fills Bullet's world, integrates in short sub-steps,
 * writes the results back to the objects and then records and announces contacts. Collisions come
 * from Bullet's manifolds, whereas triggers are searched for in the shape table. Listeners are
 * called last, after both logs are closed. The filter and dispatcher given to Bullet decide
 * through Solid which pairs meet and which of them push.
 */
#include "engine/physics/internal/simulation.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/joint.h"
#include "engine/physics/internal/ragdoll.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace engine::physics {
namespace {

constexpr float kLongestSubStep = 1.001f / 150;  // and a hair, lest rounding make four of 0.02 s
constexpr float kMaxFreeSpeed = 100;
constexpr float kTouching = 0.005f;  ///< metres

btVector3 Limited(const btVector3& v, float limit) {
    // A zero vector never exceeds the limit, so it is never normalized.
    return v.length2() > limit * limit ? v.normalized() * limit : v;
}

struct PairFilter final : btOverlapFilterCallback {
    // With this callback set, Bullet no longer compares its own filter groups and masks; the
    // layers and lists behind Solid decide alone.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return SolidOf(*a).CollidesWith(SolidOf(*b));
    }

    static const Solid& SolidOf(const btBroadphaseProxy& proxy) {
        return Solid::Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
    }
};

/// Leaves out of the solver the contacts of a body that is moved by hand with one that its layer may not shove.
class Dispatcher final : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration& configuration, const Simulation& simulation)
        : btCollisionDispatcher(&configuration), simulation_(simulation) {}

    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!btCollisionDispatcher::needsResponse(a, b)) return false;
        const Solid& one = Solid::Of(*a);
        const Solid& other = Solid::Of(*b);
        // Equal flags mean two dynamic bodies here, since the base class has already turned down
        // pairs in which neither can move. A refused pair keeps its manifold, so RecordCollisions
        // can still report the touch.
        if (one.dynamic == other.dynamic) return true;
        return one.dynamic ? simulation_.Shoves(other, one) : simulation_.Shoves(one, other);
    }

private:
    const Simulation& simulation_;
};

/// Limits speeds after the solver and before the bodies move, so that no sub-step carries a limb through a wall.
class ClampedWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    void integrateTransforms(btScalar seconds) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody& body = *m_nonStaticRigidBodies[i];
            const bool limb = body.getUserIndex() == ragdoll::kMark;
            body.setLinearVelocity(Limited(body.getLinearVelocity(), limb ? ragdoll::kMaxSpeed : kMaxFreeSpeed));
            // The spin limit holds for every body, in a ragdoll or not; only the linear limit
            // differs.
            body.setAngularVelocity(Limited(body.getAngularVelocity(), ragdoll::kMaxSpin));
        }
        btDiscreteDynamicsWorld::integrateTransforms(seconds);
    }
};

}  // namespace

class Simulation::Solver {
public:
    explicit Solver(const Simulation& simulation) : dispatcher(configuration, simulation) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Bullet then updates the boxes of active objects only, which spares resting scenery but
        // obliges Move to update a box itself.
        world.setForceUpdateAllAabbs(false);
        // Anything deeper is pushed out without gaining speed, or whatever lands would hop.
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = -kTouching;
    }

    // The members are declared in order of dependence: the world is destroyed first, while the
    // solver, broadphase, dispatcher and filter it points to still exist.
    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    ClampedWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

Simulation::Simulation() : solver_(std::make_unique<Solver>(*this)) {
    matrix_.fill(LayerMask::All());
    shoves_.fill(LayerMask::All());
}

Simulation::~Simulation() = default;

Simulation& Simulation::Current() {
    return *Service<Physics>().simulation_;
}

void Simulation::SetLayersMeet(Layer a, Layer b, bool meet) {
    // Both rows change, so the matrix stays symmetric and either shape of a pair gives the same
    // answer.
    for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& mask = At(matrix_, row);
        mask = meet ? mask.With({column}) : mask.Without({column});
    }
    // Each shape holds a copy of its layer's row, which it compares with the matrix only when
    // stale.
    for (Shape* shape : shapes_.All()) shape->MarkStale();
}

// This works one way only: the mover's row changes, not that of the moved. The table is read
// afresh for each contact pair, so no shape needs marking.
void Simulation::SetLayerShoves(Layer mover, Layer moved, bool shoves) {
    LayerMask& mask = At(shoves_, mover);
    mask = shoves ? mask.With({moved}) : mask.Without({moved});
}

bool Simulation::Shoves(const Solid& mover, const Solid& moved) const {
    for (const Shape* mine : mover.parts)
        for (const Shape* theirs : moved.parts)
            if (At(shoves_, mine->GetLayer()).Has(theirs->GetLayer())) return true;
    return false;
}

void Simulation::Remove(Shape& shape) {
    shapes_.Remove(shape);
    triggers_.Drop(shape);
    collisions_.Drop(shape);
}

void Simulation::Add(Body& body) {
    bodies_.push_back(&body);
    ResortBodies();
    // The new body may be the nearest or the topmost for any shape at or below its object.
    for (Shape* shape : shapes_.All())
        if (shape->Owner().GetObject().IsAtOrBelow(body.GetObject())) shape->MarkStale();
}

void Simulation::Remove(Body& body) {
    std::erase(bodies_, &body);
    ResortBodies();
    for (Shape* shape : shapes_.All()) shape->Forget(body);
}

void Simulation::Enter(btCollisionObject& object) {
    rearranged_ = true;
    if (btRigidBody* body = btRigidBody::upcast(&object)) return solver_->world.addRigidBody(body);
    solver_->world.addCollisionObject(&object, btBroadphaseProxy::StaticFilter);
    // This comes after the insertion, since WakeAround reads the box from the broadphase handle
    // that the insertion creates.
    WakeAround(object);
}

void Simulation::Move(btCollisionObject& scenery, const Pose& pose) {
    rearranged_ = true;
    // Bodies resting at the old place are woken first, while the broadphase still holds the old
    // box, and those at the new place after the update. Otherwise a sleeper would hang in the air
    // where a floor has gone.
    WakeAround(scenery);
    scenery.setWorldTransform(ToBullet(pose));
    solver_->world.updateSingleAabb(&scenery);
    WakeAround(scenery);
}

void Simulation::Leave(btCollisionObject& object) {
    rearranged_ = true;
    // Removal destroys the broadphase handle, so the waking has to come first.
    WakeAround(object);
    solver_->world.removeCollisionObject(&object);
}

void Simulation::Enter(btTypedConstraint& constraint) {
    solver_->world.addConstraint(&constraint);
}

void Simulation::Leave(btTypedConstraint& constraint) {
    solver_->world.removeConstraint(&constraint);
    // A sleeping body that hung by this joint would otherwise stay where it is.
    constraint.getRigidBodyA().activate();
    constraint.getRigidBodyB().activate();
}

void Simulation::WakeAround(const btCollisionObject& object) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            // Bullet's activate() does nothing to static and kinematic objects, so the scenery
            // found here stays asleep.
            static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
            return true;
        }
    } waker;
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    solver_->broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

void Simulation::Step(float seconds) {
    SortBodies();
    shapes_.Refresh();
    for (Body* body : bodies_) body->FollowWrites();
    for (Shape* shape : shapes_.All()) shape->PrepareForStep();
    BuildBodies(seconds);
    PrepareJoints(seconds);

    bool busy = false;
    // The |= operator does not short-circuit, so every body begins its step even when an earlier
    // one is already busy.
    for (Body* body : dynamics_) busy |= body->BeginStep(seconds);
    for (Body* body : kinematics_) busy |= body->BeginStep(seconds);
    // The exchange stands on the left so that it is always evaluated; after the ||, a busy step
    // would leave the flag set for the next one.
    if (std::exchange(rearranged_, false) || busy) {
        Integrate(seconds);
        for (Body* body : dynamics_) body->EndStep();
        for (Body* body : dynamics_) body->Show(1);
        // Show has moved the objects, and the trigger search needs their new boxes.
        shapes_.Refresh();
    } else {
        collisions_.RecordAllAgain();
    }
    RecordTriggers();

    // Only now that nothing is half done may the rules run.
    triggers_.CloseStep();
    collisions_.CloseStep();
    triggers_.Announce();
    collisions_.Announce();
}

void Simulation::Show(float share) {
    SortBodies();
    for (Body* body : bodies_) body->FollowWrites();
    for (Body* body : bodies_) body->Show(share);
}

void Simulation::SortBodies() {
    if (std::exchange(bodiesSorted_, true)) return;
    // All carriers are set before any depth is counted, because the count walks the whole chain. A
    // body with two above it gets depth 2 and sorts after both.
    for (Body* body : bodies_) body->carrier = body->Above();
    for (Body* body : bodies_) {
        body->depth = 0;
        for (const Body* above = body->carrier; above; above = above->carrier) ++body->depth;
    }
    std::stable_sort(bodies_.begin(), bodies_.end(), [](const Body* a, const Body* b) { return a->depth < b->depth; });
}

void Simulation::BuildBodies(float seconds) {
    dynamics_.clear();
    kinematics_.clear();
    for (Body* body : bodies_)
        if (body->IsDynamic() && body->Build()) dynamics_.push_back(body);
    // If every body is dynamic, there are no others to summon or build.
    if (dynamics_.size() == bodies_.size()) return;

    for (Body* body : dynamics_) SummonKinematicsNear(*body, seconds);
    for (Body* body : bodies_)
        if (!body->IsDynamic() && body->Build()) kinematics_.push_back(body);
}

// Joined bodies are summoned at any distance, others only if a solid shape of theirs lies within
// the body's reach for this step and meets one of its parts. This must happen before BuildBodies
// turns to the bodies that are not dynamic.
void Simulation::SummonKinematicsNear(Body& body, float seconds) {
    for (const Joint* joint : body.joints) {
        joint->Parent().Summon();
        joint->Child().Summon();
    }
    shapes_.ForEachWithin(body.Reach(seconds), [&body](const Shape& shape) {
        if (!shape.IsSolid() || !shape.GetBody() || shape.GetBody()->IsDynamic()) return;
        for (const Shape* part : body.GetSolid().parts)
            if (part->Meets(shape)) shape.GetBody()->Summon();
    });
}

void Simulation::PrepareJoints(float seconds) {
    freshRagdolls_.clear();
    for (Joint* joint : joints_) {
        if (!joint->IsNeeded() || !joint->PrepareForStep(seconds)) continue;
        // Several joints can lead to the same root, which is listed once and handled only after
        // all the joints are prepared.
        Body* root = &ragdoll::RootOf(joint->Parent());
        if (std::find(freshRagdolls_.begin(), freshRagdolls_.end(), root) == freshRagdolls_.end())
            freshRagdolls_.push_back(root);
    }
    for (Body* root : freshRagdolls_) ragdoll::ExcuseNeighbours(*root);
}

void Simulation::Integrate(float seconds) {
    // A step of 0.02 s divided by about 0.00667 s gives 2.997, rounded up to 3 sub-steps, with the
    // kinematic bodies advanced to 1/3, 2/3 and 1 of their way.
    const auto subSteps = static_cast<int>(std::ceil(seconds / kLongestSubStep));
    for (int done = 1; done <= subSteps; ++done) {
        for (Body* body : kinematics_) body->Advance(static_cast<float>(done) / static_cast<float>(subSteps));
        // With maxSubSteps at 0 Bullet takes exactly the time given as a single step, without
        // saving up remainders on a clock of its own.
        solver_->world.stepSimulation(seconds / static_cast<float>(subSteps), /*maxSubSteps=*/0);
        // Reading the manifolds after each sub-step catches a touch that begins and ends within
        // the step.
        if (collisionsHeard_) RecordCollisions();
    }
}

void Simulation::RecordCollisions() {
    for (int m = 0; m < solver_->dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *solver_->dispatcher.getManifoldByIndexInternal(m);
        for (int c = 0; c < manifold.getNumContacts(); ++c) {
            const btManifoldPoint& contact = manifold.getContactPoint(c);
            // Bullet keeps points that are close but still apart. A gap of 8 mm counts only if the
            // solver applied an impulse there; one of 3 mm counts in any case.
            if (contact.getDistance() > kTouching && contact.getAppliedImpulse() <= 0) continue;
            Shape& a = Solid::Of(*manifold.getBody0()).Part(contact.m_index0);
            Shape& b = Solid::Of(*manifold.getBody1()).Part(contact.m_index1);
            const Vec3 point = FromBullet(contact.getPositionWorldOnB());
            const Vec3 normal = FromBullet(contact.m_normalWorldOnB);
            // Bullet's normal points from B towards A, so each side records a normal that points
            // towards itself.
            if (!a.collisionListeners.empty()) collisions_.Record(a, b, point, normal);
            if (!b.collisionListeners.empty()) collisions_.Record(b, a, point, -normal);
        }
    }
}

void Simulation::RecordTriggers() {
    for (Shape* self : shapes_.All()) {
        if (self->triggerListeners.empty() || self->IsAbsent()) continue;
        shapes_.ForEachWithin(self->WorldBounds(), [&](Shape& other) {
            if (&other == self || !(self->IsTrigger() || other.IsTrigger())) return;
            if (self->SharesTopBody(other) || !self->Meets(other)) return;
            const bool changed = self->changedSinceTriggers || other.changedSinceTriggers;
            // The exact test runs only if either shape has changed; otherwise the answer for the
            // pair is taken from the log.
            if (changed ? FindGap(self->Placed(), other.Placed(), 0).has_value() : triggers_.Touched(*self, other))
                triggers_.Record(*self, other);
        });
    }
    // The flags are cleared in a loop of their own because both shapes of a pair read them.
    // Cleared above, a change in an early shape would be hidden from a later one that looks at it.
    for (Shape* shape : shapes_.All()) shape->changedSinceTriggers = false;
}

}  // namespace engine::physics
