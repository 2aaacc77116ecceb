/*
 * Plays a small figure's clips in a test world and reads the outcome from its bones, blend shapes
 * and heard events. Boxer gives each state its own range of hip positions, 0 for Idle, 10 for Walk
 * and -10 to -20 for Punch, so HipsX shows how far a blend has gone. Look-at rigs and the simpler
 * ClipPlayer are tested the same way, by running frames or seconds of world time.
 */
#include "engine/animation/animator.h"

#include <functional>

#include "engine/animation/animation_event_listener.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/controller_builder.h"
#include "engine/animation/look_at_rig.h"
#include "engine/assets/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/world_test.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the names of the events it hears, in order. The reaction runs inside the animator's own
// call, so a test can change the animator in the middle of an event.
class Ear final : public Component, public AnimationEventListener {
public:
    std::vector<std::string> heard;
    std::function<void()> reaction;

    void OnAnimationEvent(std::string_view name) override {
        heard.emplace_back(name);
        if (reaction) reaction();
    }
};

/// Moves the hips evenly along X for a second.
ClipBuilder Slide(std::string name, float from, float to) {
    return ClipBuilder(std::move(name)).Position("Hips", {{0, kRight * from}, {1, kRight * to, Ease::Linear}});
}

std::shared_ptr<const AnimatorController> Boxer() {
    ControllerBuilder boxer;
    boxer.State("Idle", Slide("Idle", 0, 0).Loop().Build());
    boxer.State("Walk", Slide("Walk", 10, 10).Event(0, "Left").Event(1, "Right").Loop().Build());
    // The state is called Punch and its clip Jab, which tells a lookup by state from one by clip.
    // At speed 2 the one-second clip is over in 0.5 seconds, with "Hit" at 0.25.
    boxer
        .State("Punch", Slide("Jab", -10, -20)
                            .Angles("Head", {{0, {0, 30, 0}}})
                            .ShapeWeight("Body", "Angry", {{0, 80}})
                            .Event(0.5f, "Hit")
                            .Event(1, "Done")
                            .Build())
        .Speed(2);
    boxer.From("Idle").To("Walk").When("Walking").Fade(0.5f);
    boxer.From("Walk").To("Idle").Unless("Walking").After(0.5f).Fade(0);
    boxer.FromAny().To("Punch").On("PunchTrigger").Fade(0.2f);
    boxer.From("Punch").To("Idle").AtEnd().Fade(0.2f);
    return boxer.Build();
}

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        auto mesh = std::make_shared<Mesh>();
        mesh->blendShapes = {{"Blink"}, {"Angry"}};
        face.mesh = mesh;
    }

    float HipsX() const { return hips.LocalPosition().x; }
    // Signed, so that a turn to the left reads as -20 and not 340.
    float HeadYaw() const { return SignedAngle(head.Euler().y); }

    /// The farthest that the hips move in one of so many frames.
    float LongestStride(int frames) {
        float longest = 0;
        for (; frames > 0; --frames) {
            const float before = HipsX();
            RunFrames();
            longest = std::max(longest, std::abs(HipsX() - before));
        }
        return longest;
    }

    LookAtRig& LookAt(Vec3 point) {
        auto& rig = figure.Add<LookAtRig>();
        rig.bone = head;
        rig.target = world.NewObject("Target", point);
        return rig;
    }

    Object& figure = world.NewObject("Figure");
    Object& hips = figure.NewChild("Hips");
    Object& head = hips.NewChild("Head");
    SkinnedMeshRenderer& face = figure.NewChild("Body").Add<SkinnedMeshRenderer>();
    Animator& animator = figure.Add<Animator>(Boxer());
    Ear& ear = figure.Add<Ear>();
};

// A setter must match its parameter's type: SetBool cannot fire the trigger, nor SetTrigger turn
// on the bool, so the figure stays in Idle.
TEST_F(AnimatorTest, ParametersAndStatesAreFoundByNameAndType) {
    animator.SetBool("PunchTrigger", true);
    animator.SetTrigger("Walking");
    animator.SetBool("Flying", true);
    animator.Play("Fly");
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(log.Count(LogLevel::Warning, "no state 'Fly'"), 1);
    EXPECT_TRUE(animator.HasState("Base Layer.Punch"));
    EXPECT_FALSE(animator.HasState(""));
    EXPECT_EQ(animator.Bone(HumanBone::Head), Ref<Object>(head));
    EXPECT_FALSE(animator.Bone(HumanBone::Chest));
}

TEST_F(AnimatorTest, AFadeThatIsInterruptedAgainAndAgainNeverPops) {
    animator.SetBool("Walking", true);
    RunSeconds(0.25f);
    EXPECT_NEAR(HipsX(), 5, 0.1f);
    for (int punch = 0; punch < 3; ++punch) {
        animator.SetTrigger("PunchTrigger");
        // A cut from the blended pose to the punch's start at -10 would move the hips by many
        // units in one frame.
        EXPECT_LT(LongestStride(1), 0.5f);
        EXPECT_LT(LongestStride(6), 3);
        EXPECT_LT(animator.Progress(), 0.3f);
    }
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndExitTimesLeadBack) {
    animator.SetTrigger("PunchTrigger");
    // Clip time is 0.9 by now, past "Hit" and short of "Done".
    RunSeconds(0.45f);
    EXPECT_TRUE(animator.IsInState("Punch"));
    EXPECT_THAT(ear.heard, ElementsAre("Hit"));
    RunSeconds(1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_THAT(ear.heard, ElementsAre("Hit", "Done"));
    // Idle has no track for the head, so the animator itself has to put it back to rest.
    EXPECT_NEAR(HeadYaw(), 0, 0.01f);
}

TEST_F(AnimatorTest, ALoopFiresEachRoundAndIsLeftOnlyAtItsExitTime) {
    animator.SetBool("Walking", true);
    // One long step crosses the end of the first round and has to fire its events in order: "Left"
    // at 0, "Right" at 1 and "Left" again as round two begins.
    animator.Advance(1.7f);
    EXPECT_THAT(ear.heard, ElementsAre("Left", "Right", "Left"));
    animator.SetBool("Walking", false);
    // Walk time is now 2.4, and its next exit is at 2.5. The step after that reaches 2.7 and
    // leaves.
    animator.Advance(0.7f);
    EXPECT_TRUE(animator.IsInState("Walk"));
    animator.Advance(0.3f);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, PlaySampleAndRebindActAtOnce) {
    animator.Play("Punch", 1);
    EXPECT_TRUE(animator.IsInState("Punch"));
    animator.Advance(0);
    EXPECT_EQ(HipsX(), -20);
    EXPECT_THAT(ear.heard, IsEmpty());

    animator.SetBool("Walking", true);
    // Sample takes clip names, not state names. Halfway through Jab the hips are at -15.
    EXPECT_FALSE(animator.Sample("Punch", 0));
    EXPECT_TRUE(animator.Sample("Jab", 0.5f));
    EXPECT_NEAR(HipsX(), -15, 0.01f);

    animator.Rebind();
    animator.Advance(0);
    EXPECT_FALSE(animator.GetBool("Walking"));
    EXPECT_EQ(HipsX(), 0);
    EXPECT_NEAR(HeadYaw(), 0, 0.01f);
}

TEST_F(AnimatorTest, WhileDisabledItWritesNothingAndForgetsNothing) {
    animator.Play("Punch", 0.25f);
    animator.SetEnabled(false);
    animator.SetBool("Walking", true);
    hips.SetLocalPosition(kRight * 99.0f);
    RunSeconds(1);
    EXPECT_EQ(HipsX(), 99);

    animator.SetEnabled(true);
    RunFrames();
    // The punch stood still at 0.25, which is -12.5, and one frame at double speed adds about 0.3.
    // Had time gone on while disabled, it would be over.
    EXPECT_NEAR(HipsX(), -12.8f, 0.1f);
    EXPECT_TRUE(animator.GetBool("Walking"));
}

TEST_F(AnimatorTest, BlendShapesAreOnlyBorrowedFromTheRules) {
    RunFrames();
    face.SetBlendShapeWeight(1, 30);
    RunFrames();
    EXPECT_EQ(face.BlendShapeWeight(1), 30);
    animator.SetTrigger("PunchTrigger");
    // The 0.2 second fade is done and the punch lasts until 0.5, so the clip's 80 shows in full.
    // Afterwards the 30 set by hand returns.
    RunSeconds(0.3f);
    EXPECT_EQ(face.BlendShapeWeight(1), 80);
    RunSeconds(1);
    EXPECT_EQ(face.BlendShapeWeight(1), 30);
}

TEST_F(AnimatorTest, BonesMayBeTakenAwayOrDestroyedAndListenersMayMeddle) {
    RunFrames();
    hips.SetParent(world.NewObject("Jet pack"));
    head.Destroy();
    face.GetObject().Destroy();
    // Drops the controller in the middle of its own event, so "Done" is never reached.
    ear.reaction = [this] { animator.SetController(nullptr); };
    animator.Play("Punch");
    RunSeconds(1);
    EXPECT_EQ(HipsX(), 0);
    EXPECT_THAT(ear.heard, ElementsAre("Hit"));
}

TEST_F(AnimatorTest, ACopyMovesItsOwnBonesAndKnowsTheirRest) {
    animator.Play("Punch");
    RunFrames();
    animator.SetEnabled(false);
    // Copied in mid-punch with the head at 30. The twin has to return to the rest of 0, not to the
    // pose it was copied in.
    Object& twin = figure.Copy();
    twin.Get<Animator>()->SetEnabled(true);
    RunSeconds(1);
    EXPECT_NEAR(SignedAngle(twin.Require("Head").Euler().y), 0, 0.01f);
    EXPECT_NEAR(HeadYaw(), 30, 0.01f);
}

TEST(ControllerBuilder, RefusesAMachineThatCannotWork) {
    // The builder already holds one valid state, so the fault comes from the mistake: a second
    // "Idle", a target that does not exist, or a transition with neither condition nor exit time.
    const auto build = [](const std::function<void(ControllerBuilder&)>& mistake) {
        ControllerBuilder builder;
        builder.State("Idle");
        mistake(builder);
        builder.Build();
    };
    EXPECT_THROW(build([](auto& b) { b.State("Idle"); }), Fault);
    EXPECT_THROW(build([](auto& b) { b.From("Idle").To("Idel").AtEnd(); }), Fault);
    EXPECT_THROW(build([](auto& b) { b.From("Idle").To("Idle"); }), Fault);
}

TEST_F(AnimatorTest, TheLookAtRigKeepsToItsLimitAndWeightWithoutAddingUp) {
    Object& neck = hips.NewChild("Neck");  // no clip puts this one back
    // Straight to the side, so the turn is held at maxYaw. A rig that built on its own last turn
    // would drift further each frame, as nothing resets the neck.
    LookAtRig& rig = LookAt({10, 0, 0});
    rig.bone = neck;
    RunSeconds(3);
    EXPECT_NEAR(neck.Euler().y, rig.maxYaw, 0.5f);
    rig.weight = 0.5f;
    RunSeconds(3);
    EXPECT_NEAR(neck.Euler().y, rig.maxYaw / 2, 0.5f);
    rig.SetEnabled(false);
    EXPECT_NEAR(SignedAngle(neck.Euler().y), 0, 0.01f);
}

TEST_F(AnimatorTest, TheLookAtRigRestsWithTheAnimatorAndResumesFromWhereTheBoneIs) {
    LookAt({1, 0, 1});
    RunSeconds(2);
    EXPECT_NEAR(HeadYaw(), 45, 0.5f);
    animator.SetEnabled(false);
    head.SetLocalEuler({0, -20, 0});
    RunSeconds(1);
    EXPECT_NEAR(HeadYaw(), -20, 0.01f);

    animator.SetEnabled(true);
    RunFrames();
    // Still to the left after one frame: the rig turns gradually from the bone's present angle and
    // does not jump back to 45.
    EXPECT_LT(HeadYaw(), -5);
    RunSeconds(2);
    EXPECT_NEAR(HeadYaw(), 45, 0.5f);
}

using ClipPlayerTest = WorldTest;

TEST_F(ClipPlayerTest, WritesOnlyThePlayingClipAndHoldsItsEnd) {
    Object& door = world.NewObject("Door");
    auto& player = door.Add<ClipPlayer>();
    player.AddClip(ClipBuilder("Open").Position("", {{0, Vec3()}, {0.5f, kRight}}).Build());
    player.AddClip(ClipBuilder("Spin").Angles("", {{0, Vec3()}, {1, {0, 360, 0}, Ease::Linear}}).Loop().Build());
    player.Play("Open");
    RunSeconds(1);
    EXPECT_FALSE(player.IsPlaying());

    player.Play("Spin");
    RunSeconds(1.75f);
    // 1.75 rounds leave three quarters of 360. The position stays as Open left it, since Spin has
    // no track for it.
    EXPECT_NEAR(door.Euler().y, 270, 0.1f);
    EXPECT_EQ(door.Position(), kRight);
    player.Stop();
    RunFrames();
    EXPECT_EQ(door.Euler().y, 0);
    EXPECT_THROW(player.Play("Close"), Fault);
}

TEST_F(ClipPlayerTest, DrivesAValueInRealTimeWhileTheGameIsPaused) {
    auto& player = world.NewObject("Flash").Add<ClipPlayer>();
    player.AddClip(ClipBuilder("Fade").Value("alpha", {{0, 1}, {1, 0, Ease::Linear}}).Build());
    float alpha = -1;
    player.Drive("alpha", {player, [&](float value) { alpha = value; }});
    player.Play("Fade");
    Time().scale = 0;
    RunSeconds(0.5f);
    // The first key's 1 replaces the -1, but paused game time goes no further. With realTime the
    // same half second brings the fade halfway.
    EXPECT_EQ(alpha, 1);
    player.realTime = true;
    RunSeconds(0.5f);
    EXPECT_NEAR(alpha, 0.5f, 0.01f);
}

}  // namespace
}  // namespace test
