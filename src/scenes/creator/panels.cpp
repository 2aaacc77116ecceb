/*
 * Builds the creator's screen once and then keeps it live: a wardrobe column of steppers, a column
 * of tabbed pages, and captions over the stage between them. Clicks pass through OnClick to
 * Fitting, which holds the state and pushes nothing back. Instead KeepFresh hangs a Refresher on
 * an element, and its lambda reads Fitting again in each late update to set colours, texts and
 * what is shown. Those lambdas hold references, so Fitting, the tables and the elements they name
 * must outlive them.
 */
#include "scenes/creator/panels.h"

#include <fmt/core.h>

#include "engine/ui/controls/press_look.h"
#include "game/gameplay/flow/sound_manager.h"
#include "scenes/common/ui_kit/pop_in.h"

namespace scenes::creator {
namespace {

using ui::Tone;

constexpr float kMargin = 14;
// Fourteen rows of 41 and thirteen gaps of 2 take 600 of it, which leaves 44 for the card's
// margins.
constexpr float kColumnHeight = 644;
constexpr float kColumnDrop = 26;  ///< to stay clear of the banners in the top corners
constexpr float kRowHeight = 41;
constexpr Color kChosen = Rgb(0xFFDD75);
constexpr Color kShut{0.8f, 0.82f, 0.88f, 1};  ///< tints a tab

struct Tab {
    Page page;
    const char* name;
    Tone tone;
    ui::Icon icon;
};

constexpr Tab kTabs[] = {
    {Page::Colours, "Colours", Tone::Coral, ui::icon::kPalette},
    {Page::Body, "Body", Tone::Green, ui::icon::kPassenger},
    {Page::Face, "Face", Tone::Yellow, ui::icon::kFace},
    {Page::Eyes, "Eyes", Tone::Blue, ui::icon::kEye},
    {Page::Iris, "Iris", Tone::Purple, ui::icon::kIris},
};

class Refresher final : public Component {
public:
    explicit Refresher(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

private:
    void OnLateUpdate() override { refresh_(); }

    std::function<void()> refresh_;
};

/// Hangs `drop` units below the top of its column, and is as tall as what it holds.
Object& AddCard(Object& column, std::string name, float drop, float spacing) {
    Object& card = ui::AddPanel(column, std::move(name), Pinned(anchor::kTop, {0, -drop}, {kPanelWidth, 0}));
    card.Add<LayoutGroup>(Flow::Column, spacing, Vec2(0, 20)).fitHeight = true;
    card.Add<ui::PopIn>(/*startScale=*/0.94f);
    return card;
}

/// The middle of a wardrobe row: what is worn, and a way to its colours.
void AddPlate(Object& row, Fitting& fitting, const Choice& choice) {
    constexpr float kCaptionWidth = 100;  ///< "Whiskers" and a gap
    // The inset of 46 on either side leaves room for an arrow of 41 and a gap of 5. In a row of
    // 348 the plate is 256 wide, of which the title gets 120 between caption and dot.
    UiImage& plate = ui::AddImage(row, fmt::format("Colour {}", choice.name),
                                  Inset(kRowHeight + 5, 2, kRowHeight + 5, 2), ui::ShapeSprite(ui::Shape::Capsule));
    Object& element = plate.GetObject();
    element.Add<PressLook>().hoverScale = 1.02f;
    OnClick(element.Add<Button>(), fitting, [&] { fitting.OpenColours(choice); });

    const Anchoring captionPlace = Pinned(anchor::kLeft, {14, 0}, {kCaptionWidth - 18, 24});
    ui::AddLabel(element, std::string(choice.caption), captionPlace, 15, kFadedInk).alignment = anchor::kLeft;
    Label& title = ui::AddLabel(element, "", Inset(kCaptionWidth, 0, 36, 0), 18, ui::kNavy);
    title.alignment = anchor::kLeft;
    title.bold = true;
    UiImage& rim = ui::AddImage(element, "Rim", Centered(anchor::kRight, {-19, 0}, Vec2(25)), plate.sprite, ui::kSteel);
    UiImage& dot = ui::AddImage(rim.GetObject(), "Dot", Inset(2), plate.sprite);

    KeepFresh(element, [&] {
        // Addresses are compared, since a choice is known by its place in kChoices. The mark goes
        // when another page is opened, though the choice stays chosen.
        plate.color = fitting.OpenedPage() == Page::Colours && &fitting.Chosen() == &choice ? kChosen : kWhite;
        dot.color = fitting.MainColor(choice);
        // A clear colour hides the rim along with the dot, so an empty slot shows no ring.
        rim.color.w = dot.color.w;
        title.text = fitting.Title(choice);
        title.color = dot.color.w > 0 ? ui::kNavy : ui::kSteel;
    });
}

void AddStepper(Object& card, Fitting& fitting, const Choice& choice) {
    Object& row = NewElement(card, fmt::format("{} Stepper", choice.name), Sized(kRowWidth, kRowHeight));
    const bool isGarment = choice.kind == Choice::Kind::Outfit;
    const Tone tone = !isGarment ? Tone::Purple : choice.shot == Shot::Figure ? Tone::Blue : Tone::Teal;
    const auto addArrow = [&](const char* word, Vec2 side, ui::Icon icon, int direction) {
        const Anchoring place = Pinned(side, {}, Vec2(kRowHeight));
        // `direction` is copied because the click comes long after addArrow has returned;
        // `fitting` and `choice` refer to objects that live on.
        OnClick(ui::AddRoundButton(row, fmt::format("{} {}", word, choice.name), place, {tone, icon}), fitting,
                [&fitting, &choice, direction] { fitting.Step(choice, direction); });
    };
    addArrow("Previous", anchor::kLeft, ui::icon::kChevronLeft, -1);
    addArrow("Next", anchor::kRight, ui::icon::kChevronRight, +1);
    AddPlate(row, fitting, choice);
}

void AddWardrobe(Object& column, Fitting& fitting) {
    Object& card = AddCard(column, "Wardrobe", 0, 2);
    // By reference: a copy would die with the loop while its buttons still point to it.
    for (const Choice& choice : kChoices) AddStepper(card, fitting, choice);
}

void AddPage(Object& column, Object& tabs, Fitting& fitting, const Tab& tab) {
    constexpr float kTabSize = 54;
    constexpr float kOpenScale = 1.1f;
    // The bar is 140 tall and the card starts at 88, so it covers the lowest 52.
    Object& card = AddCard(column, fmt::format("{} Page", tab.name), 88, 4);
    tab.page == Page::Colours ? FillColourPage(card, fitting) : FillDialPage(card, fitting, tab.page, tab.tone);

    Button& button = ui::AddRoundButton(tabs, fmt::format("{} Tab", tab.name), Sized(kTabSize, kTabSize),
                                        {tab.tone, tab.icon, tab.name});
    OnClick(button, fitting, [&] { fitting.OpenPage(tab.page); });
    // Hung on the button, which stays shown. On the card it would stop with the first
    // SetActive(false), and the page could never open again.
    KeepFresh(button.GetObject(), [&] {
        const bool open = fitting.OpenedPage() == tab.page;
        // Every tab does this for its own card, so opening a page closes the others without a list
        // of them.
        card.SetActive(open);
        button.GetObject().Get<PressLook>()->neutral = {open ? kWhite : kShut, open ? kOpenScale : 1};
    });
}

void AddPages(Object& column, Fitting& fitting) {
    // The pages lie over the foot of the bar.
    Object& bar = ui::AddPanel(column, "Tab Bar", Pinned(anchor::kTop, {}, {kPanelWidth, 140}), ui::Shape::DarkPanel);
    Object& tabs = ui::AddGroup(bar, "Tabs", Pinned(anchor::kTop, {0, -9}, {kPanelWidth, 62}), Flow::Row, 17);
    for (const Tab& tab : kTabs) AddPage(column, tabs, fitting, tab);
    const Anchoring place = Pinned(anchor::kBottom, {0, 2}, {270, 60});
    OnClick(ui::AddMenuButton(column, "Surprise", place, {Tone::Green, ui::icon::kDice, "Surprise me!"}), fitting,
            [&] { fitting.Surprise(); });
}

/// The heading, and a hint that goes once it has been heeded. Both make way for a close shot.
void AddCaptions(Object& stage, Fitting& fitting) {
    const Anchoring top = Pinned(anchor::kTop, {0, -6}, {350, 62});
    Object& heading = ui::AddImage(stage, "Heading", top, ui::RibbonSprite(Tone::Coral)).GetObject();
    heading.Add<ui::PopIn>();
    ui::AddTitle(heading, "NEW PASSENGER", Inset(44, 12, 44, 0), 26, Tone::Coral);
    Label& hint = ui::AddPill(stage, "Hint", Pinned(anchor::kBottom, {0, 8}, {180, 34}), Tone::Teal, ui::icon::kSpin);
    hint.text = "Drag to spin";
    // `heeded` lives in the lambda from frame to frame and never falls back, so the hint stays
    // away after the first spin. The stage carries the refresher because heading and hint are
    // themselves switched off by it.
    KeepFresh(stage, [&, heeded = false]() mutable {
        const bool roomy = fitting.camera->CurrentShot() == Shot::Figure;
        heeded = heeded || fitting.creator->Spinner->spinDir != 0;
        heading.SetActive(roomy);
        hint.GetObject().Parent()->SetActive(roomy && !heeded);
    });
}

}  // namespace

UiRect& AddScreen(Object& canvas, Fitting& fitting) {
    constexpr Vec2 kColumn{kPanelWidth, kColumnHeight};
    // 14 + 384 = 398 units are taken on each side, so a canvas 1280 wide leaves the stage 484.
    constexpr float kTaken = kMargin + kPanelWidth;
    Object& stage = NewElement(canvas, "Stage", Inset(kTaken, 0, kTaken, 0));
    AddCaptions(stage, fitting);
    AddWardrobe(NewElement(canvas, "Left", Pinned(anchor::kLeft, {kMargin, -kColumnDrop}, kColumn)), fitting);
    AddPages(NewElement(canvas, "Right", Pinned(anchor::kRight, {-kMargin, -kColumnDrop}, kColumn)), fitting);
    return *stage.Get<UiRect>();
}

void OnClick(Button& button, Fitting& fitting, std::function<void()> action) {
    // `action` is assigned, so a second call on the same button replaces the first one's; the
    // click sound is a listener of its own beside it.
    button.action = {fitting, std::move(action)};
    button.onClick.Listen(fitting.sounds, &SoundManager::PlayClick);
}

void KeepFresh(Object& element, std::function<void()> refresh) {
    element.Add<Refresher>(std::move(refresh));
}

}  // namespace scenes::creator
