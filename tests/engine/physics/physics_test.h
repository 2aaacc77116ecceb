/*
 * Gives physics tests a world with helpers that place a still box, a floor or a ball with a body,
 * each returning the component a test is likely to adjust next.
 */
#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/world_test.h"

namespace engine {

class PhysicsTest : public test::WorldTest {
protected:
    BoxCollider& Block(std::string name, Vec3 center, Vec3 size = Vec3(1)) {
        return world.NewObject(std::move(name), center).Add<BoxCollider>(size);
    }

    /// Its top is at height 0.
    BoxCollider& Floor() { return Block("floor", {0, -0.05f, 0}, {40, 0.1f, 40}); }

    Rigidbody& Ball(std::string name, Vec3 center, float radius = 0.25f) {
        Object& ball = world.NewObject(std::move(name), center);
        ball.Add<SphereCollider>(radius);
        return ball.Add<Rigidbody>();
    }

    // Taken from the world of the base class, which is built before this member.
    Physics& physics = world.Service<Physics>();
};

}  // namespace engine
