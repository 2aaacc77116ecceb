/*
 * Drives the first-person player with simulated keys and look input on a flat floor, then compares
 * position, view angles, field of view and sprint bar with worked-out values. The fixture wires
 * the floor and player into the world and lets two frames settle. Expected numbers depend on
 * elapsed time, so adding or removing a run of frames shifts later checks in the same test.
 */
#include "scenes/common/walking_player.h"

#include <optional>

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "support/world_test.h"

namespace scenes {
namespace {

using test::IsNear;

class WalkingPlayerTest : public test::WorldTest {
protected:
    WalkingPlayerTest() {
        world.Provide<Assets>(test::AssetsFolder());
        world.Wire([this](World& scene) {
            // The box is 1 m thick and centred at -0.5, which puts its top at y = 0; the standing
            // body's centre is then at y = 1.
            scene.NewObject("floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(200, 1, 200));
            player.emplace(AddWalkingPlayer(scene, {}));
        });
        RunFrames(2);
    }

    void Tap(Key key) {
        input.SetKey(key, true);
        input.SetKey(key, false);
        RunFrames();
    }

    /// Metres covered in the next second, once it is under way.
    float Pace() {
        // The tenth of a second lets the body get up to speed. Distance over the following whole
        // second equals metres per second, and a call uses 1.1 s in all.
        RunSeconds(0.1f);
        const Vec3 from = player->body.Position();
        RunSeconds(1);
        return glm::length(Flat(player->body.Position() - from));
    }

    Input& input = world.Service<Input>();
    std::optional<WalkingPlayer> player;
};

TEST_F(WalkingPlayerTest, LooksAboutWalksWhereItFacesAndSlidesAlongAWall) {
    input.AddLook({45, 100});
    RunFrames();
    // Each unit of look turns two degrees, so 45 gives a yaw of 90. The 100 would tilt the view by
    // 200 but stops at 50 degrees up, which reads as 360 - 50 = 310.
    EXPECT_THAT(player->eye.Euler(), IsNear(Vec3(310, 90, 0), 0.01f));
    EXPECT_TRUE(input.IsCursorLocked());

    input.SetKey(Key::W, true);
    RunSeconds(1);
    EXPECT_THAT(player->body.Position(), IsNear(Vec3(player->controller.walkSpeed, 1, 0), 0.1f));
    EXPECT_NE(player->controller.joint->LocalPosition().x, 0);

    // The wall is 0.1 m thick and centred at 5.05, so its near face is at x = 5. The body's centre
    // comes to rest 0.28 m short of that.
    world.NewObject("wall", {5.05f, 1, 0}).Add<BoxCollider>(Vec3(0.1f, 4, 50));
    // Facing +x, left is +z, so holding both keys pushes into the wall while sliding along it.
    input.SetKey(Key::A, true);
    RunSeconds(1);
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        ASSERT_NEAR(player->body.Position().x, 4.72f, 0.006f) << "it must not shudder";
    }
    EXPECT_GT(player->body.Position().z, 3.4f);

    input.SetKey(Key::W, false);
    input.SetKey(Key::A, false);
    EXPECT_TRUE(RunUntil([&] { return player->body.Get<Rigidbody>()->IsSleeping(); }, 4));
    EXPECT_NEAR(player->eye.Position().y, WalkingPlayer::kEyeHeight, 0.01f);
}

TEST_F(WalkingPlayerTest, ASprintEndsAZoomEmptiesTheBarAndCoolsDown) {
    FirstPersonController& controller = player->controller;
    const Object& bar = controller.sprintBar->GetObject();
    const Ref<CanvasGroup> group = bar.GetInParents<CanvasGroup>();
    EXPECT_THAT(bar.Get<UiRect>()->size, IsNear(Vec2(382, 8.8f), 0.01f));
    EXPECT_EQ(group->Alpha(), 0);
    Tap(Key::MouseRight);
    RunSeconds(2);
    EXPECT_NEAR(player->camera.fieldOfView, controller.zoomFOV, 0.1f);

    input.SetKey(Key::W, true);
    input.SetKey(Key::LeftShift, true);
    EXPECT_NEAR(Pace(), controller.sprintSpeed, 0.05f);
    EXPECT_NEAR(player->camera.fieldOfView, controller.sprintFOV, 0.1f);
    // Pace has sprinted for 1.1 s of the 5 s that a full bar lasts, which leaves 1 - 0.22 = 0.78
    // of its width.
    EXPECT_NEAR(bar.LocalScale().x, 1 - 1.1f / 5, 0.01f);
    EXPECT_EQ(group->Alpha(), 1);

    const Ref<Rigidbody> body = player->body.Get<Rigidbody>();
    // That makes 5.4 s with the key down: the bar has run out and the body walks. At 5.6 s the
    // cooldown is over and it sprints again.
    RunSeconds(4.3f);
    EXPECT_NEAR(body->Velocity().z, controller.walkSpeed, 0.01f);
    RunSeconds(0.2f);
    EXPECT_NEAR(body->Velocity().z, controller.sprintSpeed, 0.01f);

    input.SetKey(Key::LeftShift, false);
    RunSeconds(5.5f);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_NEAR(player->camera.fieldOfView, controller.fov, 0.1f);
}

TEST_F(WalkingPlayerTest, CrouchingHalvesThePaceAndSprintingOutOfItLeavesItAsItWas) {
    const float walk = player->controller.walkSpeed;
    input.SetKey(Key::W, true);
    input.SetKey(Key::LeftControl, true);
    EXPECT_NEAR(Pace(), walk / 2, 0.05f);
    EXPECT_NEAR(player->body.Position().y, 0.75f, 0.01f);

    // Two taps, then the release of the crouch key, give three chances to undo the halved speed.
    // Undoing it more than once would leave the pace above the walking speed.
    Tap(Key::LeftShift);
    Tap(Key::LeftShift);
    EXPECT_EQ(player->body.LocalScale().y, 1);  // the sprint stood it up while the key is still held
    input.SetKey(Key::LeftControl, false);
    EXPECT_NEAR(Pace(), walk, 0.05f);
    EXPECT_NEAR(player->body.Position().y, 1, 0.01f);
}

TEST_F(WalkingPlayerTest, JumpsOnlyFromTheGroundAndOutOfAToggledCrouch) {
    Tap(Key::Space);
    RunSeconds(0.3f);
    EXPECT_GT(player->body.Position().y, 1.5f);
    // This tap comes in mid-air. If it started a second jump, the body would not be back at
    // standing height 0.55 s later.
    Tap(Key::Space);
    RunSeconds(0.55f);
    EXPECT_NEAR(player->body.Position().y, 1, 0.02f);

    player->controller.holdToCrouch = false;
    Tap(Key::LeftControl);
    RunSeconds(0.5f);
    EXPECT_EQ(player->body.LocalScale().y, 0.75f);
    Tap(Key::Space);
    EXPECT_EQ(player->body.LocalScale().y, 1);
}

TEST_F(WalkingPlayerTest, AForcedLookTurnsAFifthEachFrameThenHandsTheViewBack) {
    Object& target = world.NewObject("rocket", player->eye.Position() + kRight * 10.0f);
    player->controller.CameraLookAt(2, target);
    // Each frame closes a fifth of the angle left to 90: 18, then 18 + 72 / 5 = 32.4, then 32.4 +
    // 57.6 / 5 = 43.92. The opposing look input must change nothing.
    for (const float yaw : {18.0f, 32.4f, 43.92f}) {
        input.AddLook({-30, 0});
        RunFrames();
        EXPECT_NEAR(player->eye.Euler().y, yaw, 0.05f);
        EXPECT_NEAR(player->body.Euler().y, yaw, 0.05f);
    }
    // Ten metres up at ten metres away is 45 degrees, read as 315. Once the forced look has ended,
    // 5 units of input turn the yaw from 90 to 100.
    target.SetPosition(target.Position() + kUp * 10.0f);
    RunSeconds(2);
    input.AddLook({5, 0});
    RunFrames();
    EXPECT_THAT(player->eye.Euler(), IsNear(Vec3(315, 100, 0), 0.1f));
}

TEST_F(WalkingPlayerTest, TheCameraShakesForItsTime) {
    player->controller.PlayNoise(1);
    RunSeconds(0.95f);
    EXPECT_NE(player->eye.LocalPosition(), Vec3());
    RunSeconds(0.1f);
    // Exact equality is meant here: the shake has to put the eye back at zero, not merely near it.
    EXPECT_EQ(player->eye.LocalPosition(), Vec3());
}

}  // namespace
}  // namespace scenes
