// The categories run down the left, the panel is on the right, and the picker opens beside it.
#include <algorithm>
#include <cctype>

#include "engine/audio/audio_source.h"
#include "engine/ui/controls/press_look.h"
#include "scenes/common/sounds.h"
#include "scenes/common/ui_kit/pop_in.h"
#include "scenes/common/ui_kit/ui_kit.h"
#include "scenes/samplekit/pieces.h"

namespace scenes::samplekit {
namespace {

using ui::Tone;

constexpr float kMargin = 20;
constexpr float kBannerRoom = 20;  ///< by which the list is lowered, to clear an ad along the top
constexpr Vec2 kCategoryButton{262, 70};
constexpr float kPanelWidth = 336;
// Leaves 32 units of the panel's width over: 336 - 32 = 304.
constexpr float kRowWidth = kPanelWidth - 32;
constexpr float kSwatch = 44;
constexpr Color kFaint = Rgb(0x66739A);

// How one category looks. `word` is the key as the kit writes it, by which both captions and
// badges are looked up.
struct CategoryLook {
    std::string_view word;
    std::string_view caption;
    ui::Icon icon;
    Tone tone;
};

constexpr CategoryLook kCategoryLooks[] = {
    {"body", "Body", ui::icon::kCouple, Tone::Coral},
    {"head", "Head", ui::icon::kFace, Tone::Yellow},
    {"hairstyle", "Hairstyle", ui::icon::kScissors, Tone::Green},
    {"acc_head", "Accessory", ui::icon::kGlasses, Tone::Teal},
    {"top", "Top", ui::icon::kShirt, Tone::Blue},
    {"bottom", "Bottom", ui::icon::kTrousers, Tone::Purple},
    {"shoes", "Shoes", ui::icon::kShoe, Tone::Coral},
    {"outfit", "Outfit", ui::icon::kHanger, Tone::Yellow},
};

/// "acc_head" is "Accessory", "f/body" is "Female", and "f/top/striped_tee" is "Striped tee".
std::string InPlainWords(std::string_view key) {
    if (key.empty()) return "None";
    // The first letter alone decides here, so a "/body" key that does not start with 'm' reads
    // "Female". The bare category "body" has no slash and goes on to the table, which makes it
    // "Body".
    if (key.ends_with("/body")) return key.starts_with('m') ? "Male" : "Female";
    const auto* category = std::ranges::find(kCategoryLooks, key, &CategoryLook::word);
    if (category != std::end(kCategoryLooks)) return std::string(category->caption);
    // In "f/top/striped_tee" the last slash is at 5, so the words start at 6. Without a slash,
    // rfind gives npos, and npos + 1 wraps to 0, which keeps the whole key.
    std::string words(key.substr(key.rfind('/') + 1));
    std::ranges::replace(words, '_', ' ');
    // toupper takes only values that fit an unsigned char, and a plain char may be negative, hence
    // the inner cast.
    words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words;
}

/// Has its own label say in plain words what the kit writes into another.
class Caption final : public Widget {
public:
    Ref<Label> source;

private:
    void OnUiFrame(float /*seconds*/) override {
        // The source is polled, so a caption follows it at the next UI frame. The comparison keeps
        // unchanged text from being translated and set again.
        if (translated_ == source->text) return;
        translated_ = source->text;
        GetObject().Get<Label>()->text = InPlainWords(source->text);
    }

    // What was last translated. It starts with no value, which equals no string, so the first
    // frame writes a caption even if the source is still empty, and "None" appears.
    std::optional<std::string> translated_;
};

/// Returns an unseen label for the kit to write into, which `shown` then captions.
Label& Captioned(Label& shown) {
    auto& source = NewElement(shown.GetObject(), "Key").Add<Label>();
    // Only the component is switched off: nothing is drawn, but its text can still be written by
    // the kit and read by the Caption.
    source.SetEnabled(false);
    shown.GetObject().Add<Caption>().source = source;
    return source;
}

/// Gives a category's button its badge, lights it while the panel is open on it, and fades its "None".
class CategoryFace final : public Widget {
public:
    Ref<UICustomizationDemo> screen;
    // The visible caption, which is the one to fade, and not the hidden label that holds the key.
    Ref<Label> worn;

private:
    void OnStart() override {
        // The badge is chosen at start because the button is built without a title. The title has
        // to be set by then: a word that the table lacks gets no badge, and is not looked up
        // again.
        const auto* look = std::ranges::find(kCategoryLooks, Category(), &CategoryLook::word);
        if (look == std::end(kCategoryLooks)) return;
        ui::AddBadge(GetObject(), "Badge", Centered(anchor::kLeft, {38, 2}, Vec2(54)), look->tone, look->icon);
    }
    void OnUiFrame(float /*seconds*/) override {
        const bool chosen = screen->CurrentCategory() == Category();
        // An empty override leaves the button with the white bar it was made with.
        GetObject().Get<UiImage>()->overrideSprite = chosen ? chosenSprite_ : Sprite();
        // Asks the item for its value and not the label for its text, since an empty value is
        // captioned "None".
        worn->color = GetObject().Get<UICategoryItem>()->Value().empty() ? WithAlpha(ui::kNavy, 0.5f) : ui::kNavy;
    }
    // The item must be on the same object as the face. It is looked up at each call, so it can be
    // added after the face, as AddCategoryList does.
    const std::string& Category() const { return GetObject().Get<UICategoryItem>()->Title(); }

    Sprite chosenSprite_ = ui::BarSprite(Tone::Yellow);
};

// Makes a bold label with no text yet. Each heading made here is filled in by a Caption.
Label& AddHeading(Object& parent, const Anchoring& at, float size, Vec2 alignment) {
    Label& label = ui::AddLabel(parent, "", at, size, ui::kNavy);
    label.bold = true;
    label.alignment = alignment;
    return label;
}

// Builds the column with a single button in it, which the screen receives as the prefab for its
// category items.
void AddCategoryList(UICustomizationDemo& screen) {
    const Anchoring column = Pinned(anchor::kLeft, {kMargin, -kBannerRoom}, kCategoryButton);
    Object& list = ui::AddGroup(screen.GetObject(), "Categories", column, Flow::Column, 8);
    screen.m_CategoryPanel = list.Get<LayoutGroup>();
    // The column was pinned at the height of one button, so it has to fit its height to hold more.
    screen.m_CategoryPanel->fitHeight = true;

    const Anchoring size = Sized(kCategoryButton.x, kCategoryButton.y);
    Object& button = ui::AddImage(list, "Category", size, ui::BarSprite(Tone::White)).GetObject();
    button.Add<PressLook>().pressed.scale = 0.96f;
    auto& face = button.Add<CategoryFace>();
    face.screen = screen;
    // Of the button's 70 units, this caption gets 70 - 13 - 36 = 21 and the heading 70 - 34 - 7 =
    // 29. They meet without overlapping, and both leave 76 on the left for the badge.
    face.worn = ui::AddLabel(button, "", Inset(76, 13, 14, 36), 15, ui::kNavy);
    face.worn->alignment = anchor::kLeft;
    face.worn->GetObject().SetName("Worn Caption");
    auto& item = button.Add<UICategoryItem>();
    item.m_Button = button.Add<Button>();
    item.m_CategoryTitle = Captioned(AddHeading(button, Inset(76, 34, 14, 7), 23, anchor::kLeft));
    item.m_EquipedItemTitle = Captioned(*face.worn);
    item.m_EquipedItemTitle->GetObject().SetName("Worn");  // the key, as the kit wrote it
    screen.m_CategoryItemPrefab = item;
}

// Here the key stays visible in small faint print, and the large name is a Caption of that same
// label. With 68 units kept free at each end for the arrows, the texts are 304 - 136 = 168 wide.
UISwapperItem& AddChooser(Object& panel) {
    constexpr float kArrow = 62;
    Object& row = NewElement(panel, "Chooser", Sized(kRowWidth, 72));
    const auto arrow = [&](const char* name, Vec2 side, ui::Icon icon) -> Button& {
        return ui::AddRoundButton(row, name, Pinned(side, {}, Vec2(kArrow)), {Tone::Yellow, icon});
    };
    auto& chooser = row.Add<UISwapperItem>();
    chooser.m_LeftButton = arrow("Previous", anchor::kLeft, ui::icon::kChevronLeft);
    chooser.m_RightButton = arrow("Next", anchor::kRight, ui::icon::kChevronRight);
    chooser.m_Text = ui::AddLabel(row, "", Inset(kArrow + 6, 4, kArrow + 6, 48), 14, kFaint);
    chooser.m_Text->GetObject().SetName("Choice");
    Label& name = AddHeading(row, Inset(kArrow + 6, 20, kArrow + 6, 14), 27, anchor::kMiddle);
    name.GetObject().Add<Caption>().source = chooser.m_Text;
    return chooser;
}

UIColorItem& AddSwatchPair(Object& parent) {
    Object& element = ui::AddGroup(parent, "Swatches", Sized(2 * kSwatch, 62), Flow::Row, -2);
    element.Get<LayoutGroup>()->alignment = anchor::kTopLeft;
    // A caption is 16 high and centred 10 below its swatch, so it reaches 18 below it. That is why
    // the pair is 44 + 18 = 62 high, with the swatches kept to the top.
    const auto caption = [](const Button& swatch, const char* text) -> Label& {
        return ui::AddLabel(swatch.GetObject(), text, Centered(anchor::kBottom, {0, -10}, {kSwatch, 16}), 13, kFaint);
    };
    auto& pair = element.Add<UIColorItem>();
    pair.m_LeftImage = AddSwatch(element, "Shade", {}, kSwatch);
    // AddSwatch returns the blot, so the button is found by going up from it.
    pair.m_LeftButton = pair.m_LeftImage->GetObject().GetInParents<Button>();
    pair.m_LeftText = caption(*pair.m_LeftButton, "shade");
    pair.m_RightImage = AddSwatch(element, "Light", {}, kSwatch);
    pair.m_RightButton = pair.m_RightImage->GetObject().GetInParents<Button>();
    pair.m_RightText = caption(*pair.m_RightButton, "light");
    return pair;
}

UIMaterialItem& AddMaterialRow(Object& panel) {
    const Anchoring size = Sized(kRowWidth, 112);
    Object& row = ui::AddImage(panel, "Material", size, ui::ShapeSprite(ui::Shape::Tile), Rgb(0xF6E0C2)).GetObject();
    auto& item = row.Add<UIMaterialItem>();
    item.m_Title = Captioned(AddHeading(row, Pinned(anchor::kTop, {0, -8}, {kRowWidth - 28, 26}), 19, anchor::kLeft));
    // The strip is 304 - 20 = 284 wide, which three pairs of 88 with two gaps of 10 fill exactly.
    // Its height, 112 - 8 - 40 = 64, just holds a pair's 62.
    Object& colors = ui::AddGroup(row, "Colors", Inset(10, 8, 10, 40), Flow::Row, 10);
    item.m_ColorPanel = colors.Get<LayoutGroup>();
    item.m_ColorPanel->alignment = anchor::kLeft;
    item.m_ColorItemPrefab = AddSwatchPair(colors);
    return item;
}

void AddPanel(UICustomizationDemo& screen) {
    // It hangs from its top, so that the arrows stay under the finger while rows come and go.
    const Anchoring place{anchor::kRight, anchor::kRight, anchor::kTopRight, {-kMargin, 236}, {kPanelWidth, 0}};
    Object& panel = ui::AddPanel(screen.GetObject(), "Customization Panel", place);
    panel.Add<ui::PopIn>(0.85f);
    screen.m_CustomizationPanel = panel.Add<LayoutGroup>(Flow::Column, 10.0f, Vec2(0, 26));
    // The panel was placed with a height of 0, so all of its height comes from its rows.
    screen.m_CustomizationPanel->fitHeight = true;

    const Anchoring ribbon = Centered(anchor::kTop, {0, 16}, {kPanelWidth + 32, 76});
    Object& heading = ui::AddImage(panel, "Heading", ribbon, ui::RibbonSprite(Tone::Blue)).GetObject();
    // The ribbon lies across the top edge, 16 units wider than the panel on each side. If the
    // column laid it out, it would take up a row and push the chooser down.
    heading.Get<UiRect>()->ignoreLayout = true;
    screen.m_CustomizationTitle = Captioned(ui::AddTitle(heading, "", Inset(54, 15, 54, 0), 32, Tone::Blue));
    screen.m_SwapperItem = AddChooser(panel);
    screen.m_MaterialItemPrefab = AddMaterialRow(panel);
}

void AddHint(Object& canvas) {
    const Anchoring corner = Pinned(anchor::kBottomRight, {-kMargin, kMargin}, {kPanelWidth, 44});
    Object& pill = ui::AddImage(canvas, "Hint", corner, ui::ShapeSprite(ui::Shape::Pill)).GetObject();
    ui::AddLabel(pill, "<color=#FFC93C>Drag</color> to turn     <color=#FFC93C>Wheel</color> to zoom",
                 Inset(20, 4, 20, 4), 18);
}

}  // namespace

UICustomizationDemo& AddScreen(World& world) {
    Object& canvas = ui::NewCanvas(world, "Sample Kit Canvas");
    auto& screen = canvas.Add<UICustomizationDemo>();
    AddHint(canvas);
    AddCategoryList(screen);
    AddPanel(screen);
    // 20 + 336 + 6 = 362, which puts the picker's right edge 6 units to the left of the panel.
    screen.m_ColorPicker = AddColorPicker(canvas, kMargin + kPanelWidth + 6);

    AudioSource& click = AddClickSource(canvas);
    // Has to follow all the building, since a button added later would stay silent. It assigns
    // `action`, so one that was set earlier would be replaced.
    canvas.ForEachInChildren<Button>(Among::All, [&](Button& button) {
        button.action = {click, [](AudioSource& source) { source.Play(); }};
    });
    return screen;
}

}  // namespace scenes::samplekit
