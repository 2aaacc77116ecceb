/*
 * Works out by hand where elements, grouped children and wrapped text must land on the screen, and
 * which characters markup must yield. The layout tests hang elements under the fixture's canvas
 * and run frames where a group has to place children; screen rectangles and label layouts can also
 * be read straight after a change.
 */
#include "engine/render/display.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ACornerButtonFollowsTheScaler) {
    Canvas& scaler = *canvas.Get<Canvas>();
    scaler.scaling = CanvasScaling::Match;
    scaler.referenceSize = {1920, 1080};
    const Object& skip = NewElement(canvas, "Skip", Pinned(anchor::kBottomRight, {-32, 28}, {190, 68}));

    world.Service<Display>().windowSize = {1920, 1080};
    EXPECT_THAT(Ui::ScreenRect(skip), Spans(Vec2(1698, 28), Vec2(1888, 96)));
    // Width ratio 1 and height ratio 0.25 give Match their geometric mean, 0.5. The right edge is
    // 1920 - 16 = 1904 and the left 1904 - 95 = 1809.
    world.Service<Display>().windowSize = {1920, 270};
    EXPECT_THAT(Ui::ScreenRect(skip), Spans(Vec2(1809, 14), Vec2(1904, 48)));
    scaler.scaling = CanvasScaling::Fit;
    EXPECT_FLOAT_EQ(scaler.Scale(), 0.25f);
}

TEST_F(LayoutTest, TheObjectsTransformAppliesAboutThePivot) {
    Object& box = Box(canvas, {200, 200}, {100, 40});
    const Object& inner = NewElement(box, "Inner", Inset(10, 0, 30, 20));
    EXPECT_THAT(Ui::ScreenRect(inner), Spans(Vec2(210, 200), Vec2(270, 220)));

    box.SetLocalScale(Vec3(2));
    box.SetLocalEuler({0, 0, 90});
    box.SetLocalPosition({5, 0, 0});
    // The pivot, the box's bottom-left corner, has moved to (205, 200). Inner's corner (10, 0)
    // doubles to (20, 0), turns to (0, 20) and lands on (205, 220).
    EXPECT_THAT(Ui::ScreenRect(inner), Spans(Vec2(165, 220), Vec2(205, 340)));
    EXPECT_THAT(box.Get<UiRect>()->ScreenToLocal({205, 400}), test::IsNear(Vec2(100, 0), 0.01f));
}

TEST_F(LayoutTest, GroupsLineUpTheirActiveChildren) {
    Object& panel = Box(canvas, {}, {250, 300});
    auto& group = panel.Add<LayoutGroup>(Flow::Row, 10.0f, Vec2(5));
    group.alignment = anchor::kTopLeft;
    for (int i = 0; i < 4; ++i) NewElement(panel, "Item", Sized(100, 50));
    panel.Child(1).SetActive(false);

    // The inactive child takes no slot, so child 3 is third in line. Row: x = 5 + 2 * 110 = 225.
    // Column: y = 300 - 5 - 2 * 60 - 50 = 125. In a grid the inner 240 hold two items, so it opens
    // the second row.
    const std::pair<Flow, Vec2> lastCorners[] = {
        {Flow::Row, {225, 245}}, {Flow::Column, {5, 125}}, {Flow::Grid, {5, 185}}};
    for (const auto& [flow, corner] : lastCorners) {
        group.flow = flow;
        RunFrames();
        EXPECT_THAT(Ui::ScreenRect(panel.Child(3)), Spans(corner, corner + Vec2(100, 50)));
    }
}

TEST_F(LayoutTest, AColumnFitsItsWrappedTextWithinOneFrame) {
    Object& panel = Box(canvas, {}, {140, 0});
    auto& group = panel.Add<LayoutGroup>(Flow::Column, 0.0f, Vec2(10));
    // The label must first be stretched from 0 to 140 - 2 * 10 = 120 wide, since its wrapped
    // height depends on that.
    group.stretch = group.fitHeight = true;
    auto& label = NewElement(panel, "Text", Sized(0, 0)).Add<Label>("passport passport passport", 20.0f);
    label.wrap = label.fitHeight = true;
    RunFrames();
    EXPECT_EQ(label.Layout().LineCount(), 3);
    EXPECT_THAT(Ui::ScreenRect(panel), Spans(Vec2(0, 0), Vec2(140, 20 + 2 * 24 + 20)));
}

TEST_F(LayoutTest, TextBreaksAndShrinksToStayInItsBox) {
    auto& label = Box(canvas, {}, {100, 30}).Add<Label>("one\ntwo", 20.0f);
    EXPECT_EQ(label.Layout().LineCount(), 2);

    label.text = "Antidisestablishmentarianism";
    label.wrap = true;
    EXPECT_GT(label.Layout().LineCount(), 2);
    EXPECT_LE(label.Layout().Extent().x, 100);

    label.minFontSize = 5;
    EXPECT_LE(label.Layout().Extent().y, 30);
    // A size above 8 shows that shrinking stops once the text fits, well short of the minimum of
    // 5.
    EXPECT_THAT(label.Layout().FontSize(), testing::AllOf(testing::Gt(8), testing::Lt(20)));
}

TEST(MarkupTest, TagsNestAndAnythingElseIsText) {
    std::vector<StyledCharacter> parsed;
    ParseMarkup("a<color=#FF0000>b<b><color=yellow>é</color>d</b></color></color>e", parsed);
    ASSERT_EQ(parsed.size(), 5U);
    EXPECT_EQ(parsed[2].code, U'é');
    EXPECT_EQ(parsed[2].color, Rgb(0xFFFF00));
    EXPECT_EQ(parsed[3].color, Rgb(0xFF0000));
    EXPECT_TRUE(parsed[3].bold);
    // The surplus closing tag is dropped without a character and leaves no style behind.
    EXPECT_FALSE(parsed[4].bold || parsed[4].color);

    // The sizes match only if the parser clears the vector first and turns each invalid UTF-8 byte
    // into one character.
    for (const std::string_view plain : {"SKIP >>", "1 < 2", "<color=#12>", "<color=#GGGGGG>", "<b", "\xFF\xC3"}) {
        ParseMarkup(plain, parsed);
        EXPECT_EQ(parsed.size(), plain.size()) << plain;
    }
}

}  // namespace
}  // namespace engine
