/*
 * Tests how a single passenger reacts at the desk: falling and getting up, walking on order,
 * taking punches and making faces. Each test waits for passenger 0 to be inspected, acts on it and
 * follows its state, bones or face weights over time. The time limits matter, because many checks
 * ask that something does not happen within them.
 */
#include <set>

#include "checkpoint_test.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/gameplay/passenger/blend_shape_reaction.h"
#include "game/gameplay/player/hands.h"
#include "game/gameplay/player/player_detection.h"
#include "game/layers.h"

namespace game {
namespace {

TEST_F(Checkpoint, ItGetsUpFromEitherSideWithoutAJumpAndWalksBack) {
    constexpr float kLongestStep = 0.12f;  // metres in one frame
    AiCharacter& passenger = AtTheDesk(0);
    const Vec3 desk = Crowd()->checkingPointTransform->Position();
    std::set<std::string, std::less<>> getUps;

    // The last of these throws it over the desk, to the officer's side.
    for (const Vec3& push : {kForward, kRight, -kRight, Vec3(0.6f, 0, -0.3f), Vec3(0, 1, -1), Vec3(0, 0.4f, 1)}) {
        Run(1);
        Floor(passenger, push);
        // Stops 0.1 seconds short of the get-up, so that the fast movement of the fall is not
        // measured but the change from ragdoll to animation is.
        Run(passenger.getUpAfterTime - 0.1f);

        float longestStep = 0;
        std::array<Vec3, 2> before{passenger.Hips->Position(), passenger.headBone->Position()};
        // Runs at each check and keeps the longest distance that the hips or the head moved since
        // the one before. A body that snapped from its lying pose to the animation's first pose
        // would show up as one long step.
        const auto isBack = [&] {
            const std::array<Vec3, 2> now{passenger.Hips->Position(), passenger.headBone->Position()};
            longestStep = std::max({longestStep, glm::distance(now[0], before[0]), glm::distance(now[1], before[1])});
            before = now;
            // Noted only while getting up. The six pushes together must have produced both the
            // front and the back animation.
            if (passenger.CurrentState() == State::GettingUp) getUps.emplace(passenger.animator->CurrentState());
            return passenger.CurrentState() == State::Idle;
        };
        ASSERT_TRUE(RunUntil(isBack, 30));
        EXPECT_LT(longestStep, kLongestStep) << "pushed along " << testing::PrintToString(push);
        EXPECT_THAT(passenger.GetObject().Position(), test::IsNear(desk, 0.25f));
    }
    EXPECT_THAT(getUps, testing::IsSupersetOf({"Getting Up Front", "Getting Up Back"}));
    EXPECT_TRUE(passenger.inSearchState);
}

TEST_F(Checkpoint, AFallKeepsTheEyesWhereTheLookPutThem) {
    AiCharacter& passenger = AtTheDesk(0);
    Object& socket = passenger.GetObject().Require("SocketLeft");
    // A small offset that a fall could easily wipe out: going back to zero would move the socket
    // by about 0.0064, far more than the tolerance of 0.00001.
    socket.SetLocalPosition({0.004f, 0.005f, 0});
    Floor(passenger);
    ASSERT_TRUE(Becomes(passenger, State::Idle, 20));
    EXPECT_THAT(socket.LocalPosition(), test::IsNear(Vec3(0.004f, 0.005f, 0), 1e-5f));
}

TEST_F(Checkpoint, OneWhoHasFallenNeverFightsAndAHitDuringTheGetUpFloorsItAgain) {
    AiCharacter& passenger = AtTheDesk(0);
    Floor(passenger);
    ASSERT_TRUE(Becomes(passenger, State::GettingUp, 6));
    // This hit lands during the get-up, so it must floor the passenger again within 0.2 seconds
    // instead of being ignored.
    Flinch(passenger);
    ASSERT_TRUE(Becomes(passenger, State::Regdoll, 0.2f));
    ASSERT_TRUE(Becomes(passenger, State::Idle, 20));
    // Several hits, each watched for two seconds, because a single one without a fight would prove
    // little.
    for (int i = 0; i < 4; ++i) {
        Flinch(passenger);
        EXPECT_FALSE(Becomes(passenger, State::Combat, 2));
    }
}

TEST_F(Checkpoint, AWalkIsTakenOnlyWhenIdleAndReportsItsArrivalOnce) {
    AiCharacter& passenger = AtTheDesk(0);
    const Vec3 spot = Crowd()->checkingTurnPointTransform->Position();
    std::string arrivals;
    passenger.MoveTowerds(0, spot, {passenger, [&](PassengerId) { arrivals += "first"; }});
    // Given while the first walk is under way, so it must be dropped whole: its callback never
    // runs, its target is not used and its ID of 7 does not replace 0.
    passenger.MoveTowerds(7, Vec3(), {passenger, [&](PassengerId) { arrivals += "second"; }});
    Run(8);
    EXPECT_EQ(arrivals, "first");
    EXPECT_EQ(passenger.ID, 0);
    EXPECT_THAT(passenger.GetObject().Position(), test::IsNear(spot, 0.25f));
}

TEST_F(Checkpoint, AFistsTriggerLandsOneBlowForEachPunchAndEverySecondOfAFullHandFloors) {
    AiCharacter& passenger = AtTheDesk(0);
    Object& player = *GameManager::Instance()->playerTransform;
    const auto hands = player.Get<HandsAnimationController>();
    // Marks the hand as full, the condition under which the second blow floors.
    hands->isRightHandBusy = true;
    // With the animation's event receivers gone, the blows come from the fist made below.
    for (const auto& events : player.GetAllInChildren<HandsAnimationEvents>()) events->DestroyComponent();

    Object& fist = World::Current().NewObject("Fist", Chest(passenger).GetObject().Position());
    fist.SetLayer(layers::kFist);
    fist.Add<SphereCollider>(0.4f).isTrigger = true;  // wide enough to touch several parts at once
    auto& knuckles = fist.Add<HandHitCollider>();
    knuckles.isRightHand = true;
    knuckles.handController = hands;
    EXPECT_FALSE(Becomes(passenger, State::Punch, 1)) << "a touch is no punch";

    for (const State result : {State::Punch, State::Regdoll}) {
        // Switching the fist off and on again makes it touch the passenger anew in each round. The
        // punch is ordered in between, so that it is already under way when the touch comes.
        fist.SetActive(false);
        ASSERT_TRUE(Becomes(passenger, State::Idle, 2));
        hands->playerDetection->OnPunchInput();
        fist.SetActive(true);
        // The sphere overlaps several body parts, yet one punch may count only once. If each part
        // counted, the first round would already end in Regdoll.
        Run(0.4f);
        EXPECT_EQ(passenger.CurrentState(), result);
    }
}

TEST_F(Checkpoint, AFaceRisesHoldsAndFallsAndOneAskedForDuringTheHoldNeverShows) {
    using Face = BlendShapeReaction::ReactionType;
    Object& passenger = AtTheDesk(0).GetObject();
    // With the animator off, the weights read below are the work of the reactions alone.
    passenger.Get<Animator>()->SetEnabled(false);
    auto& faces = *passenger.Get<BlendShapeReaction>();
    // Read as a speed of 200 a second and a hold of 1 second, this gives a rise to 100 in 0.5
    // seconds, a hold until 1.5 and a fall until 2. The samples therefore find 50 at 0.25, 100 at
    // 1.35 and 0 at 2.15.
    faces.reactions = {{Face::Happy, {24}, 200, 1}, {Face::Angry, {25}, 200, 1}};
    const auto weight = [&](int shape) { return faces.skinnedMeshRenderer->BlendShapeWeight(shape); };

    faces.DoReaction(Face::Happy);
    Run(0.25f);
    EXPECT_NEAR(weight(24), 50, 5);
    Run(1.1f);
    EXPECT_EQ(weight(24), 100);
    Run(0.8f);
    EXPECT_EQ(weight(24), 0);

    faces.DoReaction(Face::Happy);
    // 0.7 seconds falls within the hold, which lasts from 0.5 to 1.5.
    Run(0.7f);
    faces.DoReaction(Face::Angry);
    // The request ends the face on show as well: neither shape has any weight at any check in the
    // next three seconds.
    EXPECT_FALSE(RunUntil([&] { return weight(24) + weight(25) > 0; }, 3));
    // Amazed is not in the list set above, so it is only logged.
    faces.DoReaction(Face::Amazed);
    EXPECT_EQ(log.Count(LogLevel::Info, "Reaction Not In Array"), 1);
}

}  // namespace
}  // namespace game
