/*
 * Sends touches, mouse moves and keys to the controls and checks what comes out: clicks, axes,
 * values or scroll offsets. On-screen sticks and keys feed the touch controls, which a component
 * reads in its update as game code would. The fixture puts one counting button on the canvas, and
 * tests lock, cover or disable it, or add other controls beside it.
 */
#include "engine/input/touch_controls.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/on_screen.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using enum PointerPhase;

/// Reads the controls when the rules do.
struct Player : Component {
    // Adds up over frames, so movement or a press reported in more than one frame shows as too
    // large a sum.
    void OnUpdate() override {
        const auto& controls = Service<TouchControls>();
        look += Vec2(controls.GetAxis("Mouse X"), controls.GetAxis("Mouse Y"));
        presses += controls.Pressed(Key::C) ? 1 : 0;
        releases += controls.Released(Key::C) ? 1 : 0;
    }

    Vec2 look;
    int presses = 0;
    int releases = 0;
};

class ControlsTest : public UiTest {
protected:
    static Button& CountingButton(Object& element, int& count) {
        auto& button = element.Add<Button>();
        // The counter is held by reference and must exist for as long as the button can be
        // clicked.
        button.onClick.Listen(button, [&count] { ++count; });
        return button;
    }

    // Key down and key up arrive before the same frame, so a quick press must not get lost.
    void Press(Key key) {
        input.SetKey(key, true);
        input.SetKey(key, false);
        RunFrames();
    }

    int clicks = 0;
    Button& button = CountingButton(Box(canvas, {600, 300}), clicks);
    const Vec2 onButton{650, 350};
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenReleasedOverIt) {
    Tap(onButton);
    EXPECT_EQ(clicks, 1);

    // Released elsewhere, pressed elsewhere, cancelled, then disabled: none of these may count as
    // a click.
    Touch(Down, onButton);
    Touch(Up, {10, 10});
    Touch(Down, {10, 10});
    Touch(Up, onButton);
    Touch(Down, onButton);
    Touch(Cancel, onButton);
    button.interactable = false;
    Tap(onButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AFreeMouseClicksEvenWhileTheWorldIsSuspended) {
    world.SetSuspended(true);
    input.MoveMouse(onButton, {});
    Press(Key::MouseLeft);
    EXPECT_EQ(clicks, 1);
    input.LockCursor(true);
    Press(Key::MouseLeft);
    EXPECT_EQ(clicks, 2) << "a suspension frees the pointer, or no ad could be closed";
    world.SetSuspended(false);
    Press(Key::MouseLeft);
    EXPECT_EQ(clicks, 2) << "captured again";
}

TEST_F(ControlsTest, GroupsLockHideAndCanBeIgnored) {
    auto& group = canvas.Add<CanvasGroup>();
    group.interactable = false;
    Tap(onButton);
    // A locked button still takes the pointer, so the touch does not fall through to what lies
    // behind.
    EXPECT_EQ(ui.TopAt(onButton).Get(), &button.GetObject());

    group.interactable = true;
    group.SetAlpha(0);
    Tap(onButton);
    EXPECT_FALSE(ui.FindVisible("Box"));
    EXPECT_EQ(clicks, 0);

    // Its own group frees the button from the canvas's alpha of 0, so it is visible and clickable
    // again.
    button.GetObject().Add<CanvasGroup>().ignoreParentGroups = true;
    Tap(onButton);
    EXPECT_TRUE(ui.FindVisible("Box"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AHigherCanvasTakesPointersAndShortcuts) {
    Object& ad = canvas.NewChild("Ad");
    // As the first sibling the ad would lie behind the button. Only its canvas order of 10 lifts
    // it above.
    ad.SetSiblingIndex(0);
    ad.Add<Canvas>(10);
    ad.Add<UiImage>().touchable = true;
    int closes = 0;
    Button& close = CountingButton(Box(ad, {}), closes);
    // Clicking switches the ad off, so the second press of the shared shortcut reaches the button
    // below.
    close.action = {ad, [](Object& self) { self.SetActive(false); }};
    close.shortcut = button.shortcut = Key::Enter;

    Tap(onButton);
    EXPECT_FALSE(ui.IsReachable(button.GetObject()));
    Press(Key::Enter);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicks, 0);
    Press(Key::Enter);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ThreeFingersMoveLookAndPressAtOnce) {
    const auto& player = world.NewObject("Player").Add<Player>();
    const auto& controls = world.Service<TouchControls>();
    NewElement(canvas, "Look").Add<LookArea>().sensitivity = 72;
    Box(canvas, {}).Add<Stick>().reach = 40;
    Box(canvas, {1100, 0}).Add<KeyButton>(Key::C);

    // The stick's centre is (50, 50), so 20 up of a reach of 40 gives 0.5. The later move to x =
    // 500 goes far past the reach and is held at 1.
    Touch(Down, {50, 70}, 1);
    EXPECT_FLOAT_EQ(controls.GetAxis("Vertical"), 0.5f);
    Touch(Down, {800, 400}, 2);
    Touch(Down, {1150, 50}, 3);
    Touch(Move, {500, 50}, 1);
    // A drag of (100, -50) comes out as a look of (10, -5) at this sensitivity. Three frames
    // follow, and the sum shows that it was handed out once.
    Touch(Move, {900, 350}, 2);
    RunFrames(3);
    EXPECT_FLOAT_EQ(controls.GetAxis("Horizontal"), 1);
    EXPECT_THAT(player.look, test::IsNear(Vec2(10, -5), 0.001f));
    EXPECT_TRUE(controls.Held(Key::C));
    EXPECT_FALSE(input.Held(Key::C));
    EXPECT_EQ(player.presses, 1);

    // Losing the focus lets go of stick and key although no finger was lifted.
    world.SetFocus(false);
    RunFrames();
    EXPECT_EQ(controls.GetAxis("Horizontal"), 0);
    EXPECT_EQ(player.releases, 1);
}

TEST_F(ControlsTest, AControlThatGoesAwayUnderAFingerLetsGo) {
    Object& use = Box(canvas, {}).Add<KeyButton>(Key::C).GetObject();
    const auto& player = world.NewObject("Player").Add<Player>();
    Touch(Down, {50, 50});
    // The key is released once when its control dies. The same finger's later move and lift must
    // not release it again.
    use.Destroy();
    RunFrames(2);
    EXPECT_EQ(player.releases, 1);
    Touch(Move, {90, 90});
    Touch(Up, {90, 90});
    EXPECT_EQ(player.releases, 1);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndTellsOfChanges) {
    auto& slider = Box(canvas, {100, 0}, {200, 40}).Add<Slider>();
    slider.maxValue = 8;
    slider.handle = NewElement(slider.GetObject(), "Handle", Sized(10, 10)).Get<UiRect>();
    std::vector<float> heard;
    slider.onValueChanged.Listen(slider, [&](float value) { heard.push_back(value); });

    // x = 150 is 50 of 200 along the slider, a quarter of 8, which gives 2.
    Touch(Down, {150, 20});
    EXPECT_THAT(slider.handle->ScreenRect().Center(), test::IsNear(Vec2(150, 20), 0.01f));
    Touch(Move, {900, 500});
    // The value is already at its maximum of 8, so the lift reports nothing new.
    Touch(Up, {950, 500});
    EXPECT_THAT(heard, testing::ElementsAre(2, 8));
}

TEST_F(ControlsTest, AListTakesOverADragFromItsButtonAndClipsIt) {
    auto& list = Box(canvas, {0, 200}, {100, 200}).Add<ScrollView>();
    list.content = NewElement(list.GetObject(), "Content", Pinned(anchor::kTop, {}, {100, 500}));
    CountingButton(Box(*list.content, {0, 350}), clicks);
    Tap({50, 300});
    EXPECT_EQ(clicks, 1);

    Touch(Down, {50, 300});
    // Once the finger drags, the list takes it over from the button, so the lift does not click.
    Touch(Move, {50, 340});
    EXPECT_FLOAT_EQ(list.Offset(), 40);
    Touch(Up, {50, 340});
    RunSeconds(2);
    EXPECT_GT(list.Offset(), 60) << "it coasts";
    EXPECT_EQ(clicks, 1);

    input.MoveMouse({50, 300}, {});
    input.TurnWheel(-50);
    RunSeconds(1);
    // Content of 500 in a view of 200 scrolls by 300 at most, however far the wheel turns.
    EXPECT_EQ(list.Offset(), 300);
    // The button has moved up by 300 with the content and lies outside the view, where a tap must
    // not reach it.
    Tap(Ui::ScreenRect(list.content->Child(0)).Center());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
