// The real window, on an X server, with a player in it.
#include <SDL.h>
#include <fmt/core.h>

#include "app/windowed_game.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "scenes/common/ui_kit/ui_kit.h"
#include "scenes/common/walking_player.h"
#include "scenes/props/props.h"
#include "shell.h"
#include "support/world_test.h"

namespace test {
namespace {

using namespace engine;
namespace ui = scenes::ui;

constexpr Int2 kWindowSize{480, 270};

// A room with a walking player, a look area, a move stick and a corner button, shown in a real
// window. Time in the game passes only through RunFrames, so input sent by a test has no effect
// until more frames are run.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        world.AddScene("Test", [this](World& /*world*/) {
            scenes::AddPropsRoom(world);
            player = scenes::AddWalkingPlayer(world, scenes::kPropsRoomStart).body;
            Object& hud = ui::NewCanvas(world, "HUD");
            ui::AddLookArea(hud);
            stick = ui::AddMoveStick(hud).GetObject();
            ui::AddMenuButton(hud, "Corner", Pinned(anchor::kTopRight, {}, {200, 100}), {}).action = {
                hud, [this] { ++clicks; }};
        });
        world.LoadScene("Test");
        RunFrames(2);
    }

    void TearDown() override { EXPECT_EQ(world.FaultCount(), 0); }

    void RunFrames(int frames) {
        for (; frames > 0; --frames) game.RunFrame(kFrame);
    }

    // Input from xdotool takes real time to arrive through the X server, so this runs one frame
    // for each check instead of guessing a number of frames. The condition is asked after the
    // frame and sees its result.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            RunFrames(1);
            return condition();
        });
    }

    // The search comes first so that `commands` can name the window it found as %1. A failed
    // ASSERT here leaves only this helper, and the test that called it goes on.
    static void Xdotool(const std::string& commands) {
        const Outcome outcome = Shell("xdotool search --name Tarnwick " + commands);
        ASSERT_EQ(outcome.status, 0) << outcome.errors;
    }

    /// `pixel` is counted as the engine counts.
    static void PushFinger(SDL_EventType type, SDL_FingerID finger, Vec2 pixel) {
        // SDL wants touches as fractions of the window, with y counted from the top, while the
        // engine counts pixels from the bottom. In a window 270 high, a y of 120 becomes 1 -
        // 120/270, about 0.56.
        const Vec2 fraction = pixel / Ui::ScreenSize();
        SDL_Event event{
            .tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = fraction.x, .y = 1 - fraction.y}};
        ASSERT_EQ(SDL_PushEvent(&event), 1);
    }

    float Yaw() const { return SignedAngle(player->Euler().y); }
    float Pitch() const { return SignedAngle(player->Require("Player Camera").Euler().x); }
    float Advance() const { return player->Position().z - scenes::kPropsRoomStart.z; }

    // The order of these members matters: the display has to set `DISPLAY` before the game opens
    // its window, and it has to outlive the game, which is destroyed first. `world` refers into
    // `game`, so it comes after it.
    VirtualDisplay display;
    app::WindowedGame game{{.size = kWindowSize}};
    World& world = game.GetWorld();
    Ref<Object> player;
    Ref<Object> stick;
    int clicks = 0;
};

TEST_F(WindowTest, TheMouseTurnsTheViewAndTheKeyboardWalks) {
    // This is the middle of the 480 by 270 window. The turn is measured only after the game has
    // captured the pointer and has the keyboard, or the first movements could go astray.
    Xdotool("windowfocus --sync mousemove --window %1 240 135");
    ASSERT_TRUE(RunUntil([] { return SDL_GetRelativeMouseMode() && SDL_GetMouseFocus() && SDL_GetKeyboardFocus(); }));
    RunFrames(2);
    const float yaw = Yaw();
    const float pitch = Pitch();
    Xdotool("mousemove_relative 50 25 mousemove_relative 50 25");
    EXPECT_TRUE(RunUntil([&] { return Yaw() > yaw + 5 && Pitch() > pitch + 2; })) << "right and down";

    // The key is never released; it stays down until the fixture takes its X server away.
    ASSERT_EQ(Shell("xdotool keydown w").status, 0);
    EXPECT_TRUE(RunUntil([&] { return Advance() > 0.3f; }));
}

TEST_F(WindowTest, TabFreesThePointerWhichStillHitsItsMarkAfterAResize) {
    Xdotool("windowfocus --sync windowsize --sync %1 600 450");
    ASSERT_TRUE(RunUntil([] { return Ui::ScreenSize() == Vec2(600, 450) && SDL_GetKeyboardFocus(); }));
    ASSERT_EQ(Shell("xdotool key Tab").status, 0);
    ASSERT_TRUE(RunUntil([] { return !SDL_GetRelativeMouseMode(); }));

    // This is 20 pixels from the right and the top of the 600 by 450 window, where the corner
    // button is after the resize. The window used to be 480 wide, so a layout left at the old size
    // could not be hit here.
    Xdotool("mousemove --window %1 580 20 sleep 0.05");
    ASSERT_EQ(Shell("xdotool click 1").status, 0);
    EXPECT_TRUE(RunUntil([this] { return clicks == 1; }));
}

TEST_F(WindowTest, F11FillsTheDisplayAndGoesBack) {
    Xdotool("windowfocus --sync");
    // The first press has to give the whole 1024 by 768 display and the second the 480 by 270
    // window again. The size is checked both as the engine sees it and as the X server reports it.
    for (const Int2& size : {VirtualDisplay::kSize, kWindowSize}) {
        ASSERT_EQ(Shell("xdotool key F11").status, 0);
        ASSERT_TRUE(RunUntil([&] { return Ui::ScreenSize() == Vec2(size); }));
        EXPECT_THAT(Shell("xdotool search --name Tarnwick getwindowgeometry").output,
                    testing::HasSubstr(fmt::format("{}x{}", size.x, size.y)));
    }
}

TEST_F(WindowTest, TwoFingersWalkAndLookAtOnce) {
    constexpr SDL_FingerID kLeftThumb = 7;
    constexpr SDL_FingerID kRightThumb = 8;
    const Vec2 onStick = Ui::ScreenRect(*stick).Center();
    Vec2 onLookArea(320, 120);
    PushFinger(SDL_FINGERDOWN, kLeftThumb, onStick);
    PushFinger(SDL_FINGERDOWN, kRightThumb, onLookArea);
    // The left thumb pushes the stick up once and then sends nothing more, so the walking below
    // has to go on from a finger that is merely held.
    PushFinger(SDL_FINGERMOTION, kLeftThumb, onStick + Vec2(0, 40));
    RunFrames(1);

    for (int stretch = 0; stretch < 3; ++stretch) {
        const float advance = Advance();
        const float yaw = Yaw();
        // The compound assignment keeps the finger's place from one stretch to the next: x goes
        // from 320 to 335, 350 and 365.
        PushFinger(SDL_FINGERMOTION, kRightThumb, onLookArea += Vec2(15, 0));
        RunFrames(4);
        EXPECT_GT(Advance(), advance + 0.1f);
        EXPECT_GT(Yaw(), yaw + 3);
    }

    PushFinger(SDL_FINGERUP, kLeftThumb, onStick);
    // A few frames let the lifted stick take effect before the position is noted, so that the last
    // of the walk is not counted against the check below.
    RunFrames(3);
    const float advance = Advance();
    const float yaw = Yaw();
    PushFinger(SDL_FINGERMOTION, kRightThumb, onLookArea - Vec2(30, 0));
    RunFrames(3);
    EXPECT_NEAR(Advance(), advance, 0.01f);
    EXPECT_LT(Yaw(), yaw - 3) << "the other finger is still in charge of the view";
}

}  // namespace
}  // namespace test
