// Nothing that the player does may stall the queue.
#include <set>

#include "checkpoint_test.h"
#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/render/decal_projector.h"
#include "game/gameplay/checkpoint/robot.h"
#include "game/gameplay/player/hands.h"
#include "game/gameplay/player/player_detection.h"
#include "game/ui/hud/typing_text.h"
#include "game/ui/hud/ui_manager.h"
#include "scenes/effects/effects.h"

namespace game {
namespace {

// Each of the three rounds brings one passenger down in a different way and then gives the
// verdict. The order must leave the state alone at first and be carried out once the passenger is
// up again.
TEST_F(Checkpoint, AVerdictOnOneWhoIsDownWaitsUntilItStands) {
    const std::pair<State, std::function<void(AiCharacter&)>> ways[] = {
        {State::Punch, Flinch},
        {State::Regdoll, [](AiCharacter& passenger) { Floor(passenger); }},
        {State::GettingUp, [](AiCharacter& passenger) { Floor(passenger); }},
    };
    PassengerId id = 0;
    for (const auto& [state, hit] : ways) {
        // The ID goes up each round, because the passenger before has been sent off and the next
        // one must come forward by itself.
        AiCharacter& passenger = AtTheDesk(id++);
        hit(passenger);
        ASSERT_TRUE(Becomes(passenger, state, 6));
        passenger.SendAiCharacterToClub();
        EXPECT_EQ(passenger.CurrentState(), state);
        ASSERT_TRUE(Becomes(passenger, State::Walking, 15));
        // Hips above 0.7 show that it walks upright and did not start while still lying down.
        EXPECT_GT(passenger.Hips->Position().y, 0.7f);
    }
    // A fourth passenger must still arrive after the three delayed departures.
    AtTheDesk(id);
}

TEST_F(Checkpoint, OneWhoIsFlooredBeforeItsFirstOrderStaysPutAndThenObeysIt) {
    // Catches the first passenger just after it appears, before the queue has given it any order.
    ASSERT_TRUE(RunUntil([] { return Crowd()->GetCurrentAI(); }, 3));
    Run(0.1f);
    AiCharacter& first = *Crowd()->GetCurrentAI();
    Flinch(first);
    const Vec3 spawn = first.GetObject().Position();
    Run(2);
    // The hit alone must not set it moving: after two seconds it is still within 0.1 of where it
    // appeared.
    EXPECT_THAT(first.GetObject().Position(), test::IsNear(spawn, 0.1f));

    Floor(first, kRight);  // it is still down when the queue sends it to the line, so the second overtakes it
    // Passenger 1 is awaited first, because it reaches the desk while 0 is down. That 0 arrives
    // afterwards shows that its order was kept and not lost in the fall.
    AtTheDesk(1).SendAiCharacterToExit();
    AtTheDesk(0);
}

TEST_F(Checkpoint, ADepartureThatIsKnockedDownAgainAndAgainStillCountsOnce) {
    // Held as a Ref, which turns empty when the passenger is destroyed; the wait further down
    // relies on that.
    const Ref<AiCharacter> leaving = AtTheDesk(0);
    leaving->SendAiCharacterToClub();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Becomes(*leaving, State::Walking, 15));
        // Lets it walk for 1.5 seconds before each hit, so that every fall interrupts a departure
        // already under way.
        Run(1.5f);
        Flinch(*leaving);
        EXPECT_EQ(leaving->CurrentState(), State::Regdoll);
    }
    ASSERT_TRUE(RunUntil([&] { return !leaving; }, 40));
    // Leaves ten more seconds in which a departure counted twice would send a further customer and
    // show in the log.
    Run(10);
    EXPECT_EQ(log.Count(LogLevel::Info, "Send Next Customer"), 1);
    EXPECT_EQ(Crowd()->aiCharacters().size(), 2);
    EXPECT_EQ(Crowd()->Inspected()->ID, 1);
}

TEST_F(Checkpoint, StampingOneWhoIsWaitingLeavesAMarkAndDecidesNothing) {
    AiCharacter& inspected = AtTheDesk(0);
    // Gives the next passenger time to come up behind the one being inspected; it is then the last
    // in the list.
    Run(3);
    AiCharacter& waiting = *Crowd()->aiCharacters().back();
    Object& player = *GameManager::Instance()->playerTransform;
    // Places the player 1.2 in front of the waiting passenger, so that the stamp reaches it and
    // not the one at the desk.
    player.SetPosition(waiting.GetObject().Position() + Vec3(0, 1, -1.2f));
    auto& detection = *player.Get<PlayerDetection>();
    detection.Camera()->GetObject().LookAt(Chest(waiting).GetObject().Position());
    for (int i = 0; i < 6; ++i) detection.PunchStamp(true, scenes::StampMark(true));
    Run(10);

    // Six stamps leave five marks, so five is the most that one passenger keeps.
    EXPECT_EQ(waiting.MarkCount(), 5);
    EXPECT_FALSE(waiting.isStamped);
    // The stamps were of the accepting kind or not, but in either case they must not replace the
    // passenger at the desk or mark the waiting one as decided.
    EXPECT_EQ(Crowd()->Inspected().Get(), &inspected);
    inspected.SendAiCharacterToExit();
    AtTheDesk(1);
}

TEST_F(Checkpoint, TheLoungeDoorSlidesOpenForTheAcceptedAndShutsBehindThem) {
    Object& door = *World::Current().FindObject("Lounge Door");
    // Adds up the distances without their signs, so that leaves sliding in opposite directions do
    // not cancel out.
    const auto slide = [&door] {
        float metres = 0;
        for (const Object* leaf : door.Children()) metres += std::abs(leaf->LocalPosition().x);
        return metres;
    };
    const float shut = slide();
    const Ref<AiCharacter> passenger = AtTheDesk(0);
    passenger->SendAiCharacterToClub();
    // Also stops if the passenger disappears first. The check after it then tells the two endings
    // apart: the door must have opened by more than 1 while the passenger was still there.
    ASSERT_TRUE(RunUntil([&] { return !passenger || slide() > shut + 1; }, 30));
    EXPECT_TRUE(passenger);
    ASSERT_TRUE(RunUntil([&] { return !passenger; }, 10));
    // The door gets two seconds after the passenger has gone to return to the width measured at
    // the start.
    Run(2);
    EXPECT_NEAR(slide(), shut, 0.01f);
}

TEST_F(Checkpoint, TheRobotGreetsEveryoneInTheArchAndWarnsOnlyOfASmuggler) {
    // A single known line makes the greeting easy to recognise in the subtitle.
    GameManager::Instance()->robot->welcomeJokesWithSubtitle = {{.subtitle = "Welcome"}};
    const Object& warning = Hud()->GetObject().Require("Warning");
    const auto isGreeted = [] { return Hud()->subtitleTypingText->fullText == "Welcome"; };
    // Both passengers must exist before their flags are set: the first hides nothing, the second
    // does.
    ASSERT_TRUE(RunUntil([] { return Crowd()->aiCharacters().size() == 2; }, 5));
    Crowd()->aiCharacters().front()->hideinClothes = false;
    Crowd()->aiCharacters().back()->hideinClothes = true;

    ASSERT_TRUE(RunUntil(isGreeted, 20));
    EXPECT_FALSE(warning.IsActive());
    // The first is sent on so that the second comes through the arch; only then may the warning
    // appear.
    AtTheDesk(0).SendAiCharacterToClub();
    ASSERT_TRUE(RunUntil(isGreeted, 20));
    EXPECT_TRUE(warning.IsActive());
}

TEST_F(Checkpoint, TheQueueRunsOnASingleLook) {
    // Leaves one look for two passengers in a row, so it has to be used again for the second.
    Crowd()->vornObjects.resize(1);
    AtTheDesk(0).SendAiCharacterToClub();
    AtTheDesk(1);
}

TEST_F(Checkpoint, NoLineIsRepeatedBeforeItsListIsUsedUp) {
    VoiceList list({{.subtitle = "a"}, {.subtitle = "b"}, {.subtitle = "c"}});
    std::string said;
    // Nine lines are three full passes through a list of three. The first pass keeps the list's
    // order; each later one may be in any order but must contain every line once.
    for (int i = 0; i < 9; ++i) {
        list.SpeakNext(true, {});
        said += Hud()->subtitleTypingText->fullText;
    }
    EXPECT_THAT(said, testing::StartsWith("abc"));
    for (const int pass : {3, 6}) EXPECT_THAT(said.substr(pass, 3), testing::UnorderedElementsAre('a', 'b', 'c'));
}

TEST_F(Checkpoint, TheRobotSaysTheFirstLineThatIsNotAmongItsLastFour) {
    Robot& robot = *GameManager::Instance()->robot;
    robot.welcomeJokesWithSubtitle.clear();
    for (const char* joke : {"0", "1", "2", "3", "4", "5"})
        robot.welcomeJokesWithSubtitle.push_back({.subtitle = joke});
    std::string said;
    for (int i = 0; i < 7; ++i) {
        robot.PlayWelcomeText();
        said += Hud()->subtitleTypingText->fullText;
    }
    EXPECT_EQ(said, "0123401");
}

TEST(UniqueRandomNumbers, GivesTheWholeRangeInOrderOrDistinctPicksOrRefuses) {
    const World world;
    // The upper bound is not included: 2 to 5 holds three numbers, and asking for all three gives
    // them in order.
    EXPECT_THAT(GameManager::UniqueRandomNumbers(2, 5, 3), testing::ElementsAre(2, 3, 4));
    const std::vector<int> picks = GameManager::UniqueRandomNumbers(0, 9, 8);
    EXPECT_EQ(std::set(picks.begin(), picks.end()).size(), 8);
    // Only five numbers lie in 0 to 5, so six different ones cannot be given and the call throws.
    EXPECT_THROW(GameManager::UniqueRandomNumbers(0, 5, 6), std::invalid_argument);
}

// Uses loopback output in place of the silent one, so that the level of the mix can be measured.
class CheckpointHeard : public Checkpoint {
protected:
    CheckpointHeard() : Checkpoint(AudioOutput::Loopback) {}

    /// The highest level of one group, by itself, over so many seconds.
    float Loudest(MixerGroup heard, float seconds) {
        auto& audio = Service<AudioSystem>();
        for (const MixerGroup group : {MixerGroup::Effects, MixerGroup::Voices, MixerGroup::Music})
            audio.SetVolume(group, group == heard ? 1 : 0);
        float loudest = 0;
        for (float time = 0; time < seconds; time += test::kFrame) {
            launch.Step(test::kFrame);
            loudest = std::max(loudest, audio.Level());
        }
        return loudest;
    }
};

TEST_F(CheckpointHeard, VoicesAndEffectsReachTheMixer) {
    constexpr float kAudible = 0.02f;
    // This result is dropped on purpose: the second just after the volumes change is not judged,
    // only the one that follows it.
    Loudest(MixerGroup::Voices, 1);
    EXPECT_LT(Loudest(MixerGroup::Voices, 1), kAudible);
    AiCharacter& passenger = AtTheDesk(0);
    Run(3);
    EXPECT_GT(Loudest(MixerGroup::Voices, 1), kAudible);

    Loudest(MixerGroup::Effects, 1);
    EXPECT_LT(Loudest(MixerGroup::Effects, 1), kAudible);
    // The effects were just measured as quiet, so what is heard next comes from this fall.
    Floor(passenger);
    EXPECT_GT(Loudest(MixerGroup::Effects, 1), kAudible);
}

}  // namespace
}  // namespace game
