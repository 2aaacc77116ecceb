/*
 * Feeds keys, mouse movement and touches into Input and reads them back after a frame, from Input
 * itself or through TouchControls. Events take effect at the next RunFrames, so a test sends
 * first, runs a frame and then checks. Input reports the raw state, while TouchControls evens out
 * the walking axes and ignores the mouse unless the pointer is captured.
 */
#include "engine/input/input.h"

#include "engine/input/pointer_freer.h"
#include "engine/input/touch_controls.h"
#include "support/world_test.h"

namespace engine {
namespace {

class InputTest : public test::WorldTest {
protected:
    // Both changes arrive before the same frame, so pressed, held and released are all true after
    // it.
    void Tap(Key key) {
        input.SetKey(key, true);
        input.SetKey(key, false);
        RunFrames();
    }

    Input& input = world.Service<Input>();
    TouchControls& controls = world.Service<TouchControls>();
};

TEST(KeyTest, NamesAreSdlsInAnyCase) {
    const std::pair<const char*, Key> cases[] = {
        {"F", Key::F},           {"z", Key::Z},         {"7", Key::Digit7}, {"Return", Key::Enter},
        {"escape", Key::Escape}, {"Enter", Key::Enter}, {"?", Key::None},   {"Left Shift", Key::LeftShift},
        {"", Key::None},         {"Bogus", Key::None},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(KeyFromName(name), key) << name;
}

TEST_F(InputTest, AKeyIsPressedOnceHeldAndReleasedOnce) {
    input.SetKey(Key::H, true);
    EXPECT_FALSE(input.Held(Key::H));
    RunFrames();
    EXPECT_TRUE(controls.Pressed(Key::H));

    input.SetKey(Key::H, true);  // the keyboard repeats
    RunFrames();
    EXPECT_TRUE(controls.Held(Key::H));
    EXPECT_FALSE(controls.Pressed(Key::H));

    input.SetKey(Key::H, false);
    RunFrames();
    EXPECT_TRUE(controls.Released(Key::H));
    EXPECT_FALSE(controls.Held(Key::H));
}

TEST_F(InputTest, ATapWithinOneFrameIsNotLost) {
    Tap(Key::G);
    EXPECT_TRUE(input.Pressed(Key::G) && input.Held(Key::G) && input.Released(Key::G));
    RunFrames();
    EXPECT_FALSE(input.Pressed(Key::G) || input.Held(Key::G) || input.Released(Key::G));
}

TEST_F(InputTest, WalkingAslantIsNoFaster) {
    input.SetKey(Key::W, true);
    input.SetKey(Key::A, true);
    RunFrames();
    EXPECT_EQ(input.GetAxis("Horizontal"), -1);
    // Two keys at full strength would give a length of 1.41, so each axis is scaled to 1 / 1.41 =
    // 0.707; Input keeps the plain -1.
    EXPECT_NEAR(controls.GetAxis("Horizontal"), -0.707f, 0.001f);
    EXPECT_NEAR(controls.GetAxis("Vertical"), 0.707f, 0.001f);
    EXPECT_THROW(controls.GetAxis("Sideways"), Fault);
}

TEST_F(InputTest, TheMouseLooksAndClicksOnlyWhileCaptured) {
    controls.BindClick(Key::C);
    input.MoveMouse({}, {50, 0});
    Tap(Key::MouseLeft);
    EXPECT_GT(input.GetAxis("Mouse X"), 0);
    EXPECT_EQ(controls.GetAxis("Mouse X"), 0);
    EXPECT_FALSE(controls.Pressed(Key::C));
    // Without capture the press and the release go out as pointer events instead; under capture
    // there are none.
    EXPECT_EQ(input.PointerEvents().size(), 2U);

    controls.LockCursor(true);
    input.MoveMouse({}, {50, 0});
    Tap(Key::MouseLeft);
    EXPECT_GT(controls.GetAxis("Mouse X"), 0);
    EXPECT_TRUE(controls.Pressed(Key::C));
    EXPECT_TRUE(input.PointerEvents().empty());

    // The cursor is still locked here, yet a finger moves the mouse position and presses MouseLeft
    // without counting as the click bound to C.
    input.Touch(1, PointerPhase::Down, {30, 40});
    RunFrames();
    EXPECT_TRUE(input.Pressed(Key::MouseLeft));
    EXPECT_EQ(input.MousePosition(), Vec2(30, 40));
    EXPECT_FALSE(controls.Held(Key::C));
}

TEST_F(InputTest, AddedLookArrivesExactlyAndOnce) {
    // Both numbers are exact in binary, so the plain equality below shows that no sensitivity or
    // smoothing is applied.
    input.AddLook({1.25f, -0.5f});
    RunFrames();
    EXPECT_EQ(controls.GetAxis("Mouse X"), 1.25f);
    EXPECT_EQ(controls.GetAxis("Mouse Y"), -0.5f);
    RunFrames();
    EXPECT_EQ(controls.GetAxis("Mouse X"), 0);
}

TEST_F(InputTest, PanelsAndTabFreeThePointer) {
    input.LockCursor(true);
    Object& panel = world.NewObject("Panel").Add<PointerFreer>().GetObject();
    Object& ad = panel.Copy();
    panel.SetActive(false);
    EXPECT_FALSE(input.IsPointerCaptured());
    // The copy alone still frees the pointer until it is destroyed and a frame has run. The lock
    // asked for at the start then holds again without a second LockCursor.
    ad.Destroy();
    RunFrames();
    EXPECT_TRUE(input.IsPointerCaptured());

    Tap(Key::Tab);
    EXPECT_FALSE(input.IsPointerCaptured());
    Tap(Key::Tab);
    EXPECT_TRUE(input.IsPointerCaptured());
}

TEST_F(InputTest, AReleaseWaitsForTheEndOfASuspension) {
    // No key-up is ever sent: the suspension itself lets go of H. The release must show on the
    // first frame after it and be gone by the second.
    input.SetKey(Key::H, true);
    RunFrames();
    world.SetSuspended(true);
    RunFrames(3);
    world.SetSuspended(false);
    RunFrames();
    EXPECT_TRUE(controls.Released(Key::H));
    RunFrames();
    EXPECT_FALSE(controls.Released(Key::H) || controls.Held(Key::H));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    input.SetKey(Key::W, true);
    input.Touch(4, PointerPhase::Down, {10, 10});
    RunFrames();
    world.SetFocus(false);
    RunFrames();
    EXPECT_TRUE(input.Released(Key::W));
    EXPECT_EQ(controls.GetAxis("Vertical"), 0);
    // The touch ends as Cancel, not as an ordinary lift; the size is asserted first because the
    // next line indexes the list.
    ASSERT_EQ(input.PointerEvents().size(), 1U);
    EXPECT_EQ(input.PointerEvents()[0].phase, PointerPhase::Cancel);
}

}  // namespace
}  // namespace engine
