/*
 * Asks the physics questions about the scene, by rays, sphere casts, overlaps and closest points,
 * and compares the answers with distances worked out from the shapes. Most scenes stand still, and
 * several queries come straight after an object is moved or a field is written, with no frame
 * between, so answers must follow the present state of the scene.
 */
#include "engine/assets/mesh.h"
#include "physics_test.h"

namespace engine {
namespace {

using test::IsNear;

class QueryTest : public PhysicsTest {
protected:
    std::string NameHit(Ray ray, float distance = kInfinity, LayerMask layers = LayerMask::Raycastable(),
                        Triggers triggers = Triggers::Ignore) {
        const auto hit = physics.Raycast(ray, distance, layers, triggers);
        // The object is the one that carries the collider, not the body above it, which is why a
        // hit on the body's child below gives "part".
        return hit ? hit->object->Name() : "nothing";
    }
};

TEST_F(QueryTest, RaysChooseByDistanceLayerAndKindAndSeeThisFramesMoves) {
    Block("around the eye", {});
    Block("trigger", {0, 0, 2}).isTrigger = true;
    Block("hidden", {0, 0, 4}).GetObject().SetLayer(Layer::IgnoreRaycast);
    Object& body = world.NewObject("body", {0, 0, 6});
    body.Add<Rigidbody>().SetKinematic(true);
    body.NewChild("part").Add<SphereCollider>();
    Block("far", {0, 0, 400});
    RunFrames(2);

    // Three units long on purpose: distances must still be in world units. If the length counted,
    // a range of 5.4 would reach 16.2 and hit the part.
    const Ray ray{{}, kForward * 3.0f};
    EXPECT_EQ(NameHit(ray), "part");
    EXPECT_EQ(NameHit(ray, 5.4f), "nothing");
    EXPECT_EQ(NameHit(ray, 9, LayerMask::All()), "hidden");
    EXPECT_EQ(NameHit(ray, 9, LayerMask::All(), Triggers::Include), "trigger");
    // A ray without direction hits nothing, even when it starts inside a collider.
    EXPECT_EQ(NameHit({{0, 0, 2}, {}}), "nothing");
    body.SetPosition({5, 0, 6});
    // No frame is run after the move, so the ray must already pass where the body was. It ends on
    // the near face of the far box, at 400 - 0.5 = 399.5.
    const auto hit = physics.Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(Vec3(0, 0, 399.5f), 0.003f));
    EXPECT_THAT(hit->normal, IsNear(-kForward, 0.02f));
    EXPECT_NEAR(hit->distance, 399.5f, 0.003f);
}

TEST_F(QueryTest, RaysFromAllAroundLandOnTheSurface) {
    const Collider* colliders[] = {
        &Floor(), &world.NewObject("limb", {0, 30, 0}, Euler(20, 30, 40)).Add<CapsuleCollider>(0.11f, 0.45f)};
    for (const Collider* collider : colliders) {
        for (int i = 0; i < 500; ++i) {
            const Vec3 direction = Euler(Dice().Range(5.0f, 90.0f), Dice().Range(0.0f, 360.0f), 0) * kForward;
            // Stays within 0.09 of the centre, inside the limb's radius of 0.11, so each ray is
            // bound to hit.
            const Vec3 target = collider->GetObject().Position() + kRight * Dice().Range(-0.09f, 0.09f);
            // Even the shallowest, shortest ray starts outside the floor: 0.7 * sin(5°) is 0.061
            // above the target, and the top is 0.05 above it.
            const auto hit = physics.Raycast({target - direction * Dice().Range(0.7f, 12.0f), direction});
            ASSERT_TRUE(hit && hit->collider.Get() == collider) << i;
            // Stepping off along the normal and asking for the closest point must lead back to the
            // hit, which checks point and normal together.
            ASSERT_THAT(collider->ClosestPoint(hit->point + hit->normal * 0.05f), IsNear(hit->point, 0.01f)) << i;
        }
    }
}

TEST_F(QueryTest, AMeshGivesTextureCoordinatesFromTheFrontAndAHullWhenItFalls) {
    auto quad = std::make_shared<Mesh>();
    quad->positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    quad->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    quad->AddSubMesh(std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    quad->Apply();
    Object& panel = world.NewObject("panel", {0, 0, 3});
    panel.SetLocalScale({4, 2, 1});
    panel.Add<MeshCollider>(quad);
    // Stands right in the way of the next ray, and without a mesh it must not stop it.
    world.NewObject("no mesh", {3, 0.5f, 1}).Add<MeshCollider>();

    const auto hit = physics.Raycast({{3, 0.5f, 0}, kForward});
    ASSERT_TRUE(hit);
    // Scaled by 4 and 2, the hit at (3, 0.5) is (0.75, 0.25) on the quad, and its texture
    // coordinates equal its positions.
    EXPECT_THAT(hit->textureCoord, IsNear(Vec2(0.75f, 0.25f), 0.001f));
    EXPECT_EQ(NameHit({{3, 0.5f, 6}, -kForward}), "nothing");
    EXPECT_THAT(hit->collider->ClosestPoint({9, 1, 0}), IsNear(Vec3(4, 1, 3), 0.01f));

    Floor();
    // Tipped by 80 degrees the front looks mostly upwards, so the panel lands on the back, which
    // rays pass through. It has to come to rest there all the same.
    panel.SetWorldPose({{0, 1, 0}, Euler(80, 0, 0)});
    panel.Add<Rigidbody>();
    RunSeconds(3);
    EXPECT_NEAR(panel.Position().y, 0, 0.02f);
}

TEST_F(QueryTest, ASweepReportsWhatItStartsInWithAUsablePoint) {
    Block("ahead", {-4, 0, 0});
    Block("beside", {0, 0, 1.5f});
    Block("around", {0.2f, 0, 0});
    Block("beyond", {-5, 0, 0});
    Block("off the corner", {2.1f, 0, 2.1f});

    std::vector<std::string> names;
    const auto hits = physics.SphereCastAll({{}, -kRight}, 2, 2);
    for (const RaycastHit& hit : hits) names.push_back(hit.object->Name());
    // The corner of the diagonal box is at (1.6, 1.6), about 2.26 away and out of the radius of 2.
    // The face of "beyond" is 4.5 away, half a unit past the reach of radius and distance
    // together.
    ASSERT_THAT(names, testing::ElementsAre("beside", "around", "ahead"));
    EXPECT_THAT(hits[0].point, IsNear(Vec3(0, 0, 1), 0.01f));
    // The start lies inside this box, so there is no nearest surface point to give and the box's
    // centre is reported.
    EXPECT_THAT(hits[1].point, IsNear(Vec3(0.2f, 0, 0), 0.01f));
    EXPECT_NEAR(hits[2].distance, 1.5f, 0.01f);
    EXPECT_EQ(physics.OverlapSphere({}, 2).size(), 2U);
}

TEST_F(QueryTest, BoundsAndClosestPointsFollowScaleAndFields) {
    Object& object = world.NewObject("limb", {1, 0, 0});
    object.SetLocalScale({2, 1, 3});
    auto& capsule = object.Add<CapsuleCollider>(0.5f, 4, Vec3(0, 1, 0), Axis::X);
    // The length takes the scale along its axis, 4 * 2 = 8, and the thickness the larger of the
    // other two, 2 * 0.5 * 3 = 3.
    EXPECT_THAT(capsule.WorldBounds().Size(), IsNear(Vec3(8, 3, 3), 0.001f));
    // Written straight to the field. The next query must use it: the centre is at height 1 and the
    // radius now 0.1 * 3, so the top is at 1.3.
    capsule.radius = 0.1f;
    EXPECT_THAT(capsule.ClosestPoint({2, 5, 0}), IsNear(Vec3(2, 1.3f, 0), 0.002f));
    // A point inside comes back exactly as it was given.
    EXPECT_EQ(capsule.ClosestPoint({2, 1.1f, 0}), Vec3(2, 1.1f, 0));
}

}  // namespace
}  // namespace engine
