/*
 * Drives the passenger's animator controller on the model from the assets and checks the state it
 * ends in, the bones and the blend shapes. Tests start a state or sample a clip, set bools and
 * triggers, and pass animation time through Run. World frames are not stepped, so what they see
 * comes from the animator alone.
 */
#include "scenes/passenger/passenger_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/instantiate.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/world_test.h"

namespace {

using namespace engine;

class PassengerMotion : public test::WorldTest {
protected:
    /// Seconds pass for the animator alone.
    void Run(float seconds) {
        for (float passed = 0; passed < seconds; passed += kStep) animator.Advance(kStep);
    }

    static constexpr float kStep = 0.05f;
    // Members are built in the order of declaration, and it matters: Instantiate gets just a path,
    // so the assets have to be provided first.
    Assets& assets = world.Provide<Assets>(test::AssetsFolder().string());
    Object& figure = Instantiate("models/passenger.glb");
    Animator& animator = figure.Add<Animator>(scenes::PassengerController());
};

TEST_F(PassengerMotion, EveryStateGivesWayToWhatTheBoolsAskFor) {
    // A row sets its bools together and gives the start of the state's name. Rows with several
    // bools fix which one wins, such as Sitting over Walking.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{}, "Idle"},
        {{"Talking"}, "Talk"},
        {{"Walking", "Happy", "Talking", "IsTurning"}, "Walk Happy"},
        {{"Walking", "IsMale", "CombatState"}, "Walk Male"},
        {{"Sad", "Talking"}, "Sad Talk"},
        {{"CombatState", "Talking"}, "Combat"},
        {{"Sitting", "Walking"}, "Seated"},
    };
    for (const auto& [bools, expected] : cases) {
        for (const auto& state : animator.Controller()->states) {
            if (state.name == scenes::kFlail) continue;  // lasts for as long as the fall
            // Bools are only set to true below, so the rows depend on Rebind to clear those left
            // by the run before.
            animator.Rebind();
            animator.Play(state.name, 0.9f);
            for (const std::string& name : bools) animator.SetBool(name, true);
            Run(2.2f);
            EXPECT_THAT(std::string(animator.CurrentState()), testing::StartsWith(expected)) << "from " << state.name;
        }
    }
}

TEST_F(PassengerMotion, TriggersNeitherInterruptAGetUpNorWaitForItsEnd) {
    animator.Play("Getting Up Back");
    animator.SetBool("CombatState", true);
    for (const char* trigger : {"HitTrigger", "PunchTrigger", "MissileSit"}) animator.SetTrigger(trigger);
    Run(2);
    EXPECT_EQ(animator.CurrentState(), "Getting Up Back");
    // At 2 seconds the get-up still runs; by 2.9 it has given way to the bool's state, so none of
    // the triggers was kept for later.
    Run(0.9f);
    EXPECT_EQ(animator.CurrentState(), "Combat");
}

TEST_F(PassengerMotion, OnAMissileAHandThatHoldsSomethingKeepsItOffTheHandlebar) {
    constexpr float kAloft = 0.3f;  // metres above the other hand
    const Object& left = figure.Require("LeftHand");
    const Object& right = figure.Require("RightHand");
    // side is the sign of the expected height difference. With the right hand full it is -1, so a
    // left hand 0.4 below the right gives -0.4 * -1 = 0.4, which passes.
    for (const auto& [full, side] :
         {std::pair{"", 0.0f}, {scenes::kLeftHandFull, 1.0f}, {scenes::kRightHandFull, -1.0f}}) {
        animator.Rebind();
        animator.Play("Idle");
        if (side != 0) animator.SetBool(full, true);
        animator.SetTrigger("MissileSit");
        Run(4.5f);
        const float leftAbove = left.Position().y - right.Position().y;
        if (side == 0) {
            EXPECT_NEAR(leftAbove, 0, 0.05f) << "both hands hold the handlebar";
        } else {
            EXPECT_GT(leftAbove * side, kAloft) << full;
        }
    }
}

TEST_F(PassengerMotion, GetUpsStartTheWayABodyIsTakenToLie) {
    const Object& hips = figure.Require("Hips");
    for (const auto& [clip, side] : {std::pair{"Getting Up Front", -1.0f}, {"Getting Up Back", 1.0f}}) {
        ASSERT_TRUE(animator.Sample(clip, 0));
        EXPECT_THAT(hips.Rotation() * kUp * side, test::IsNear(kForward, 0.05f)) << clip;
        EXPECT_EQ(EulerAngles(hips.Rotation()).x > 180, side < 0) << clip;
    }
}

TEST_F(PassengerMotion, ClipsMoveTheFaceAndLeaveTheFeaturesAlone) {
    constexpr int kGender = 0;
    constexpr int kHappy = 26;
    SkinnedMeshRenderer& body = *figure.GetInChildren<SkinnedMeshRenderer>();
    body.SetBlendShapeWeight(kGender, 200);
    for (const bool happy : {true, false}) {
        animator.SetBool("Happy", happy);
        Run(1);
        EXPECT_NEAR(body.BlendShapeWeight(kHappy), happy ? 100 : 0, 1);
        EXPECT_EQ(body.BlendShapeWeight(kGender), 200);
    }
}

TEST_F(PassengerMotion, APlantedFootKeepsItsPlaceOnTheGround) {
    const Object& foot = figure.Require("RightFoot");
    for (const char* walk : {"Walk Male", "Walk Female", "Walk Happy", "Walk Sad"}) {
        const auto placeAt = [&](float seconds) {
            animator.Sample(walk, seconds);
            // The figure itself stays where it is, so the distance walked by then is added. A foot
            // that slides back at walking speed gives the same sum at 0.1 and 0.165 seconds.
            return foot.Position() + kForward * scenes::kPassengerWalkSpeed * seconds;
        };
        EXPECT_THAT(placeAt(0.165f), test::IsNear(placeAt(0.1f), 0.005f)) << walk;
    }
}

}  // namespace
