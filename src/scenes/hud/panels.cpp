// What covers the controls until the player has answered it.
#include "engine/ui/controls/press_look.h"
#include "scenes/common/loading_screen.h"
#include "scenes/common/ui_kit/pop_in.h"
#include "scenes/common/ui_kit/sway.h"
#include "scenes/hud/pieces.h"

namespace scenes::ui {
namespace {

constexpr Vec2 kEndCard{600, 400};

constexpr const char* kExcuses[] = {
    "You have been reassigned to Lost Luggage. As luggage.",
    "The robot has been promoted. It is your boss now.",
    "Your badge has asked to work with somebody else.",
    "Head office would like a word. The word is \"no\".",
    "Please return your dignity to its upright position.",
    "Your career has been delayed. We apologise for any inconvenience.",
    "On the bright side, the vending machine still believes in you.",
};

/// "Restart" and "Home", for a group to line up.
void AddWaysOut(UIManager& manager, Object& group, const Anchoring& size, std::string restartCaption) {
    // Wrapped in a lambda because the handler takes an argument; the one for "Home" takes none and
    // is bound directly. The lambda captures nothing and gets the manager passed in.
    AddMenuButton(group, "Restart", size, {Tone::Yellow, icon::kRestart, std::move(restartCaption)}).action = {
        manager, [](UIManager& self) { self.OnClick_Restart(/*showIntetstitial=*/true); }};
    AddMenuButton(group, "Home", size, {Tone::Blue, icon::kHome, "Home"}).action = {manager,
                                                                                    &UIManager::OnClick_HomeButton};
}

void AddPausePanel(UIManager& manager) {
    const Modal panel = AddModal(manager.GetObject(), "Pause Panel", "TEA BREAK", {440, 440});
    manager.cashTextUI =
        AddPill(panel.card, "Savings", Centered(anchor::kTop, {0, -88}, {200, 44}), Tone::Yellow, icon::kDollar);
    // The insets leave 440 - 30 - 124 = 286 of the card's height. Three buttons of 76 with two
    // gaps of 18 take 264, so a fourth would not fit without a taller card.
    Object& column = AddGroup(panel.card, "Buttons", Inset(0, 30, 0, 124), Flow::Column, 18);
    Button& resume = AddMenuButton(column, "Resume", Sized(310, 76), {Tone::Green, icon::kPlay, "Resume", Key::Escape});
    resume.shortcut = Key::None;  // the manager watches that key itself
    // The same handler as on the HUD's Pause button, so one function serves both for pausing and
    // for going on.
    resume.action = {manager, &UIManager::OnClick_PauseButton};
    AddWaysOut(manager, column, Sized(310, 76), "Restart");
    manager.pausePanel = panel.root;
}

/// Returns the label for the verdict.
Label& FinishEndCard(UIManager& manager, Object& card, std::string restartCaption) {
    // Two buttons of 250 and a gap of 20 take 520 of the card's 600. The row ends 112 above the
    // card's bottom edge and the verdict starts at 128, so a taller verdict would soon run into
    // the buttons.
    Object& row = AddGroup(card, "Buttons", Pinned(anchor::kBottom, {0, 36}, {kEndCard.x, 76}), Flow::Row, 20);
    AddWaysOut(manager, row, Sized(250, 76), std::move(restartCaption));
    Label& verdict = AddParagraph(card, "", Centered(anchor::kMiddle, {0, -30}, {510, 84}), 28);
    verdict.GetObject().SetName("Verdict");
    return verdict;
}

void AddFailedPanel(UIManager& manager) {
    const Modal panel = AddModal(manager.GetObject(), "LevelFailed", "LEVEL FAILED", kEndCard, Tone::Coral);
    AddBadge(panel.card, "Badge", Centered(anchor::kTop, {0, -122}, Vec2(112)), Tone::Purple, icon::kSad)
        .GetObject()
        .Add<Sway>(Sway::Reach{.degrees = 9}, 2.4f);
    // The label is left empty here and handed to the manager, together with the lines it can
    // choose from.
    manager.levelFailedText = FinishEndCard(manager, panel.card, "Try again");
    // Replaces whatever the list held, so building the panel again would not double the lines.
    manager.levelFailStrings.assign(std::begin(kExcuses), std::end(kExcuses));
    manager.levelFailedPanel = panel.root;
}

void AddCompletePanel(UIManager& manager) {
    const Modal panel = AddModal(manager.GetObject(), "LevelComplete", "LEVEL COMPLETE", kEndCard, Tone::Green);
    // The trophy comes last, so that it lies over the stars if they ever touch while they pop and
    // sway.
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        // An exact comparison is enough, since the value comes straight from the list above and is
        // never computed.
        const bool middle = side == 0;
        const Anchoring at = Centered(anchor::kTop, {side * 112, middle ? -122 : -134}, Vec2(middle ? 116 : 80));
        Object& prize =
            AddBadge(panel.card, "Prize", at, Tone::Yellow, middle ? icon::kTrophy : icon::kStar).GetObject();
        // The side shifts the delay, so the prizes pop up from left to right whatever order they
        // were added in: at 0.2 s, 0.35 s and 0.5 s.
        prize.Add<PopIn>(/*startScale=*/0.0f).delay = 0.35f + side * 0.15f;
        // The sign of the side makes the two stars tilt in opposite directions. The trophy gets 0
        // degrees and only swells.
        prize.Add<Sway>(Sway::Reach{.degrees = side * 12, .growth = 0.04f}, 1.6f);
    }
    FinishEndCard(manager, panel.card, "Again").text = "Everybody has left the aircraft.\nSome even meant to.";
    manager.levelCompletePanel = panel.root;
}

// Makes the tile that stands for one choice in the list. It is a template and not on the panel
// itself, so its picture is left without a sprite or a size, and its button without an action:
// both differ from one kind of ammunition to the next.
Button& NewAmmunitionTemplate() {
    constexpr float kMagnified = 1.9f;
    Object& tile = World::Current().NewTemplate("Ammunition Choice");
    tile.Add<UiRect>(Sized(160, 160));
    tile.Add<UiImage>();
    tile.Add<PressLook>();
    AddImage(tile, "Picture", Centered(anchor::kMiddle, {0, 4}, {}), {}).GetObject().SetLocalScale(Vec3(kMagnified));
    return tile.Add<Button>();
}

void AddAmmunitionPanel(UIManager& manager) {
    const Modal panel = AddModal(manager.GetObject(), "Ammunition Panel", "PICK YOUR AMMO", {620, 370}, Tone::Teal);
    // Three tiles of 160 with two gaps of 20 take 520 of the 548, so three choices fit without
    // scrolling and a fourth would need it. The list ends 20 above the "Back" button.
    const Anchoring listPlace = Centered(anchor::kMiddle, {0, 30}, {548, 190});
    manager.bulletScrollReact = AddScrollList(panel.card, "Choices", listPlace, Flow::Row, 20);
    manager.bulletSelectButton = NewAmmunitionTemplate();
    // Works on its own copy of the sprite, so the density of other bars in that tone stays as it
    // was.
    const auto tile = [](Tone tone) {
        Sprite sprite = BarSprite(tone);
        sprite.density = 2;  // keeps its corners small
        return sprite;
    };
    manager.bulletSelectSprite = tile(Tone::Green);
    manager.bulletNormalSprite = tile(Tone::White);
    // The handler takes the state wanted, so a lambda fixes it to false: this button can close the
    // panel but never open it.
    AddMenuButton(panel.card, "Close Ammunition", Pinned(anchor::kBottom, {0, 34}, {220, 66}),
                  {Tone::Blue, icon::kArrowLeft, "Back", Key::B})
        .action = {manager, [](UIManager& self) { self.BullertPanelState(false); }};
    manager.bulletSelectionPanel = panel.root;
}

// Only hands the parts of the shared loading screen to the manager, which needs each of them to
// show progress.
void AddLoadingPanel(UIManager& manager) {
    const LoadingScreen screen = AddLoadingScreen(manager.GetObject(), "Loading Panel");
    manager.loadingPanel = screen.root;
    manager.loadingBar = screen.bar;
    manager.loadingCircleBar = screen.ring;
    manager.loadingBarText = screen.percentage;
}

}  // namespace

// Panels added later cover earlier ones: pausing shows over the end cards, and the loading screen,
// added last, over everything else here.
void AddPanels(UIManager& manager) {
    AddAmmunitionPanel(manager);
    AddCompletePanel(manager);
    AddFailedPanel(manager);
    AddPausePanel(manager);
    AddLoadingPanel(manager);
}

}  // namespace scenes::ui
