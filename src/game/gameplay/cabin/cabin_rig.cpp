/*
 * Builds a ragdoll on a humanoid from a table of bones and shapes. A first pass gives each bone it
 * finds a kinematic body, a collider and a hit receiver, and a second joins each body to the
 * nearest one above it. Components already there are reused, so a second run on the same rig adds
 * no duplicates, though it sets masses and joint limits again.
 */
#include "game/gameplay/cabin/cabin_rig.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "game/gameplay/passenger/on_hit.h"

namespace game {
namespace {

using enum HumanBone;
using Bodies = std::vector<Ref<Rigidbody>>;

/// Metres. Without a height it is a sphere.
struct HitShape {
    float radius;
    float height;
    float along;  ///< from the joint to its middle
};

constexpr HitShape kTrunk{0.2f, 0.55f, 0};
constexpr HitShape kSkull{0.22f, 0, 0.14f};
constexpr HitShape kLimb{0.11f, 0.45f, 0.14f};

constexpr std::pair<HumanBone, HitShape> kRagdollBones[] = {
    {Hips, kTrunk},        {Spine, kTrunk},        {Chest, kTrunk},        {Head, kSkull},        {LeftUpperArm, kLimb},
    {LeftLowerArm, kLimb}, {RightUpperArm, kLimb}, {RightLowerArm, kLimb}, {LeftUpperLeg, kLimb}, {LeftLowerLeg, kLimb},
    {LeftFoot, kLimb},     {RightUpperLeg, kLimb}, {RightLowerLeg, kLimb}, {RightFoot, kLimb},
};

constexpr float kHipsMass = 4;
constexpr float kBoneMass = 1;
constexpr float kTwistLimit = 25;
constexpr float kSwingLimit = 35;

void EnsureHitCollider(Object& bone, const HitShape& shape) {
    // A collider of any kind already on the bone is kept, even if its shape differs from the
    // table's.
    if (bone.Get<Collider>()) return;
    if (shape.height > 0) {
        bone.Add<CapsuleCollider>(shape.radius, shape.height, kUp * shape.along, Axis::Y);
    } else {
        bone.Add<SphereCollider>(shape.radius, kUp * shape.along);
    }
}

Rigidbody& EnsureBody(Object& bone, float mass) {
    auto& body = bone.GetOrAdd<Rigidbody>();
    body.mass = mass;
    body.SetKinematic(true);
    body.detectCollisions = body.interpolate = true;
    return body;
}

// Bodies outside `bodies` are skipped, so a bone is never tied to one on the passenger's root. If
// a bone between two others is missing, the search simply goes on to the next one up. The topmost
// body finds none and gets no joint.
Ref<Rigidbody> FindNearestParentBody(Ref<Object> parent, const Bodies& bodies) {
    for (; parent; parent = parent->Parent()) {
        const Ref<Rigidbody> body = parent->Get<Rigidbody>();
        if (body && std::find(bodies.begin(), bodies.end(), body) != bodies.end()) return body;
    }
    return {};
}

void EnsureJoint(Object& bone, Rigidbody& parent) {
    auto& joint = bone.GetOrAdd<CharacterJoint>();
    joint.lowTwistLimit = -kTwistLimit;
    joint.highTwistLimit = kTwistLimit;
    joint.swing1Limit = joint.swing2Limit = kSwingLimit;
    joint.Connect(parent);
}

}  // namespace

OutfitType GetOutfitType(HumanBone bone) {
    switch (bone) {
        case Hips:
        case LeftUpperLeg:
        case LeftLowerLeg:
        case RightUpperLeg:
        case RightLowerLeg: return OutfitType::Bottom;
        case LeftFoot:
        case RightFoot: return OutfitType::Feet;
        case Head: return OutfitType::Face;
        // The rest of the trunk, the arms and every bone not named above count as the top.
        default: return OutfitType::Top;
    }
}

void EnsureRagdoll(const Animator& humanoid) {
    Bodies bodies;
    for (const auto& [kind, shape] : kRagdollBones) {
        const Ref<Object> bone = humanoid.Bone(kind);
        if (!bone) continue;
        bodies.emplace_back(EnsureBody(*bone, kind == Hips ? kHipsMass : kBoneMass));
        EnsureHitCollider(*bone, shape);
        bone->GetOrAdd<OnHit>().OutfitType = GetOutfitType(kind);
    }
    // Joints wait until all bodies exist, so the outcome does not depend on the order of the
    // table.
    for (const Ref<Rigidbody>& body : bodies) {
        Object& bone = body->GetObject();
        if (const Ref<Rigidbody> parent = FindNearestParentBody(bone.Parent(), bodies)) EnsureJoint(bone, *parent);
    }
}

}  // namespace game
