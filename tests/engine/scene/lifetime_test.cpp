/*
 * Checks when objects and components wake, start and die, and what copies, events and scene
 * changes do to them. Probes write their callbacks into one diary, and reading it also empties it.
 * Each expectation therefore covers just the calls since the last read, and a bare read throws
 * away what came before. Waking can happen within a call, while starting and destruction need a
 * frame to run.
 */
#include "probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lifetime = test::WorldTest;

TEST_F(Lifetime, WakingWaitsForTheFirstActivationAndCreatesEvenTheDisabled) {
    Object& a = world.NewObject("a");
    a.SetActive(false);
    a.Add<Probe>();
    // A disabled component is still created with its object, but gets no Enable and no Start.
    a.NewChild("b").Add<Probe>().SetEnabled(false);
    RunFrames();
    EXPECT_THAT(Probe::Read(), IsEmpty());

    a.SetActive(true);
    EXPECT_THAT(Probe::Read(), ElementsAre("a.Create", "a.Enable", "b.Create"));
    RunFrames();
    a.SetActive(false);
    a.SetActive(true);
    RunFrames();
    // Start comes once, in the first frame after waking. Switching off and on again repeats only
    // Disable and Enable.
    EXPECT_THAT(Probe::Read(), ElementsAre("a.Start", "a.Disable", "a.Enable"));
}

TEST_F(Lifetime, DestructionWaitsForTheFrameEndTakesChildrenAndEmptiesReferences) {
    const Ref<Object> a = world.NewObject("a");
    const Ref<Probe> child = a->NewChild("b").Add<Probe>();
    const Ref<Probe> bystander = world.NewObject("c").Add<Probe>();
    // Destroys another object's component while destruction is under way. It has to be dealt with
    // in the same frame.
    child->onDestroy = [&] { bystander->DestroyComponent(); };
    RunFrames();
    Probe::Read();

    a->Destroy();
    // A second call changes nothing: the diary shows each callback once.
    a->Destroy();
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_THAT(Probe::Read(), ElementsAre("b.Disable", "b.Destroy", "c.Disable", "c.Destroy"));
    // The new object may take over the storage of a dead one. Old references must stay empty and
    // not lead to the newcomer.
    world.NewObject("takes a freed slot").Add<Probe>();
    EXPECT_FALSE(a || child || bystander);
    // The object "c" lost only its component, so it counts along with the new one.
    EXPECT_EQ(world.ObjectCount(), 2);
}

TEST_F(Lifetime, ASceneIsWiredWholeBeforeItWakesAndSparesWhatIsKept) {
    world.AddScene("First", [](World& w) {
        w.NewObject("old").Add<Probe>();
        w.NewObject("kept").KeepAcrossScenes();
        w.NewTemplate("hat", "Hats/hat").Add<Probe>();
    });
    world.AddScene("Second", [](World& w) {
        Probe& late = w.NewObject("late").Add<Probe>();
        // The hook is set after the component was added. It runs only because nothing wakes until
        // the whole scene has been built.
        late.onCreate = [&late] { late.Note("wired"); };
        // Added last, yet it wakes and starts before the other.
        w.NewObject("early").Add<Probe>().SetWakeOrder(WakeOrder::Early);
    });
    world.LoadScene("First");
    RunFrames();
    EXPECT_TRUE(world.FindTemplate("Hats/hat"));
    EXPECT_FALSE(world.FindObject("hat", Among::All));
    Probe::Read();

    // The change waits for the next frame, so the old name still holds here. Then the old scene is
    // torn down before the new one wakes.
    world.LoadScene(1);
    EXPECT_EQ(world.SceneName(), "First");
    RunFrames();
    EXPECT_THAT(Probe::Read(), ElementsAre("old.Disable", "old.Destroy", "early.Create", "early.Enable", "late.Create",
                                           "late.wired", "late.Enable", "early.Start", "late.Start"));
    EXPECT_TRUE(world.FindObject("kept"));
    EXPECT_FALSE(world.FindTemplate("Hats/hat"));
}

TEST_F(Lifetime, AFaultEndsOneCallbackAndIsLoggedWithItsPlace) {
    const std::vector<int> list(2);
    // An empty reference, an index one past the end of two elements, and a position that is not
    // finite.
    const std::function<void()> mistakes[] = {
        [] { Ref<Object>()->SetActive(false); },
        [&] { At(list, 2); },
        [&] {
            world.NewObject("x").SetPosition({kInfinity, 0, 0});
        },
    };
    for (const auto& mistake : mistakes) world.NewObject("desk").NewChild("bell").Add<Probe>().onUpdate = mistake;
    bool wentOn = false;
    world.NewObject("next").Add<Probe>().onUpdate = [&] { wentOn = true; };
    // A single frame, so each mistake is made once and gives one log entry. The object added last
    // must still get its update.
    RunFrames();

    EXPECT_TRUE(wentOn);
    expectedFaults = 3;
    EXPECT_EQ(log.Count(LogLevel::Error, "OnUpdate of Probe on \"desk/bell\""), 3);
}

// Holds the kinds of link that a copy must sort out: one into the copied tree, one out of it, and
// calls bound to the component itself. The parent's name is noted at creation, which shows that a
// copy is already in its place when it wakes.
struct Bell : Component {
    Ref<Object> clapper;
    Ref<Object> tower;
    Callback<> onTouch;
    Event<> onRung;
    Transient<int> handle;
    int rings = 0;
    std::string parentAtBirth;

    void Ring() { ++rings; }
    void OnCreate() override { parentAtBirth = GetObject().Parent() ? GetObject().Parent()->Name() : ""; }
};

TEST_F(Lifetime, ACopyTakesFieldsAndRepointsWhatLeadsInside) {
    Object& tower = world.NewObject("tower");
    Object& original = world.NewObject("bell");
    Bell& bell = original.Add<Bell>();
    bell.clapper = original.NewChild("clapper");
    bell.clapper->SetActive(false);
    bell.tower = tower;
    bell.onTouch = {bell, &Bell::Ring};
    bell.onRung.Listen(bell, &Bell::Ring);
    *bell.handle = 7;
    bell.rings = 10;

    Object& copy = original.Copy(tower);
    Bell& twin = *copy.Get<Bell>();
    twin.onTouch();
    twin.onRung();

    EXPECT_EQ(copy.Name(), "bell(Clone)");
    EXPECT_EQ(twin.parentAtBirth, "tower");
    EXPECT_EQ(twin.clapper.Get(), &copy.Child(0));
    EXPECT_FALSE(twin.clapper->IsActiveSelf());
    EXPECT_EQ(twin.tower.Get(), &tower);
    // A transient field starts afresh in the copy.
    EXPECT_EQ(*twin.handle, 0);
    // Ten rings were copied and one was added, so just one of the two calls rings the twin.
    // Neither rings the original.
    EXPECT_EQ(twin.rings, 11);
    EXPECT_EQ(bell.rings, 10);
}

TEST_F(Lifetime, ListenersMayComeAndGoDuringACallAndDieWithTheirOwner) {
    Object& a = world.NewObject("a");
    Object& b = world.NewObject("b");
    Event<> event;
    std::string heard;
    // In the first call this listener removes itself and adds another, which is not heard until
    // the second call. The calls give "a b", then "b new", then nothing, as both remaining
    // listeners belonged to b.
    event.Listen(a, [&] {
        event.Forget(&a);
        event.Listen(b, [&] { heard += "new "; });
        heard += "a ";
    });
    event.Listen(b, [&] { heard += "b "; });
    event();
    event();
    b.Destroy();
    RunFrames();
    event();
    EXPECT_EQ(heard, "a b b new ");
}

TEST_F(Lifetime, ReparentingKeepsThePlaceInTheWorld) {
    Object& hand = world.NewObject("hand", {1, 2, 3}, Euler(20, 90, 0));
    hand.SetLocalScale(Vec3(2));
    Object& item = world.NewObject("item", {4, 5, 6}, Euler(0, 30, 0));
    item.SetParent(hand);
    EXPECT_THAT(item.Position(), test::IsNear(Vec3(4, 5, 6), 1e-4f));
    EXPECT_THAT(item.WorldScale(), test::IsNear(Vec3(1), 1e-4f));
    EXPECT_EQ(Angle(item.Rotation(), Euler(0, 30, 0)), 0);

    // The item's version must change when only its parent moves, since its place in the world does
    // too.
    const std::uint32_t version = item.PlacementVersion();
    hand.SetPosition({1, 3, 3});
    EXPECT_NE(item.PlacementVersion(), version);
    EXPECT_THAT(item.Position(), test::IsNear(Vec3(4, 6, 6), 1e-4f));
    // An object can't hang below its own child, as that would close a loop.
    EXPECT_THROW(hand.SetParent(item), Fault);
}

}  // namespace
}  // namespace engine
