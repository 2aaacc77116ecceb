/*
 * Runs the splash and main menu scenes through taps, simulated network states and window sizes.
 * Checks cover the layout of the panels and of the characters behind them, the slide show with its
 * progress count, the choice of mode, and the store and exit buttons. The scene name, visible
 * text, active objects and log show what a tap led to. Two small rounding and time-share functions
 * are tested directly, without a scene.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "game/gameplay/flow/game_mode.h"
#include "game/ui/menus/loading.h"
#include "game/ui/menus/splash.h"
#include "platform/application.h"
#include "platform/network.h"
#include "scenes/screen_test.h"

namespace scenes {
namespace {

class MenusTest : public ScreenTest {
protected:
    static void SetNetwork(platform::Reachability kind) { Service<platform::Network>().Force(kind); }
};

bool Overlap(Rect a, Rect b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(MenusTest, OnAnyScreenTheMenuIsWholeClearOfTheBannersAndOfTheBystandersWhoAreInThePicture) {
    Open("MainMenu");
    // Next is hidden until a mode is chosen, so both taps are needed before its panel is complete.
    Tap("Play");
    Tap("Aircraft Mode");
    const std::vector<std::vector<std::string_view>> screens = {
        {"Logo", "Play", "Get Cash", "Rate Us", "More Games", "Exit", "Promotion 1", "Promotion 2"},
        {"Checkpoint Mode", "Aircraft Mode", "Back", "Next"},
    };
    for (const Int2& size : {Int2(1280, 720), Int2(2400, 1080), Int2(1024, 768)}) {
        Service<Display>().windowSize = size;
        RunFrames();
        const Vec2 screen = size;
        const Rect whole{{}, screen};
        const Vec2 banner = Vec2(320, 50) * world.FindObject("Menu")->Get<Canvas>()->Scale();
        std::vector<std::vector<Rect>> taken;
        for (const std::vector<std::string_view>& names : screens) {
            // Each panel gets its own list, seeded with the two banners, because the panels
            // replace each other and may use the same space. The main panel's list is taken[0],
            // which the check on the faces reads later.
            std::vector<Rect>& rects = taken.emplace_back(
                std::vector<Rect>{{{0, screen.y - banner.y}, {banner.x, screen.y}}, {screen - banner, screen}});
            for (const std::string_view name : names) {
                SCOPED_TRACE(testing::Message() << name << " at " << size.x);
                // Only one of the two panels is active at this point, so the lookup must include
                // inactive objects.
                const Rect rect = Ui::ScreenRect(*world.FindObject(name, Among::All));
                EXPECT_TRUE(whole.Contains(rect.min) && whole.Contains(rect.max));
                for (const Rect& other : rects) EXPECT_FALSE(Overlap(rect, other));
                rects.push_back(rect);
            }
        }

        const Camera& camera = *Camera::Main();
        // The offset is 0.35 m along the camera's own right, so it spans the head sideways on
        // screen whichever way the camera faces.
        const Vec3 side = camera.GetObject().Rotation() * Vec3(0.35f, 0, 0);
        for (const auto& [who, head] : {std::pair("Tourist", "Head"), std::pair("Model", "Head"),
                                        std::pair("Chef", "Head"), std::pair("Robot", "Robot Head")}) {
            SCOPED_TRACE(testing::Message() << who << " at " << size.x);
            const Vec3 middle = world.FindObject(who)->Require(head).Position();
            for (const Vec3& edge : {middle - side, middle + side})
                EXPECT_TRUE(whole.Contains(Vec2(camera.WorldToScreenPoint(edge))));
            // Only the middle of the head is tested against the main panel, so a button may cover
            // its edge.
            const Vec2 face = camera.WorldToScreenPoint(middle);
            for (const Rect& rect : taken[0]) EXPECT_FALSE(rect.Contains(face)) << "behind the main panel";
        }
    }
}

TEST(ProgressTest, HalvesGoToTheEvenPercentAndNoDurationIsDividedBy) {
    // 12.5 and 37.5 are both exact halves in binary: the first goes down to 12 and the second up
    // to 38, the even neighbours.
    EXPECT_EQ(RoundedPercent(0.125f), 12);
    EXPECT_EQ(RoundedPercent(0.375f), 38);
    // A duration of zero or less must not be used as a divisor: no time elapsed gives 0, and any
    // elapsed time gives a complete share.
    EXPECT_EQ(ShareOfTime(0, 0), 0);
    EXPECT_EQ(ShareOfTime(0.02f, -1), 1);
}

TEST_F(MenusTest, ALostConnectionDoesNotStopASplashThatIsLeavingButTryingAgainDoes) {
    for (const bool tryAgain : {false, true}) {
        // The earlier pass leaves the network unreachable, so the connection is restored before
        // the scene opens again.
        SetNetwork(platform::Reachability::Carrier);
        Open("Splash");
        EXPECT_EQ(TextOf("Percentage"), "00%");
        // By now the splash is about to leave, and another second takes it to the menu unless Try
        // Again starts it over.
        RunSeconds(14.3f);
        SetNetwork(platform::Reachability::None);
        RunFrames();
        if (tryAgain) Tap("Try Again");
        RunSeconds(1);
        EXPECT_EQ(world.SceneName(), tryAgain ? "Splash" : "MainMenu");
    }
    // These lines see the second pass, in which Try Again was tapped. Seven percent about a second
    // later means that progress began again from zero.
    EXPECT_EQ(TextOf("Percentage"), "07%");
    EXPECT_FALSE(IsShown("No Internet"));
}

TEST_F(MenusTest, SlidesCrossFadeAndProgressRunsWhilePausedAndStartsAfreshWhenShownAgain) {
    Open("Splash");
    Time().scale = 0;
    Loading& show = *world.FindComponent<Loading>();
    show.percentageText = world.NewObject("Count").Add<Label>();
    // Switching the object off and on is how the show restarts, and it also makes it start with
    // the label or sprites set just before.
    const auto reshow = [&] {
        show.GetObject().SetActive(false);
        show.GetObject().SetActive(true);
    };
    reshow();
    const UiImage& slide = *show.loadingImage;
    const UiImage& lastSlide = *show.loadingTransparentImage;
    for (int change = 0; change < 8; ++change) {
        // The sprite is copied because slide is a reference and will already hold the next picture
        // when the wait ends.
        const Sprite before = slide.sprite;
        ASSERT_TRUE(RunUntil([&] { return slide.sprite != before; }, 2.1f));
        // At a change the old picture moves to the overlay at nearly full opacity, then fades to
        // nothing within 0.55 s to uncover the new one.
        EXPECT_EQ(lastSlide.sprite, before);
        EXPECT_GT(lastSlide.color.a, 0.9f);
        RunSeconds(0.55f);
        EXPECT_EQ(lastSlide.color.a, 0);
    }
    EXPECT_EQ(show.percentageText->text, "100%");

    // Progress must not depend on the number of pictures: with one or none, 3 s still gives 60%,
    // as for a run of 5 s.
    for (const int pictures : {1, 0}) {
        show.sprites.resize(pictures);
        reshow();
        EXPECT_EQ(show.percentageText->text, "0%");
        RunSeconds(3);
        EXPECT_EQ(show.percentageText->text, "60%");
    }
}

TEST_F(MenusTest, NextAppearsWithAChoiceAndOnlyTheLastChoiceIsLit) {
    Open("MainMenu");
    Tap("Play");
    EXPECT_FALSE(IsShown("Next") || IsShown("Play") || IsShown("Highlight"));
    const auto isLit = [&](std::string_view card) { return world.FindObject(card)->Require("Highlight").IsActive(); };
    Tap("Checkpoint Mode");
    Tap("Aircraft Mode");
    // The repeated tap checks that choosing a lit card again keeps it chosen and does not switch
    // it off.
    Tap("Aircraft Mode");
    EXPECT_TRUE(isLit("Aircraft Mode") && !isLit("Checkpoint Mode") && CanTouch("Next"));
    EXPECT_EQ(Service<ModeChoice>().mode, GameMode::Aircraft);
    RunSeconds(2);
    Tap("Back");
    EXPECT_TRUE(CanTouch("Play"));
}

TEST_F(MenusTest, TheStoreButtonsOpenTheirPagesAndOnlyYesQuits) {
    Open("MainMenu");
    Tap("Rate Us");
    Tap("More Games");
    // The opened pages are recognised by their log entries, and a count of exactly one also rules
    // out a tap that fires twice.
    EXPECT_EQ(log.Count(LogLevel::Info, "/store/apps/details?id="), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "/store/apps/developer?id=Brindle"), 1);

    Tap("Get Cash");
    EXPECT_FALSE(IsShown("Cash OK")) << "there are no ads to watch";

    const auto& application = Service<platform::Application>();
    // No comes first: it must close the dialog without quitting, or the second pass could not show
    // that Yes alone sets the flag.
    for (const bool yes : {false, true}) {
        Tap("Exit");
        EXPECT_FALSE(CanTouch("Play"));
        Tap(yes ? "Exit Yes" : "Exit No");
        EXPECT_EQ(application.IsQuitting(), yes);
    }
}

}  // namespace
}  // namespace scenes
