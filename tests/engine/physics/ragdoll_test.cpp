/*
 * Builds a jointed doll of fourteen capsule bones and checks that it holds together, comes to rest
 * and obeys written poses under blows, carrying and random damage. The plan table feeds a
 * template, and each doll is a copy of it that starts kinematic and remembers its rest pose. Tests
 * switch it limp, strike or move bones, run frames and measure how far joints have opened. The
 * bones are nested objects with a body each, so moving a parent by hand moves what hangs below it.
 */
#include <array>

#include "engine/physics/character_joint.h"
#include "engine/physics/contact_listener.h"
#include "physics_test.h"

namespace engine {
namespace {

using test::IsNear;

// Position and direction are in the space of the whole doll, not of the parent bone. The direction
// need not have length one.
struct BonePlan {
    int parent;
    float radius, height;
    Vec3 position, along;
};

enum { kHips, kChest = 2, kHead, kLeftShin = 9, kBoneCount = 14 };
// The place in the table is the number of the bone and also its name. A parent has to stand before
// its children, because the template looks it up while building them. The hips have no parent
// bone, hence -1.
const std::array<BonePlan, kBoneCount> kPlan{{
    {-1, 0.2f, 0.55f, {0, 0.95f, 0}, kUp},
    {0, 0.2f, 0.55f, {0, 1.08f, 0}, kUp},
    {1, 0.2f, 0.55f, {0, 1.25f, 0}, kUp},
    {2, 0.22f, 0, {0, 1.55f, 0}, kUp},
    {2, 0.11f, 0.45f, {-0.2f, 1.42f, 0}, {-1, -1, 0}},
    {4, 0.11f, 0.45f, {-0.4f, 1.22f, 0}, {-1, -1, 0}},
    {2, 0.11f, 0.45f, {0.2f, 1.42f, 0}, {1, -1, 0}},
    {6, 0.11f, 0.45f, {0.4f, 1.22f, 0}, {1, -1, 0}},
    {0, 0.11f, 0.45f, {-0.1f, 0.9f, 0}, -kUp},
    {8, 0.11f, 0.45f, {-0.1f, 0.5f, 0}, -kUp},
    {9, 0.11f, 0.45f, {-0.1f, 0.12f, 0}, kForward},
    {0, 0.11f, 0.45f, {0.1f, 0.9f, 0}, -kUp},
    {11, 0.11f, 0.45f, {0.1f, 0.5f, 0}, -kUp},
    {12, 0.11f, 0.45f, {0.1f, 0.12f, 0}, kForward},
}};

/// A copy of a template of nested kinematic bones, as a character is.
class Doll {
public:
    explicit Doll(World& world) : root(Template(world).Copy()) {
        for (int i = 0; i < kBoneCount; ++i) {
            bones[i] = &root.Require(std::to_string(i));
            // Stored relative to the parent, so the rest pose stays valid wherever the root is
            // moved.
            rest[i] = {bones[i]->LocalPosition(), bones[i]->LocalRotation()};
        }
    }

    Rigidbody& Body(int bone) { return *bones[bone]->Get<Rigidbody>(); }

    void SetLimp(bool limp) {
        for (int i = 0; i < kBoneCount; ++i) Body(i).SetKinematic(!limp);
    }

    void StrikeRestPose() {
        // Writes to all bones but leaves the root where it is, whether the doll is limp or not.
        for (int i = 0; i < kBoneCount; ++i) bones[i]->SetLocalPose(rest[i]);
    }

    // A bone turns about its own origin, so while its joint holds, its position relative to the
    // parent stays as it was at rest. The largest distance from there is the widest gap. The hips
    // are left out because they hang on no joint and move freely.
    float WidestJoint() const {
        float widest = 0;
        for (int i = 1; i < kBoneCount; ++i)
            widest = std::max(widest, glm::distance(bones[i]->LocalPosition(), rest[i].position));
        return widest;
    }

    Object& root;
    std::array<Object*, kBoneCount> bones{};
    std::array<Pose, kBoneCount> rest;

private:
    static Object& Template(World& world) {
        Object& root = world.NewTemplate("doll");
        for (int i = 0; i < kBoneCount; ++i) {
            const BonePlan& plan = kPlan[i];
            // The bones are nested in one another, so the search from the root has to reach down
            // through all levels.
            Object& parent = i == kHips ? root : root.Require(std::to_string(plan.parent));
            Object& bone = parent.NewChild(std::to_string(i));
            bone.SetWorldPose({plan.position, FromToRotation(kUp, plan.along)});
            // The hips weigh 4 and the thirteen others 1 each, 17 in all, which is what an impulse
            // is finally shared among.
            bone.Add<Rigidbody>(i == kHips ? 4.0f : 1.0f).SetKinematic(true);
            bone.Add<CapsuleCollider>(plan.radius, plan.height);
            // The parent already has its body here, since parents are built first. The hips get no
            // joint, as the root has no body.
            if (i != kHips) bone.Add<CharacterJoint>().Connect(parent.Get<Rigidbody>());
        }
        return root;
    }
};

class RagdollTest : public PhysicsTest {
protected:
    RagdollTest() { Floor(); }

    // Built before the floor, since members are initialised ahead of the constructor's body.
    Doll doll{world};
};

TEST_F(RagdollTest, TakesAHeavyBlowOnAnyBoneHoldsTogetherStaysInTheRoomAndRests) {
    constexpr float kHalfRoom = 1.5f;
    for (const float side : {-kHalfRoom - 0.05f, kHalfRoom + 0.05f}) {
        // The centre is 1.55 out and half the thickness is 0.05, so the inner face is exactly at
        // 1.5, the edge of the room.
        Block("wall", {side, 3, 0}, {0.1f, 6, 4});
        Block("wall", {0, 3, side}, {4, 6, 0.1f});
    }
    const Bounds room = Bounds::Around({0, 3, 0}, {2 * kHalfRoom, 6, 2 * kHalfRoom});

    for (const float step : {0.02f, 0.0334f}) {
        world.Time().fixedStep = step;
        // Three rounds over fourteen bones for each step length: 42 trials, in which every bone is
        // struck three times.
        for (int trial = 0; trial < 3 * kBoneCount; ++trial) {
            SCOPED_TRACE(fmt::format("step {}, trial {}", step, trial));
            // Two kinematic frames in the rest pose give each trial the same start, instead of the
            // heap the last one ended in.
            doll.SetLimp(false);
            doll.StrikeRestPose();
            RunFrames(2);
            doll.SetLimp(true);
            const Vec3 direction = Euler(Dice().Range(-80.0f, 80.0f), Dice().Range(0.0f, 360.0f), 0) * kForward;
            // Shared among a mass of 17, an impulse of 375 comes to about 22 units per second for
            // the whole doll.
            doll.Body(trial % kBoneCount).AddForce(direction * 375.0f, ForceMode::Impulse);

            float widest = 0;
            float hipsSpeed = 0;  // soon after the blow, before a fall can lend them any
            int looks = 0;
            bool inside = true;
            // The condition also takes the measurements, so joints and room are looked at all the
            // way through, not just at the end.
            EXPECT_TRUE(RunUntil(
                [&] {
                    widest = std::max(widest, doll.WidestJoint());
                    if (looks++ < 4) hipsSpeed = std::max(hipsSpeed, glm::length(doll.Body(kHips).Velocity()));
                    for (const Object* bone : doll.bones) inside &= room.Contains(bone->Position());
                    return doll.Body(kHips).IsSleeping();
                },
                10));
            EXPECT_GT(hipsSpeed, 2) << "the blow moves the body";
            EXPECT_LT(widest, 0.05f);
            EXPECT_TRUE(inside);
        }
    }
}

TEST_F(RagdollTest, AHeavyBlowThrowsItMetresAndAFlinchHardlyMovesIt) {
    doll.SetLimp(true);
    doll.Body(kHead).AddForce(kForward * 50.0f, ForceMode::Impulse);
    RunSeconds(0.1f);
    // Looked at after a tenth of a second, when the head must have moved clearly and the hips
    // hardly at all.
    EXPECT_THAT(doll.bones[kHips]->Position(), IsNear(kPlan[kHips].position, 0.12f));
    EXPECT_GT(doll.bones[kHead]->Position().z, 0.08f);

    doll.StrikeRestPose();
    doll.Body(kChest).AddForce(Vec3(0, -0.3f, 1) * 250.0f, ForceMode::Impulse);
    RunSeconds(3);
    EXPECT_NEAR(doll.bones[kHips]->Position().z, 3, 1);
}

TEST_F(RagdollTest, AWrittenPoseWinsAndGathersNoSpeed) {
    doll.root.SetPosition({0, 5, 0});
    doll.SetLimp(true);
    for (int frame = 0; frame < 60; ++frame) {
        // Written anew each frame while gravity pulls. If the falls between writes added up, or
        // the writes counted as movement, the speed checked at the end would be far above 0.5.
        doll.StrikeRestPose();
        RunFrames();
    }
    EXPECT_THAT(doll.bones[kHead]->Position(), IsNear(kPlan[kHead].position + kUp * 5.0f, 0.02f));
    EXPECT_LT(glm::length(doll.Body(kHead).Velocity()), 0.5f);
}

TEST_F(RagdollTest, MovingTheRootUnderItsHipsDisturbsNothing) {
    doll.SetLimp(true);
    doll.Body(kHips).AddForce(kRight * 375.0f, ForceMode::Impulse);
    RunSeconds(0.2f);
    const Pose hips = doll.bones[kHips]->WorldPose();
    const Vec3 velocity = doll.Body(kHips).Velocity();
    doll.root.SetWorldPose({Flat(hips.position), Euler(0, 130, 0)});
    // Moving the root drags the hips along, so they are put back afterwards and bring the bones
    // below with them. The doll ends where it was, and speed and joints must not notice.
    doll.bones[kHips]->SetWorldPose(hips);
    RunFrames(2);
    EXPECT_NEAR(doll.Body(kHips).Velocity().x, velocity.x, 0.7f);
    EXPECT_LT(doll.WidestJoint(), 0.02f);
}

TEST_F(RagdollTest, APoseBeyondTheLimitsIsEasedBackNotSnapped) {
    // High enough that nothing is touched during the fall, so the joint alone turns the shin back.
    doll.root.SetPosition({0, 50, 0});
    Object& shin = *doll.bones[kLeftShin];
    shin.SetLocalRotation(AngleAxis(100, kRight) * shin.LocalRotation());
    doll.SetLimp(true);
    RunSeconds(0.1f);
    // From 100 degrees, at most 15 may be gone after a tenth of a second.
    EXPECT_GT(Angle(shin.LocalRotation(), doll.rest[kLeftShin].rotation), 85);
    RunSeconds(1.5f);
    EXPECT_LT(Angle(shin.LocalRotation(), doll.rest[kLeftShin].rotation), 40);
}

TEST_F(RagdollTest, DanglesFromKinematicHipsThatAnotherBodyCarries) {
    Rigidbody& pack = world.NewObject("pack", {0, 1, 0}).Add<Rigidbody>();
    pack.useGravity = false;
    doll.SetLimp(true);
    doll.bones[kHips]->SetParent(pack.GetObject());
    doll.Body(kHips).SetKinematic(true);
    for (int frame = 1; frame <= 120; ++frame) {
        // The speed grows evenly to 3.5 on both axes at frame 120, so the limp bones are pulled
        // along without a jerk.
        pack.SetVelocity(Vec3(1, 1, 0) * (3.5f * static_cast<float>(frame) / 120));
        RunFrames();
        ASSERT_LT(doll.WidestJoint(), 0.05f) << frame;
    }
    EXPECT_GT(doll.bones[kLeftShin]->Position().y, 3);

    // The hips hang under the pack, and the other bones under the hips. The frames after this must
    // cope with the loss of the whole chain, and the doll's pointers may no longer be used.
    pack.GetObject().Destroy();
    RunFrames(3);
}

/// Does something rash to a random bone, from the test and from inside contacts.
struct Meddler final : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override { Meddle(other.GetObject()); }
    void OnTriggerExit(Collider& other) override { Meddle(other.GetObject()); }
    void OnCollisionEnter(const Collision& /*collision*/) override { Meddle(GetObject()); }

    static void Meddle(Object& bone) {
        const Ref<Rigidbody> body = bone.Get<Rigidbody>();
        const Ref<CapsuleCollider> collider = bone.Get<CapsuleCollider>();
        // Spares the floor, the zone and the hats, which have no body or capsule, and bones that
        // have already lost one of the two.
        if (!body || !collider) return;
        // Only 0 to 13 do something, so roughly two calls in three leave the bone alone and the
        // doll lasts for a while.
        switch (Dice().Range(0, 40)) {
            case 0: return bone.Destroy();
            case 1: return body->DestroyComponent();
            case 2: return collider->DestroyComponent();
            case 3: return body->SetEnabled(!body->IsEnabled());
            case 4: return collider->SetEnabled(!collider->IsEnabled());
            case 5: return bone.SetActive(!bone.IsActiveSelf());
            case 6: return body->SetKinematic(!body->IsKinematic());
            case 7: return bone.SetParent({});
            case 8: return bone.SetLocalScale(Vec3(Dice().Range(0.5f, 1.2f)));
            case 9: return bone.SetLayer(Layer::UI);
            case 10: return body->AddForce(kRight * 200.0f, ForceMode::Impulse);
            case 11: collider->isTrigger = !collider->isTrigger; return;
            case 12: bone.NewChild("hat", kUp * 0.2f).Add<BoxCollider>(Vec3(0.2f)); return;
            case 13: Service<Physics>().Raycast({bone.Position(), -kUp}); return;
            default: return;
        }
    }
};

TEST_F(RagdollTest, SurvivesBeingTakenApartAtRandom) {
    doll.root.Destroy();
    Block("zone", kUp * 0.5f).isTrigger = true;
    for (int round = 0; round < 40; ++round) {
        Doll victim(world);
        victim.SetLimp(true);
        // References rather than plain pointers, because bones vanish during the round and have to
        // be tested before use.
        const std::vector<Ref<Object>> bones(victim.bones.begin(), victim.bones.end());
        for (const Ref<Object>& bone : bones) bone->Add<Meddler>();
        for (int frame = 0; frame < 90; ++frame) {
            if (const Ref<Object> bone = bones[Dice().Index(bones.size())]) Meddler::Meddle(*bone);
            RunFrames();
        }
        // One by one, since a bone may have been cut loose from its parent and would outlive the
        // root.
        for (const Ref<Object>& bone : bones)
            if (bone) bone->Destroy();
        RunFrames();
    }
    // The zone is a trigger and is not counted.
    EXPECT_EQ(physics.OverlapSphere({}, 1000).size(), 1U) << "only the floor is left";
}

TEST(RagdollReplay, TheSameBlowsEndInTheSamePose) {
    // Each call builds a world of its own, so nothing can carry over from the first run to the
    // second.
    const auto play = [] {
        World world;
        world.NewObject("floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(40, 1, 40));
        Doll first(world), second(world);
        second.root.SetPosition({0, 0, 1});
        first.SetLimp(true);
        first.Body(kHead).AddForce(kForward * 300.0f, ForceMode::Impulse);
        for (int frame = 0; frame < 180; ++frame) {
            // The second doll stands in the way of the first and goes limp a little later, so the
            // comparison also covers bodies hitting each other.
            if (frame == 15) second.SetLimp(true);
            world.Step(test::kFrame);
        }
        return std::pair(first.bones[kHead]->Position(), second.bones[kHead]->Position());
    };
    // Compared exactly, without tolerance: the smallest difference in the order of work would
    // show.
    EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace engine
