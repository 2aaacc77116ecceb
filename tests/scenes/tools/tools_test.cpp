/*
 * Tries the player's tools, and what they do to a passenger, in the checkpoint scene. SetUp builds
 * the scene and skips the cutscene; a test then brings out a tool with Show, fires it with Shoot
 * and lets frames run. Tests about the passenger first wait until one has arrived and is in the
 * search state.
 */
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/gameplay/checkpoint/collider_events.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"
#include "game/gameplay/tools/projectile.h"
#include "game/gameplay/tools/scaner.h"
#include "game/gameplay/tools/sling_shot.h"
#include "game/gameplay/tools/spring_punch.h"
#include "game/gameplay/tools/trajectory.h"
#include "game/gameplay/tools/trumpet.h"
#include "scenes/checkpoint/checkpoint.h"
#include "scenes/gameplay.h"
#include "support/world_test.h"

namespace scenes {
namespace {

using test::IsNear;

class Tools : public test::WorldTest {
protected:
    void SetUp() override {
        world.Provide<Assets>(test::AssetsFolder().string());
        world.Wire(BuildCheckpoint);
        RunFrames();
        GameManager::Instance()->SkipCutscene();
        RunFrames();
    }

    template <class T>
    T& Show() {
        // Searches inactive objects as well, so it also brings back a tool that a test has put
        // down.
        T& tool = *world.FindComponent<T>(Among::All);
        tool.GetObject().SetActive(true);
        RunFrames();
        return tool;
    }

    AiCharacter& AwaitPassenger() {
        EXPECT_TRUE(RunUntil([] { return Crowd()->GetCurrentAI() && Crowd()->GetCurrentAI()->inSearchState; }, 40));
        return *Crowd()->GetCurrentAI();
    }
};

TEST_F(Tools, AShotFollowsTheArcThatWasShown) {
    SlingShot& slingshot = Show<SlingShot>();
    const Object& arc = Show<Trajectory>().GetObject();
    slingshot.start->SetLocalEuler({-30, 0, 0});
    // The arc needs a frame to follow the new tilt before its points are read.
    RunFrames();
    const std::vector<Vec3>& points = arc.Get<LineRenderer>()->points;
    EXPECT_NEAR(arc.ToWorld(points.back()).y, 0, 0.01f);

    slingshot.Shoot();
    const Object& shot = world.FindComponent<Projectile>()->GetObject();
    // Points are local to the arc, so the highest one is picked there and then taken to world
    // space, where the shot is tracked.
    const Vec3 top = arc.ToWorld(*std::ranges::max_element(points, {}, [](Vec3 point) { return point.y; }));
    EXPECT_TRUE(RunUntil([&] { return glm::distance(shot.Position(), top) < 0.12f; }, 1));
}

TEST_F(Tools, ThereIsNoArcWithoutSpeedOrSegments) {
    Trajectory& arc = Show<Trajectory>();
    // Ten segments have eleven ends. Without segments or without speed the line must be empty, not
    // a single point.
    for (const auto& [resolution, velocity, points] : {std::tuple(10, 5.0f, 11U), {0, 5.0f, 0U}, {10, 0.0f, 0U}}) {
        arc.resolution = resolution;
        arc.velocity = velocity;
        RunFrames();
        EXPECT_EQ(arc.GetObject().Get<LineRenderer>()->points.size(), points);
    }
}

TEST_F(Tools, TheSlingshotReloadsWithAnotherColourAndKeepsItsAmmunition) {
    SlingShot& slingshot = Show<SlingShot>();
    ProjectileMaterial& tints = *slingshot.GetObject().Get<ProjectileMaterial>();
    tints.random = true;
    slingshot.SetBulletIndex(2);
    // Both lie outside the valid indices and must leave 2 selected, which is the egg expected
    // below.
    for (const int outside : {-1, 3}) slingshot.SetBulletIndex(outside);
    // The colour is drawn at random, so one round could differ from the last by luck; eight make a
    // repeat likely to show.
    for (int round = 0; round < 8; ++round) {
        const std::shared_ptr<Material> loaded = tints.duckMesh->SharedMaterial();
        slingshot.Shoot();
        // The second shot comes before the reload and must not add a projectile. The wait below
        // also has to outlast the first one, as the next round again expects exactly one.
        slingshot.Shoot();
        const auto shots = world.FindComponents<Projectile>();
        ASSERT_EQ(shots.size(), 1U);
        EXPECT_EQ(shots[0]->mainObject->Name(), "Egg");
        EXPECT_EQ(shots[0]->mainObject->Get<Renderer>()->SharedMaterial(), loaded);
        RunSeconds(5.1f);
        EXPECT_NE(tints.duckMesh->SharedMaterial(), loaded);
    }
}

TEST_F(Tools, AScannerThatIsPutDownForgetsItsScan) {
    Scaner& scanner = Show<Scaner>();
    scanner.Shoot();
    RunSeconds(1);
    scanner.GetObject().SetActive(false);
    Show<Scaner>().Shoot();
    // The blink is due about 1.5 seconds after a shot. Had the first second of the earlier scan
    // still counted, it would come after about half a second, inside this window.
    EXPECT_FALSE(RunUntil([&] { return scanner.blink->IsActive(); }, 1.4f));
    EXPECT_TRUE(RunUntil([&] { return scanner.blink->IsActive(); }, 0.2f));
}

TEST_F(Tools, AGloveThatIsPutDownInMidPunchComesBackHarmless) {
    SpringPunch& glove = Show<SpringPunch>();
    const Object& fist = glove.GetObject().Require("Glove");
    const Vec3 rest = fist.LocalPosition();
    glove.Shoot();
    RunSeconds(0.2f);
    // Makes sure that the glove is put down while the fist is far out; otherwise the checks below
    // would prove nothing.
    ASSERT_GT(fist.LocalPosition().z, rest.z + 1);
    glove.GetObject().SetActive(false);
    Show<SpringPunch>();
    EXPECT_THAT(fist.LocalPosition(), IsNear(rest, 0.01f));
    EXPECT_FALSE(glove.colliderEvents->GetObject().Get<Collider>()->IsEnabled());
}

TEST_F(Tools, AToggledTrumpetSoundsUntilTheNextPress) {
    Trumpet& trumpet = Show<Trumpet>();
    // The toggled case has to come last, because the press after the loop needs a trumpet that
    // still sounds.
    for (const bool toggled : {false, true}) {
        trumpet.isToogle = toggled;
        trumpet.Shoot();
        RunSeconds(2);
        EXPECT_EQ(trumpet.target->IsEmitting(), toggled);
    }
    trumpet.Shoot();
    EXPECT_FALSE(trumpet.target->IsEmitting());
}

TEST_F(Tools, NoiseNeverLeavesAFallenPassengerLimp) {
    using enum AiCharacter::CharacterState;
    AiCharacter& passenger = AwaitPassenger();
    passenger.NoiseEffect();  // its end falls due while he is down
    RunSeconds(2.5f);
    passenger.Hips->Get<OnHit>()->OnRaycastHit(kForward, 150, /*isRegdoll=*/true, false, false);
    // The condition makes the noise itself, so it strikes in each frame that he is down. RunUntil
    // asks once more after the condition has held, so it also strikes him while he gets up.
    const auto getsUp = [&] {
        passenger.NoiseEffect();
        return passenger.CurrentState() != Regdoll;
    };
    ASSERT_TRUE(RunUntil(getsUp, 8));
    EXPECT_EQ(passenger.CurrentState(), GettingUp);
}

TEST_F(Tools, APassengerTakesOneRideAtATime) {
    // Held as a Ref because he is destroyed during the test; the Ref turning empty is how the end
    // of the jet pack ride is noticed.
    const Ref<AiCharacter> passenger = AwaitPassenger();
    const auto rides = [&] {
        return std::ranges::count_if(world.TopLevelObjects(),
                                     [](Object* top) { return top->Name().ends_with("Ride(Clone)"); });
    };
    const auto pester = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            RunSeconds(1);
            // Whichever ride he is on, both kinds are asked for again each second, and the count
            // must stay at one.
            passenger->MissileSit(0);
            passenger->GenerateJetPack();
            passenger->NoiseEffect();
            ASSERT_EQ(rides(), 1);
        }
    };
    passenger->MissileSit(0);
    pester(9);
    ASSERT_TRUE(RunUntil([&] { return passenger->CurrentState() == AiCharacter::CharacterState::Idle; }, 15));
    passenger->GenerateJetPack();
    pester(9);
    EXPECT_TRUE(RunUntil([&] { return !passenger; }, 2));
    EXPECT_EQ(AwaitPassenger().ID, 1);
}

}  // namespace
}  // namespace scenes
