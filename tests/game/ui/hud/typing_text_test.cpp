/*
 * Reveals a label's text word by word and reports once when a reveal has run to its end. Waking
 * the object types the text the label already holds, while StartText wakes it with a new one.
 * Tests step the world's clock and compare the label with the completion count.
 */
#include "game/ui/hud/typing_text.h"

#include "engine/ui/label.h"
#include "support/world_test.h"

namespace game {
namespace {

class TypingTextTest : public test::WorldTest {
protected:
    /// Asleep, as on a hidden panel.
    void SetUp() override {
        Object& object = world.NewObject("Subtitle");
        object.SetActive(false);
        label = object.Add<Label>("Next please");
        typing = object.Add<TypingText>();
        typing->onCompleteAction = {typing, [this] { ++completions; }};
    }

    Ref<Label> label;
    Ref<TypingText> typing;
    int completions = 0;
};

TEST_F(TypingTextTest, TypesItsOwnTextAWordAtATimeInGameTime) {
    typing->GetObject().SetActive(true);
    Time().scale = 0;
    RunSeconds(2);
    // The first word appears at once, even with game time stopped; the next one waits for game
    // time.
    EXPECT_EQ(label->text, "Next ");

    Time().scale = 1;
    RunSeconds(0.55f);
    EXPECT_EQ(label->text, "Next please ");
    RunSeconds(0.5f);
    // The last word is followed by a pause: at 1.05 s of game time the action has not run, at 1.2
    // s it has.
    EXPECT_EQ(completions, 0);
    RunSeconds(0.15f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TypingTextTest, ANewTextWakesTheObjectAndReplacesTheOldReveal) {
    typing->StartText("Shoes off", 0);
    RunSeconds(0.2f);
    typing->StartText("Hats  too", 0);
    EXPECT_EQ(label->text, "Hats ");
    RunSeconds(3);
    // Splitting at single spaces gives "Hats", "" and "too", each followed by a space, so the
    // double space survives. The abandoned reveal never completes.
    EXPECT_EQ(label->text, "Hats  too ");
    EXPECT_EQ(completions, 1);

    typing->StartText("", 0);
    EXPECT_EQ(label->text, " ");
    typing->SetEnabled(false);
    RunSeconds(3);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace game
