/*
 * Opens the gameplay scene and works its HUD as a player would, through taps and keys, and also by
 * calling the HUD manager directly. StartPlaying skips the intro and silences the detection and
 * crowd, which would otherwise change the same buttons and subtitles while a test is looking at
 * them. Results are read from what is shown or touchable, from the stored cash and from the game
 * manager's playing flag. Timed behaviour is checked just before and just after its expected
 * moment.
 */
#include <limits>

#include "engine/animation/clip_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/on_screen.h"
#include "engine/ui/controls/press_look.h"
#include "engine/ui/ui_image.h"
#include "game/gameplay/checkpoint/crowd_manager.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/flow/scene_names.h"
#include "game/gameplay/player/player_detection.h"
#include "game/ui/hud/ui_manager.h"
#include "platform/preferences.h"
#include "scenes/screen_test.h"

namespace scenes {
namespace {

class HudTest : public ScreenTest {
protected:
    HudTest() { Open(scene_names::kGameplay); }

    /// With nobody else to set the buttons' states or to speak.
    void StartPlaying() {
        Tap("Skip");
        world.FindComponent<PlayerDetection>()->SetEnabled(false);
        Crowd()->GetObject().SetActive(false);
        hud->HideSubtitle();
    }

    static bool IsPlaying() { return GameManager::Instance()->isGamePlaying; }
    static int SavedCash() { return Service<platform::Preferences>().GetInt("_plyercash"); }

    // GoogleTest calls SetUp after the constructor, so the scene is already open when the HUD is
    // fetched.
    void SetUp() override { hud = game::Hud(); }

    Ref<UIManager> hud;
};

bool Overlap(Rect a, Rect b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to
    // 10 and 10 to 20 fail at 10 < 10.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(HudTest, OnAnyScreenEverythingIsInsideItAndClearOfTheBannersAndOfEachOther) {
    StartPlaying();
    const std::string_view names[] = {"Grab",     "Punch",       "Slap",      "Use",        "Throw",
                                      "Pause",    "Get Cash",    "Level",     "Health",     "Cash",
                                      "Subtitle", "Move Stick",  "Open Door", "Ammunition", "Pick Passenger",
                                      "Warning",  "Ad Countdown"};
    for (const Int2& size : {Int2(1280, 720), Int2(2520, 1080), Int2(1024, 768)}) {
        Service<Display>().windowSize = size;
        RunFrames();
        const Vec2 screen = size;
        // The banner is 320 by 50 in canvas units and is scaled to pixels here, because the
        // element rectangles are in pixels too.
        const Vec2 banner = Vec2(320, 50) * hud->GetObject().Get<Canvas>()->Scale();
        // The list starts with two banners, one at each end of the screen's y = screen.y edge.
        // Each element is added once it has been checked, so every pair of names gets compared.
        std::vector<Rect> taken{{{0, screen.y - banner.y}, {banner.x, screen.y}}, {screen - banner, screen}};
        for (const std::string_view name : names) {
            SCOPED_TRACE(testing::Message() << name << " at " << size.x);
            const Rect rect = Ui::ScreenRect(hud->GetObject().Require(name));
            // The extra parentheses keep the commas inside the braces from being read as separate
            // macro arguments.
            EXPECT_TRUE((Rect{{}, screen}.Contains(rect.min) && Rect{{}, screen}.Contains(rect.max)));
            for (const Rect& other : taken) EXPECT_FALSE(Overlap(rect, other));
            taken.push_back(rect);
        }
    }
}

TEST_F(HudTest, AButtonThatIsOffIsGreyAndWearAndSellStandInForUse) {
    StartPlaying();
    const PressLook& look = *hud->throwButton->GetObject().Get<PressLook>();
    hud->SetThrowButtonState(true);
    EXPECT_EQ(look.neutral.color, kWhite);
    EXPECT_EQ(look.pressed.scale, 1.25f);
    hud->SetThrowButtonState(false);
    EXPECT_EQ(look.neutral.color, hud->_buttonDisableColor);
    EXPECT_EQ(look.pressed.scale, 1);

    // Each pair joins a button's name to the member function that sets its state, so the same swap
    // with Use is checked for both.
    for (const auto& [name, set] :
         {std::pair("Wear", &UIManager::SetWearButtonState), std::pair("Sell", &UIManager::SetSellButtonState)}) {
        (*hud.*set)(true);
        EXPECT_TRUE(CanTouch(name) && !IsShown("Use")) << name;
        (*hud.*set)(false);
        EXPECT_TRUE(CanTouch("Use") && !IsShown(name)) << name;
    }
}

TEST_F(HudTest, ThePricePopsUpOnceHoweverOftenItIsAskedFor) {
    StartPlaying();
    const Object& price = *hud->playerSellCashPanel;
    EXPECT_EQ(price.LocalScale().x, 0);
    hud->UpdateSellText(5);
    // The request is repeated in every one of 30 frames. A pop-up that started over each time
    // would not get to full size.
    for (int frame = 0; frame < 30; ++frame) {
        hud->SetPlayerSellTextState(true);
        RunFrames();
    }
    EXPECT_NEAR(price.LocalScale().x, 1, 0.01f);
    // Amounts below ten are padded to two digits.
    EXPECT_EQ(hud->playerSellCashText->text, "$ 05");
    hud->SetPlayerSellTextState(false);
    RunSeconds(0.5f);
    EXPECT_NEAR(price.LocalScale().x, 0, 0.01f);
}

TEST_F(HudTest, ResumingGoesBackToWhatWasThere) {
    EXPECT_FALSE(IsShown("Grab"));
    Press(Key::Escape);
    Tap("Resume");
    // The pause interrupted the intro, not play, so resuming must not set the playing flag.
    EXPECT_FALSE(IsPlaying()) << "the intro is still running";

    StartPlaying();
    Tap("Pause");
    EXPECT_EQ(Time().scale, 0);
    EXPECT_FALSE(IsPlaying() || CanTouch("Grab") || Service<Input>().IsPointerCaptured());
    Press(Key::Escape);
    EXPECT_EQ(Time().scale, 1);
    EXPECT_TRUE(IsPlaying() && CanTouch("Grab") && Service<Input>().IsPointerCaptured());

    GameManager::Instance()->isGamePlaying = false;
    hud->ShowLevelCompletePanel();
    // The first press could pause and the second resume, and resuming is what sets the playing
    // flag. After the level has ended neither may do so.
    Press(Key::Escape);
    Press(Key::Escape);
    EXPECT_FALSE(IsPlaying()) << "the level is over";
    EXPECT_TRUE(CanTouch("Home"));
}

TEST_F(HudTest, TheSecondBlowFailsTheLevelAndARestartIsBackInPlay) {
    StartPlaying();
    const UiImage& flash = *hud->hitPanelAnim->GetObject().Get<UiImage>();
    hud->OnPlayerHitUI();
    RunSeconds(0.1f);
    EXPECT_GT(flash.color.a, 0.5f);
    // One blow blackens the image at index 2 and leaves index 1 white, so health is taken from the
    // end of the row.
    EXPECT_EQ(hud->healthBarImages[1]->color, kWhite);
    EXPECT_EQ(hud->healthBarImages[2]->color, kBlack);
    RunSeconds(1);
    EXPECT_EQ(flash.color.a, 0);
    EXPECT_FALSE(IsShown("LevelFailed"));

    hud->OnPlayerHitUI();
    RunFrames();
    EXPECT_THAT(hud->levelFailStrings, testing::Contains(hud->levelFailedText->text));
    EXPECT_FALSE(CanTouch("Punch"));
    Tap("Restart");
    Press(Key::Escape);  // a pause now would hold the loading up for good
    // The reference turns false once the old scene's HUD is destroyed, which marks the restart.
    // The new HUD is therefore fetched afresh below, and flash must not be used any more.
    ASSERT_TRUE(RunUntil([&] { return !hud; }, 1.2f));
    RunFrames();
    EXPECT_TRUE(IsPlaying() && CanTouch("Punch"));
    EXPECT_EQ(game::Hud()->Health(), 3);
}

TEST_F(HudTest, CashGoesBelowZeroButNeverWraps) {
    using Limits = std::numeric_limits<int>;
    // Sums saturate at the limits of int: five below the maximum plus 1000 stays at 2147483647,
    // and -5 plus the minimum stays at -2147483648. An ordinary negative sum is kept, as 20 - 30 =
    // -10.
    const struct {
        int saved, added;
        std::string_view shown;
    } cases[] = {
        {0, 7, "07"}, {20, -30, "-10"}, {Limits::max() - 5, 1000, "2147483647"}, {-5, Limits::min(), "-2147483648"}};
    for (const auto& [saved, added, shown] : cases) {
        // The balance is written straight to the preferences, so UpdateCash has to add to the
        // saved value and not to a copy held by the HUD.
        Service<platform::Preferences>().SetInt("_plyercash", saved);
        hud->UpdateCash(added);
        EXPECT_EQ(SavedCash(), std::stoi(std::string(shown)));
        EXPECT_EQ(hud->cashText->text, shown);
        EXPECT_EQ(hud->cashTextUI->text, shown);
    }
}

TEST_F(HudTest, ARewardIsPaidOnceAndItsButtonRestsForAMinute) {
    StartPlaying();
    hud->Get1000CashReward();
    EXPECT_EQ(SavedCash(), 0);
    // The payment is not immediate, but by 59 s it has arrived exactly once with the button still
    // hidden. At 60.5 s the button is back.
    RunSeconds(59);
    EXPECT_EQ(SavedCash(), 1000);
    EXPECT_FALSE(IsShown("Get Cash"));
    RunSeconds(1.5f);
    EXPECT_TRUE(CanTouch("Get Cash"));
}

TEST_F(HudTest, TheEndOfOneSubtitleDoesNotCutTheNextShort) {
    StartPlaying();
    hud->SubtitleShow("Hello", 1);
    RunSeconds(3);
    hud->SubtitleShow("one two three four five six", 1);
    // The second line must last by its own clock: still up 4.5 s after it was asked for, and gone
    // at 5.5 s, whatever the first line had scheduled.
    RunSeconds(4.5f);
    EXPECT_TRUE(IsShown("Subtitle"));
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Subtitle"));
}

TEST_F(HudTest, TheCountdownAndTheWarningComeAndGo) {
    StartPlaying();
    hud->AdIsLoading(true, 75);
    EXPECT_TRUE(IsShown("Ad Countdown"));
    // 75 seconds are one minute and 15 seconds, shown with both parts padded to two digits.
    EXPECT_EQ(hud->adisLoadingText->text, "AD IN: <color=yellow>01:15</color>");
    hud->AdIsLoading(false, 0);
    hud->ShowWarningMessage();
    RunSeconds(2.1f);
    EXPECT_TRUE(IsShown("Warning") && !IsShown("Ad Countdown"));
    RunSeconds(0.2f);
    EXPECT_FALSE(IsShown("Warning"));
}

TEST_F(HudTest, TheChosenAmmunitionIsMarkedAndShownOnItsButton) {
    StartPlaying();
    EXPECT_FALSE(IsShown("Ammunition"));
    hud->SetBulletSelectionBtnState(true);
    Press(Key::B);
    Tap("Ammunition 3");
    EXPECT_FALSE(IsShown("Ammunition Panel"));
    const auto spriteOf = [](const Object& element) { return element.Get<UiImage>()->ShownSprite(); };
    // Buttons are numbered from 1 and sprites from 0, so Ammunition 3 puts bulletsSprites[2] on
    // the main button.
    EXPECT_EQ(spriteOf(hud->bulletSelectionButton->GetObject().Child(0)), hud->bulletsSprites[2]);
    EXPECT_EQ(spriteOf(hud->GetObject().Require("Ammunition 3")), hud->bulletSelectSprite);
    EXPECT_EQ(spriteOf(hud->GetObject().Require("Ammunition 1")), hud->bulletNormalSprite);
}

}  // namespace
}  // namespace scenes
