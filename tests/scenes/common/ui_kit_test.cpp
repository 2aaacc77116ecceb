/*
 * Checks that the UI kit's sprites exist and that a modal panel takes the pointer from the game.
 * The modal test builds a small HUD, pauses time, then shows and closes the panel through a
 * simulated click. Input state and reachability are read on both sides of that click.
 */
#include "scenes/common/ui_kit/ui_kit.h"

#include "engine/assets/assets.h"
#include "engine/ui/ui.h"
#include "support/world_test.h"

namespace scenes::ui {
namespace {

class UiKitTest : public test::WorldTest {
protected:
    UiKitTest() { world.Provide<Assets>(test::AssetsFolder().string()); }
};

TEST_F(UiKitTest, EverySpriteThatItNamesIsBaked) {
    // The loops cast every integer up to the named last value, so an enumerator placed after White
    // or Vignette would go unchecked.
    for (int i = 0; i <= static_cast<int>(Tone::White); ++i) {
        for (const auto sprite : {RoundSprite, BarSprite, RibbonSprite, LiquidSprite}) {
            EXPECT_GT(sprite(static_cast<Tone>(i)).NativeSize().x, 0);
        }
    }
    for (int i = 0; i <= static_cast<int>(Shape::Vignette); ++i) {
        EXPECT_GT(ShapeSprite(static_cast<Shape>(i)).NativeSize().x, 0);
    }
}

TEST_F(UiKitTest, AModalTakesOverFromItsFirstFrameEvenWhilePaused) {
    auto& input = Service<Input>();
    Object& hud = NewCanvas(world, "HUD");
    const Object& stick = AddMoveStick(hud).GetObject();
    const Modal pause = AddModal(hud, "Pause Panel", "PAUSED", {440, 400});
    Button& resume =
        AddMenuButton(pause.card, "Resume", Pinned(anchor::kBottom, {0, 30}, {280, 72}), {.caption = "Go"});
    resume.action = {pause.root, [](Object& self) { self.SetActive(false); }};
    input.LockCursor(true);
    Time().scale = 0;

    pause.root.SetActive(true);
    // No frame has run since the panel was activated, so activation alone must release the pointer
    // and cover the stick.
    EXPECT_FALSE(input.IsPointerCaptured());
    EXPECT_FALSE(Service<Ui>().IsReachable(stick));

    input.MoveMouse(Ui::ScreenRect(resume.GetObject()).Center(), {});
    // Press and release both arrive before the next frame, and the click must still register with
    // time stopped.
    input.SetKey(Key::MouseLeft, true);
    input.SetKey(Key::MouseLeft, false);
    RunFrames();
    EXPECT_TRUE(input.IsPointerCaptured());
    EXPECT_TRUE(Service<Ui>().IsReachable(stick));
}

}  // namespace
}  // namespace scenes::ui
