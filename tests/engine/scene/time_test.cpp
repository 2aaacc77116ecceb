/*
 * Runs sequences, delayed calls and frame callbacks against a clock that can be scaled or
 * suspended. Code under test adds words to a trail, so the trail shows how far it got and in what
 * order. The expected counts rest on 60 frames a second.
 */
#include "support/world_test.h"

namespace engine {
namespace {

// The using declarations make these functions public, so that the tests can call them from
// outside.
struct Timer : Component {
    using Component::CallAfter;
    using Component::CancelCall;
    using Component::StartSequence;
    using Component::StopSequence;

    std::string trail;
    int updates = 0;
    int steps = 0;

    void Tick() { trail += "tick "; }
    void Tock() { trail += "tock "; }
    void OnUpdate() override { ++updates; }
    void OnPhysicsStep() override { ++steps; }

    // Taken by value, so the function is kept with the sequence across the wait.
    Sequence Inner(std::function<void()> midway) {
        trail += "in ";
        co_await WaitSeconds(0.5f);
        if (midway) midway();
    }
    Sequence Outer(std::function<void()> midway = {}) {
        co_await Inner(midway);
        trail += "out ";
        co_await WaitRealSeconds(1);
        trail += "end";
    }
};

class Timing : public test::WorldTest {
protected:
    Object& object = world.NewObject("timer");
    Timer& timer = object.Add<Timer>();
};

TEST_F(Timing, ASequenceRunsToItsFirstWaitAndOnlyRealWaitsPassWhilePaused) {
    timer.StartSequence(timer.Outer());
    // The first word is already written, as a sequence runs at once up to its first wait. At scale
    // 0 updates go on, but physics and scaled waits stand still.
    Time().scale = 0;
    RunSeconds(2);
    EXPECT_EQ(timer.trail, "in ");
    EXPECT_EQ(timer.updates, 120);
    EXPECT_EQ(timer.steps, 0);

    Time().scale = 1;
    // The wait of 0.5 seconds takes 30 frames, so it still holds after 29.
    RunFrames(29);
    EXPECT_EQ(timer.trail, "in ");
    RunFrames();
    EXPECT_EQ(timer.trail, "in out ");
    EXPECT_NEAR(timer.steps, 25, 1);

    Time().scale = 0;
    RunSeconds(1);
    EXPECT_EQ(timer.trail, "in out end");
}

TEST_F(Timing, ASequenceEndsWhenStoppedDeactivatedOrAtAFault) {
    timer.StopSequence(timer.StartSequence(timer.Outer()));
    RunSeconds(2);
    timer.StartSequence(timer.Outer([] { RaiseFault("oops"); }));
    RunSeconds(2);
    timer.StartSequence(timer.Outer([this] {
        object.SetActive(false);
        object.SetActive(true);
    }));
    RunSeconds(2);
    // Each of the three starts writes "in" and none gets further. A fault in the inner sequence
    // ends the outer one too, and reactivating the object resumes nothing.
    EXPECT_EQ(timer.trail, "in in in ");
    expectedFaults = 1;
}

TEST_F(Timing, DelayedCallsSurviveDeactivationAndAreCancelledByFunction) {
    timer.CallAfter(0.1f, &Timer::Tick);
    timer.CallAfter(0.2f, &Timer::Tock);
    timer.CallAfter(0.3f, &Timer::Tick);
    // Removes both calls to this function, at 0.1 and at 0.3 seconds.
    timer.CancelCall(&Timer::Tick);
    object.SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(timer.trail, "tock ");
}

TEST_F(Timing, NothingHappensWhileSuspended) {
    timer.CallAfter(0.1f, &Timer::Tick);
    world.SetSuspended(true);
    RunSeconds(1);
    world.SetSuspended(false);
    // The suspended second does not count towards the delay, and one frame is shorter than 0.1
    // seconds.
    RunFrames();
    EXPECT_EQ(timer.trail, "");
    EXPECT_EQ(timer.updates, 1);
}

}  // namespace
}  // namespace engine
