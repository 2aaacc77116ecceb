/*
 * Builds a navigation mesh from a small hall and checks the points, paths and agent movement it
 * yields. The fixture lays out colliders under one object and hands that to Navigation::Build,
 * after which the walker's NavMeshAgent steers the walker frame by frame. Tests set a destination,
 * run the world and compare positions with the hall's measurements, so moving a collider means
 * working those numbers out again.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/world_test.h"

namespace engine {
namespace {

using test::IsNear;

const Vec3 kWest{-5, 0, 0};
const Vec3 kEast{5, 0, 0};

/// A hall with a tall block between its west and east, a desk, and a ramp up to a stage in the north.
class NavigationTest : public test::WorldTest {
protected:
    // The walker and its agent are members, so they exist before this body builds the mesh; the
    // agent has to cope with a mesh that comes later.
    NavigationTest() {
        Object& hall = world.NewObject("hall");
        hall.NewChild("floor", {0, -0.1f, 0}).Add<BoxCollider>(Vec3(20, 0.2f, 20));
        block = &hall.NewChild("block", {0, 1.5f, 0}).Add<BoxCollider>(Vec3(4, 3, 6));
        hall.NewChild("desk", {-5, 0.5f, -6}).Add<BoxCollider>(Vec3(2, 1, 1));
        hall.NewChild("stage", {0, 0.5f, 8}).Add<BoxCollider>(Vec3(4, 1, 3));
        // Tilted by 15 degrees, the 4 long ramp rises 4 * sin 15 = 1.04: its top meets the stage
        // near x = 2 at height 1 and dips into the floor near x = 5.8.
        hall.NewChild("ramp", {3.9f, 0.42f, 8}, Euler(0, 0, -15)).Add<BoxCollider>(Vec3(4, 0.1f, 2));
        hall.NewChild("zone", kWest).Add<BoxCollider>(Vec3(2)).isTrigger = true;
        Object& crate = hall.NewChild("crate", kEast);
        crate.Add<BoxCollider>(Vec3(2));
        crate.Add<Rigidbody>().SetKinematic(true);
        navigation.Build(hall);
    }

    // The extra 0.01 lets an agent with a stopping distance of 0 count as arrived.
    bool Arrives() {
        return RunUntil([&] { return agent.RemainingDistance() <= agent.stoppingDistance + 0.01f; }, 15);
    }

    Navigation& navigation = world.Service<Navigation>();
    BoxCollider* block = nullptr;
    Object& walker = world.NewObject("walker", kWest);
    NavMeshAgent& agent = walker.Add<NavMeshAgent>();
};

TEST_F(NavigationTest, OnlyFixedSolidsShapeTheMeshAndItLiesOnTheFloor) {
    for (const Vec3& open : {kWest, kEast})
        EXPECT_THAT(navigation.NearestPoint(open + kUp, 2).value(), IsNear(open, 0.001f));
    // The block reaches 2 from its middle along x and 3 along z, so a search of 1.5 finds no
    // floor.
    EXPECT_FALSE(navigation.NearestPoint({}, 1.5f)) << "inside the block";
    EXPECT_NEAR(navigation.NearestPoint({-5, 1, -6}, 3).value().y, 0, 0.001f) << "on the desk";

    const std::vector<Vec3> corners = navigation.FindPath(kWest, kEast);
    // Start, two corners of the block and end make four at the least.
    ASSERT_GE(corners.size(), 4U);
    EXPECT_THAT(corners.front(), IsNear(kWest, 0.001f));
    EXPECT_THAT(corners.back(), IsNear(kEast, 0.001f));
    EXPECT_THAT(navigation.FindPath(kWest, {50, 0, 0}), testing::IsEmpty());
}

TEST_F(NavigationTest, AnAgentWalksRoundTheBlockAndRestsInsideItsStoppingDistance) {
    agent.speed = 2;
    agent.stoppingDistance = 0.5f;
    ASSERT_TRUE(agent.SetDestination(kEast));
    // Hugging the block's corners would take 4.24 + 4 + 4.24 = 12.5; the expected length is
    // greater because the path keeps clear of them.
    EXPECT_NEAR(agent.RemainingDistance(), 13.4f, 0.5f);
    // 8 s at speed 2 covers 16, enough for the 13.4 of the path, so the agent is at rest when the
    // loop ends.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        const Vec3 before = walker.Position();
        RunFrames();
        ASSERT_LE(glm::distance(before, walker.Position()), 2.01f * test::kFrame);
        ASSERT_GT(glm::distance(block->ClosestPoint(walker.Position()), walker.Position()), 0.15f);
    }
    EXPECT_NEAR(glm::distance(walker.Position(), kEast), 0.45f, 0.05f);
    EXPECT_EQ(agent.Velocity(), Vec3());
    EXPECT_GT(glm::dot(walker.Forward(), Normalized(kEast - walker.Position())), 0.99f);

    agent.stoppingDistance = 0;
    agent.SetDestination({0, 1, 8});
    ASSERT_TRUE(Arrives());
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 1, 8), 0.1f));
}

TEST_F(NavigationTest, AnAgentStopsResumesAndFollowsItsObjectOffTheMeshAndBack) {
    agent.SetDestination(kEast);
    RunSeconds(0.5f);
    agent.SetStopped(true);
    const Vec3 halted = walker.Position();
    RunSeconds(0.5f);
    EXPECT_EQ(walker.Position(), halted);

    agent.SetStopped(false);
    walker.SetPosition({0, 40, 0});
    RunSeconds(0.5f);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_EQ(walker.Position(), Vec3(0, 40, 0));

    // The desk top is 1 above the mesh. One frame later the walker must still be near that height,
    // and it then heads for kEast, the destination set at the start.
    walker.SetPosition({-5, 1, -6});
    RunFrames();
    EXPECT_THAT(walker.Position(), IsNear(Vec3(-5, 1, -6), 0.1f)) << "it steps down from the desk, without a jump";
    ASSERT_TRUE(Arrives());
    EXPECT_THAT(walker.Position(), IsNear(kEast, 0.02f));

    EXPECT_FALSE(agent.Warp({0, 40, 0}));
    // A warp that succeeds puts the walker down on the floor and drops its path, so it stays
    // there.
    EXPECT_TRUE(agent.Warp(kWest + kUp));
    RunSeconds(0.5f);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_THAT(walker.Position(), IsNear(kWest, 0.001f));
}

TEST_F(NavigationTest, TheMeshGoesWithItsScene) {
    // The walker outlives the hall, so its agent must notice that the mesh is gone and refuse even
    // kWest, which was good before.
    walker.KeepAcrossScenes();
    agent.SetDestination(kEast);
    world.AddScene("void", [](World& next) { next.Service<Navigation>().Build(next.NewObject("nothing")); });
    world.LoadScene("void");
    expectedFaults = 1;
    RunFrames(2);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(kWest));
}

}  // namespace
}  // namespace engine
