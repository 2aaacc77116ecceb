#include "engine/physics/internal/ragdoll.h"

#include <algorithm>

#include "engine/physics/internal/joint.h"

namespace engine::physics::ragdoll {
namespace {

constexpr float kMaxBoneSpeed = 10;     ///< metres a second that one impulse gives the bone that it hits
constexpr float kMaxThrowSpeed = 3.5f;  ///< and the whole ragdoll
constexpr float kLift = 0.6f;           ///< upward speed of a throw, as a share of its speed
constexpr float kFlinch = 100;          ///< newton seconds up to which a blow throws nothing
constexpr float kNearlyTouching = 0.02f;

/// Calls `visit(Body&)` for `root` and all that hang from it.
template <class Visit>
void ForEachBone(Body& root, Visit&& visit) {
    visit(root);
    for (const Joint* joint : root.joints)
        if (&joint->Parent() == &root && joint->IsNeeded()) ForEachBone(joint->Child(), visit);
}

bool AreJoined(const Body& a, const Body& b) {
    return std::any_of(a.joints.begin(), a.joints.end(),
                       [&b](const Joint* joint) { return &joint->Parent() == &b || &joint->Child() == &b; });
}

bool NearlyTouch(const Solid& a, const Solid& b) {
    for (const Shape* mine : a.parts)
        for (const Shape* theirs : b.parts)
            if (mine->WorldBounds().Grown(kNearlyTouching).Overlaps(theirs->WorldBounds()) &&
                FindGap(mine->Placed(), theirs->Placed(), kNearlyTouching))
                return true;
    return false;
}

}  // namespace

Body& RootOf(Body& bone) {
    for (const Joint* joint : bone.joints)
        if (&joint->Child() == &bone && joint->IsNeeded()) return RootOf(joint->Parent());
    return bone;
}

void Strike(Body& bone, Vec3 impulse) {
    const float strength = glm::length(impulse);
    const Vec3 direction = Normalized(impulse);
    const float taken = std::min(strength, kMaxBoneSpeed * bone.Mass());
    bone.AddVelocity(direction * (taken / bone.Mass()));

    Body& root = RootOf(bone);
    float mass = 0;
    ForEachBone(root, [&mass](Body& body) {
        mass += body.Mass();
        body.calmSeconds = 0;
    });
    if (strength <= kFlinch) return;

    const float speed = std::min((strength - taken) / mass, kMaxThrowSpeed);
    // Most blows come from eye height, and would only press it into the floor.
    const Vec3 along = Normalized({direction.x, std::max(direction.y, 0.0f), direction.z});
    ForEachBone(root, [&](Body& body) { body.AddVelocity((along + kUp * kLift) * speed); });
}

void ExcuseNeighbours(Body& root) {
    ForEachBone(root, [](Body& body) { body.GetSolid().passesThrough.clear(); });
    ForEachBone(root, [&root](Body& a) {
        ForEachBone(root, [&a](Body& b) {
            Solid &first = a.GetSolid(), &second = b.GetSolid();
            if (first.id >= second.id || !(AreJoined(a, b) || NearlyTouch(first, second))) return;
            first.passesThrough.push_back(second.id);
            second.passesThrough.push_back(first.id);
        });
    });
}

}  // namespace engine::physics::ragdoll
