/*
 * Times the physics of a crowd of ragdolls in a walled room, in a World of its own. RagdollsMs
 * sets them out on a square grid, kicks each one at the start of every simulated second and times
 * that second's steps. The first seconds are left out, and the result is the median of the others
 * in milliseconds per frame. At the end it expects every body to be in the room still and the
 * world to have counted no faults.
 */
#include <array>
#include <cmath>

#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "figures.h"
#include "timing.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kWarmUpSeconds = 2;
constexpr int kTimedSeconds = 20;
constexpr float kSpacing = 2;
constexpr float kRoomHeight = 3;
constexpr float kWallThickness = 0.2f;

// Position is measured from the ragdoll's origin, not from the parent bone. The bone's up axis is
// turned towards `along`, which need not have length 1.
struct Bone {
    // Index into kBones, or -1 for the root. It must be lower than the bone's own index, because
    // AddRagdoll looks up the parent's body while it is still filling the array.
    int parent;
    float mass, radius, height;  ///< a height of 0 makes a sphere
    Vec3 position, along;
};

// Has to follow the head's place in kBones if bones are added or moved.
constexpr int kHead = 3;
const std::array<Bone, 14> kBones{{
    {-1, 4, 0.2f, 0.55f, {0, 0.95f, 0}, kUp},              // hips
    {0, 1, 0.2f, 0.55f, {0, 1.08f, 0}, kUp},               // spine
    {1, 1, 0.2f, 0.55f, {0, 1.25f, 0}, kUp},               // chest
    {2, 1, 0.22f, 0, {0, 1.55f, 0}, kUp},                  // head
    {2, 1, 0.11f, 0.45f, {-0.2f, 1.42f, 0}, {-1, -1, 0}},  // left arm
    {4, 1, 0.11f, 0.45f, {-0.4f, 1.22f, 0}, {-1, -1, 0}},
    {2, 1, 0.11f, 0.45f, {0.2f, 1.42f, 0}, {1, -1, 0}},  // right arm
    {6, 1, 0.11f, 0.45f, {0.4f, 1.22f, 0}, {1, -1, 0}},
    {0, 1, 0.11f, 0.45f, {-0.1f, 0.9f, 0}, -kUp},  // left leg
    {8, 1, 0.11f, 0.45f, {-0.1f, 0.5f, 0}, -kUp},
    {9, 1, 0.11f, 0.45f, {-0.1f, 0.12f, 0}, kForward},
    {0, 1, 0.11f, 0.45f, {0.1f, 0.9f, 0}, -kUp},  // right leg
    {11, 1, 0.11f, 0.45f, {0.1f, 0.5f, 0}, -kUp},
    {12, 1, 0.11f, 0.45f, {0.1f, 0.12f, 0}, kForward},
}};

using Ragdoll = std::array<Ref<Rigidbody>, kBones.size()>;

Ragdoll AddRagdoll(World& world, Vec3 origin) {
    Object& root = world.NewObject("Ragdoll", origin);
    Ragdoll bodies;
    for (std::size_t i = 0; i < kBones.size(); ++i) {
        const Bone& bone = kBones[i];
        Object& object = (bone.parent < 0 ? root : bodies[bone.parent]->GetObject()).NewChild("Bone");
        // Set in world space, so the poses of the bones above it need no undoing, and before the
        // joint, so both bodies stand in place when they are connected.
        object.SetWorldPose({origin + bone.position, FromToRotation(kUp, bone.along)});
        bodies[i] = object.Add<Rigidbody>(bone.mass);
        if (bone.height > 0) {
            object.Add<CapsuleCollider>(bone.radius, bone.height);
        } else {
            object.Add<SphereCollider>(bone.radius);
        }
        // The hips have nothing to hang from, so 14 bodies are held by 13 joints.
        if (bone.parent >= 0) object.Add<CharacterJoint>().Connect(bodies[bone.parent]);
    }
    return bodies;
}

void AddRoom(World& world, float halfWidth) {
    // Puts the inner faces of the walls exactly at halfWidth, the limit that IsInRoom tests. With
    // a halfWidth of 5 the span is 10.2, the walls are centred at 5.1 and their inner faces lie at
    // 5.
    const float span = 2 * halfWidth + kWallThickness;
    // Sunk by half its thickness, so that its top is at height 0.
    world.NewObject("Floor", {0, -kWallThickness / 2, 0}).Add<BoxCollider>(Vec3(span, kWallThickness, span));
    for (const float side : {-span / 2, span / 2}) {
        world.NewObject("Wall", {side, kRoomHeight / 2, 0}).Add<BoxCollider>(Vec3(kWallThickness, kRoomHeight, span));
        world.NewObject("Wall", {0, kRoomHeight / 2, side}).Add<BoxCollider>(Vec3(span, kRoomHeight, kWallThickness));
    }
}

/// A heavy hit: the whole body is thrown and the head snaps ahead of it.
void Kick(const Ragdoll& ragdoll, float radians) {
    // Impulses in proportion to mass give every bone the same change of speed, 3.5 along and 1.75
    // up. The head, with a mass of 1, gains another 10 along.
    const Vec3 along(std::cos(radians), 0, std::sin(radians));
    for (const Ref<Rigidbody>& body : ragdoll)
        body->AddForce((along * 3.5f + kUp * 1.75f) * body->mass, ForceMode::Impulse);
    ragdoll[kHead]->AddForce(along * 10.0f, ForceMode::Impulse);
}

bool IsInRoom(const Ref<Rigidbody>& body, float halfWidth) {
    const Vec3 position = body->GetObject().Position();
    return position.y > 0 && std::abs(position.x) < halfWidth && std::abs(position.z) < halfWidth;
}

}  // namespace

double RagdollsMs(int count) {
    World world;
    // The smallest square grid that holds them all: 8 ragdolls need 3 columns, 64 need 8.
    const auto columns = static_cast<int>(std::ceil(std::sqrt(count)));
    // Leaves 3 metres between the outermost origins and the walls at any count: with 3 columns
    // they stand at 2 and the walls at 5.
    const float halfWidth = static_cast<float>(columns + 2) * kSpacing / 2;
    AddRoom(world, halfWidth);
    std::vector<Ragdoll> ragdolls;
    // Centres the grid on the room. With 3 columns the middle is (1, 0, 1), so ragdoll 7, in
    // column 1 and row 2, stands at x 0 and z 2.
    const Vec3 middle = Vec3(columns - 1, 0, columns - 1) / 2.0f;
    for (int i = 0; i < count; ++i)
        ragdolls.push_back(AddRagdoll(world, (Vec3(i % columns, 0, i / columns) - middle) * kSpacing));

    std::vector<double> samples;
    for (int second = 0; second < kWarmUpSeconds + kTimedSeconds; ++second) {
        const double spent = Milliseconds([&] {
            // The angle differs by ragdoll and by second but is the same on every run, so runs can
            // be compared.
            for (int i = 0; i < count; ++i)
                Kick(ragdolls[i], 2.4f * static_cast<float>(i) + 1.7f * static_cast<float>(second));
            for (int frame = 0; frame < kFramesPerSecond; ++frame) world.Step(kFrame);
        });
        if (second >= kWarmUpSeconds) samples.push_back(spent / kFramesPerSecond);
    }

    // A body that had slipped out would have nothing left to hit and would make the steps look
    // cheaper.
    for (const Ragdoll& ragdoll : ragdolls)
        for (const Ref<Rigidbody>& body : ragdoll) Expect(IsInRoom(body, halfWidth), "a body left the room");
    Expect(world.FaultCount() == 0, "there were faults");
    return Median(samples);
}

}  // namespace bench
