#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/internal/contact_log.h"
#include "engine/physics/internal/shape_table.h"

class btTypedConstraint;

namespace engine::physics {

class Joint;
struct Solid;

/// All of a world's shapes, bodies and joints, and the step that moves them.
class Simulation {
public:
    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    static Simulation& Current();

    void Step(float seconds);
    /// Puts the objects of dynamic bodies this share of the way between their last two steps.
    void Show(float share);

    ShapeTable& Shapes() { return shapes_; }
    LayerMask LayersMeeting(Layer layer) const { return matrix_[static_cast<std::size_t>(layer)]; }
    void SetLayersMeet(Layer a, Layer b, bool meet);
    void SetLayerShoves(Layer mover, Layer moved, bool shoves);
    /// Whether the contacts of a solid that is not dynamic push a dynamic one.
    bool Shoves(const Solid& mover, const Solid& moved) const;

    // For the shapes, bodies and joints themselves.

    std::uint32_t NewId() { return ++lastId_; }
    void Add(Shape& shape) { shapes_.Add(shape); }
    void Remove(Shape& shape);
    void Add(Body& body);
    void Remove(Body& body);
    void Add(Joint& joint) { joints_.push_back(&joint); }
    void Remove(Joint& joint) { std::erase(joints_, &joint); }
    void ResortBodies() { bodiesSorted_ = false; }
    void ListenToCollisions() { collisionsHeard_ = true; }

    // Bullet's world. Whatever sleeps against something that moves or leaves is woken.

    void Enter(btCollisionObject& object);
    void Move(btCollisionObject& scenery, const Pose& pose);
    void Leave(btCollisionObject& object);
    void Enter(btTypedConstraint& constraint);
    void Leave(btTypedConstraint& constraint);

private:
    class Solver;

    void SortBodies();
    void BuildBodies(float seconds);
    void SummonKinematicsNear(Body& body, float seconds);
    void PrepareJoints(float seconds);
    void Integrate(float seconds);
    void RecordCollisions();
    void RecordTriggers();
    void WakeAround(const btCollisionObject& object);

    std::unique_ptr<Solver> solver_;
    std::array<LayerMask, kLayerCount> matrix_;
    std::array<LayerMask, kLayerCount> shoves_;  ///< by the mover's layer
    std::uint32_t lastId_ = 0;

    ShapeTable shapes_;
    std::vector<Body*> bodies_;  ///< each before those below it, when sorted
    std::vector<Joint*> joints_;
    bool bodiesSorted_ = true;
    bool collisionsHeard_ = false;
    bool rearranged_ = false;  ///< something entered, left or was moved since Bullet last ran

    // Of the step under way.
    std::vector<Body*> dynamics_;
    std::vector<Body*> kinematics_;  ///< only those that are needed
    std::vector<Body*> freshRagdolls_;

    ContactLog triggers_{ContactLog::Kind::Trigger};
    ContactLog collisions_{ContactLog::Kind::Collision};
};

}  // namespace engine::physics
