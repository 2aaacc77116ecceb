/*
 * Checks how single bodies fall, rest, sleep, take forces and follow hand-written positions.
 * Scenes are built from the fixture's boxes and balls, run for some frames or seconds, and
 * compared with positions worked out from speed, size and time. Settings are often changed in the
 * midst of a run, such as kinematic mode, parent, scale or colliders, since what has to hold is
 * that the simulation picks up such changes without losing speed or place.
 */
#include "physics_test.h"

namespace engine {
namespace {

using test::IsNear;
using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, RestsOnItsChildrensScaledCollidersAndWakesWhenTheFloorGoes) {
    BoxCollider& floor = Floor();
    Object& table = world.NewObject("table", {0, 2, 0});
    table.SetLocalScale(Vec3(2));
    Rigidbody& body = table.Add<Rigidbody>();
    // Six units wide once scaled, this would hold the table far above the floor if triggers
    // carried weight.
    table.Add<BoxCollider>(Vec3(3)).isTrigger = true;
    for (const float side : {-0.3f, 0.3f})
        table.NewChild("leg", {side, -0.2f, 0}).Add<BoxCollider>(Vec3(0.2f, 0.2f, 1));

    ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }, 5));
    // The legs are centred 0.2 * 2 = 0.4 below the table and reach another 0.1 * 2 = 0.2 down, so
    // the table rests at 0.6.
    EXPECT_THAT(table.Position(), IsNear(Vec3(0, 0.6f, 0), 0.02f));

    // The body is asleep, so it has to be woken by the loss of what it lies on, or it would hang
    // in the air.
    floor.SetEnabled(false);
    RunSeconds(1);
    EXPECT_LT(table.Position().y, -3);
}

TEST_F(RigidbodyTest, ForcesCountRightAfterLeavingKinematicMode) {
    // Speeds that a push of 10 gives a mass of 2. A force lasts one step of 0.02, so 10 * 0.02 / 2
    // = 0.1; an impulse gives 10 / 2 = 5; a change of velocity ignores the mass.
    const std::pair<ForceMode, float> cases[] = {
        {ForceMode::Force, 0.1f}, {ForceMode::Impulse, 5}, {ForceMode::VelocityChange, 10}};
    Rigidbody& body = Ball("ball", {});
    body.mass = 2;
    body.useGravity = false;
    for (const auto& [mode, speed] : cases) {
        body.SetKinematic(true);
        // Pushing a kinematic body must leave nothing behind, or the ball would drift upwards once
        // it is released.
        body.AddForce(kUp * 99.0f, mode);
        body.GetObject().SetPosition({});
        RunFrames(3);
        body.SetKinematic(false);
        body.AddForce(kRight * 10.0f, mode);
        RunSeconds(1);
        // After one second the distance equals the speed.
        EXPECT_THAT(body.GetObject().Position(), IsNear(kRight * speed, speed * 0.04f));
    }
}

TEST_F(RigidbodyTest, MovesEvenlyEachFrameWhileItIsTurnedByHand) {
    Rigidbody& body = Ball("player", {});
    body.useGravity = false;
    body.freezeRotation = true;
    body.SetVelocity({3, 0, 0});
    RunFrames(3);
    Object& object = body.GetObject();
    for (int frame = 1; frame <= 30; ++frame) {
        const Vec3 before = object.Position();
        // Writing the rotation must not disturb the smooth movement between steps. The position
        // has to advance by the same amount each frame, whether or not a step falls into it.
        object.SetEuler({0, frame * 2, 0});
        RunFrames();
        ASSERT_THAT(object.Position() - before, IsNear(Vec3(3 * test::kFrame, 0, 0), 0.001f)) << frame;
        ASSERT_NEAR(object.Euler().y, frame * 2, 0.01f);
    }

    // A jump by hand keeps the velocity: one second later the ball is 3 further along, at the new
    // height.
    object.SetPosition({0, 50, 0});
    RunSeconds(1);
    EXPECT_THAT(object.Position(), IsNear(Vec3(3, 50, 0), 0.1f));
}

TEST_F(RigidbodyTest, NestedBodiesSimulateInWorldSpace) {
    Floor();
    Rigidbody& parent = Ball("parent", {0, 5, 0});
    Object& child = Ball("child", {3, 0.25f, 0}).GetObject();
    child.SetParent(parent.GetObject());
    RunSeconds(3);
    parent.SetVelocity({-2, 3, 0});
    RunSeconds(1);
    EXPECT_LT(parent.GetObject().Position().x, -1);
    // The child has a body of its own, so it lies still on the floor while its parent falls and is
    // thrown away from it.
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 0.25f, 0), 0.01f));
}

TEST_F(RigidbodyTest, AKinematicBodyFromAfarPushesASleepingOne) {
    Floor();
    Rigidbody& ball = Ball("ball", {0, 0.25f, 0});
    Object& broom = Block("broom", {-4, 0.5f, 0}).GetObject();
    broom.Add<Rigidbody>().SetKinematic(true);
    ASSERT_TRUE(RunUntil([&] { return ball.IsSleeping(); }, 4));
    for (int frame = 0; frame < 150; ++frame) {
        // Moved by position alone, the broom must still push as something with speed, and wake the
        // ball when it arrives.
        broom.SetPosition(broom.Position() + kRight * (2 * test::kFrame));
        RunFrames();
    }
    // In contact the centres are 0.5 + 0.25 = 0.75 apart, so the ball has been pushed ahead and
    // not passed through.
    EXPECT_GT(ball.GetObject().Position().x, broom.Position().x + 0.6f);
}

TEST_F(RigidbodyTest, AFastShotStopsAtAThinWallUnlessToldToPass) {
    constexpr Layer kGhosts{9};
    BoxCollider& wall = Block("wall", {5, 0, 0}, {0.05f, 20, 20});
    physics.SetLayersMeet(kGhosts, Layer::Default, false);
    std::vector<Object*> shots;
    for (int i = 0; i < 4; ++i) {
        Rigidbody& shot = Ball("shot", {0, 0, i}, 0.05f);
        // At 60 units per second a step of 0.02 covers 1.2, far more than the wall's 0.05, so the
        // shot has to be stopped between steps.
        shot.SetVelocity({60, 0, 0});
        shots.push_back(&shot.GetObject());
    }
    // Three ways of passing, one per shot: by layer, by a single pair of colliders, and by
    // switching off detection on the body. Unhindered they get to 60 * 0.3 = 18.
    shots[1]->SetLayer(kGhosts);
    physics.IgnoreCollision(wall, *shots[2]->Get<Collider>());
    shots[3]->Get<Rigidbody>()->detectCollisions = false;
    RunSeconds(0.3f);
    EXPECT_LT(shots[0]->Position().x, 5);
    for (int i = 1; i < 4; ++i) EXPECT_GT(shots[i]->Position().x, 15) << i;
}

TEST_F(RigidbodyTest, AnItemIsCarriedScaledAndThrownAgain) {
    Floor();
    Rigidbody& player = Ball("player", {0, 0.5f, 0}, 0.5f);
    // Without this the ball could roll and swing the carried item around with it.
    player.freezeRotation = true;
    Object& item = world.NewObject("item", {2, 0.3f, 0});
    Rigidbody& body = item.Add<Rigidbody>();
    BoxCollider& inner = item.NewChild("inner").Add<BoxCollider>(Vec3(0.2f));
    RunSeconds(1);

    body.SetKinematic(true);
    inner.SetEnabled(false);
    item.SetParent(player.GetObject());
    item.SetLocalPosition({0, 0.2f, 0});
    item.SetLocalScale(Vec3(0.5f));
    player.GetObject().SetPosition({0, 0.5f, 5});
    RunSeconds(1);
    // The player's height of 0.5 plus the local 0.2, in the place the player was moved to.
    EXPECT_THAT(item.Position(), IsNear(Vec3(0, 0.7f, 5), 0.02f));

    item.SetLocalScale(Vec3(2));
    item.SetPosition({0, 1, 6});
    body.SetKinematic(false);
    // Given while the item is still parented and its collider is off. Neither the change of parent
    // nor the new collider may lose the push.
    body.AddForce(kForward * 150.0f);
    item.SetParent({});
    inner.SetEnabled(true);
    ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }, 6));
    // The box of 0.2 doubled by the scale is 0.4 high, so its centre rests at 0.2.
    EXPECT_NEAR(item.Position().y, 0.2f, 0.01f);
    EXPECT_GT(item.Position().z, 7);
}

}  // namespace
}  // namespace engine
