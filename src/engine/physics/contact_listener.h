// A component hears contacts by also inheriting, publicly, one of these. It hears those of its own object's
// colliders and, if its object has a body, of every collider that has joined that body. Physics only looks for the
// contacts that someone listens to, so inherit the narrowest that will do.
//
// Every enter is followed by a stay in each later step and then by one exit, which comes at once when either
// collider is disabled or destroyed. A callback may destroy, disable or add anything.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Collider;

namespace detail {

/// Counts the listeners ever made, which tells physics when to look for new ones.
struct ListenerCensus {
    ListenerCensus() { ++made; }
    ListenerCensus(const ListenerCensus& /*original*/) { ++made; }

    static inline std::uint32_t made = 0;
};

}  // namespace detail

/// Hears overlaps in which at least one of the two colliders is a trigger. Colliders that hang from the same topmost
/// body are parts of one thing, and do not set each other off.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;

private:
    detail::ListenerCensus census_;
};

struct Collision {
    Collider& collider;  ///< the other one
    Vec3 point;
    Vec3 normal;  ///< pointing away from the other one
};

/// Hears solid colliders touch, of which at least one belongs to a body that is not kinematic.
class CollisionListener {
public:
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    ~CollisionListener() = default;

private:
    detail::ListenerCensus census_;
};

class ContactListener : public TriggerListener, public CollisionListener {
protected:
    ~ContactListener() = default;
};

}  // namespace engine
