/*
 * Builds the main menu over the drifting backdrop: a first panel with Play and a row of round
 * buttons, a panel to choose a mode, two dialogs and a loading panel. The helpers build beneath
 * the menu's object and wire the buttons to it, and BuildMainMenu keeps the panels they return in
 * the menu's fields. The chosen mode travels through the ModeChoice service: a card writes it, and
 * Next reads it before the load starts.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/controls/press_look.h"
#include "game/ads/ads_with_loading.h"
#include "game/ads/show_medium_banner.h"
#include "game/gameplay/flow/game_mode.h"
#include "game/ui/menus/generic_selection_panel.h"
#include "game/ui/menus/main_menu_manager.h"
#include "game/ui/menus/ugui_tools.h"
#include "scenes/common/loading_screen.h"
#include "scenes/common/quality.h"
#include "scenes/common/sounds.h"
#include "scenes/common/ui_kit/pop_in.h"
#include "scenes/common/ui_kit/sway.h"
#include "scenes/menus/backdrop.h"
#include "scenes/menus/dialog.h"
#include "scenes/menus/menus.h"
#include "scenes/services/services.h"

namespace scenes {
namespace {

using namespace ui;  // a screen is made of little else
using Menu = MainMenuManager;

// One round button of the first panel. The handler is a pointer to a member, so the table can be
// constexpr and AddMainPanel binds it to the live menu.
struct SideButton {
    const char* name;
    Tone tone;
    Icon icon;
    const char* caption;
    void (Menu::*handler)();
};

constexpr SideButton kSideButtons[] = {
    {"Get Cash", Tone::Yellow, icon::kVideo, "+$1000", &Menu::OnClick_Get1000Cash},
    {"Rate Us", Tone::Purple, icon::kStar, "RATE US", &Menu::OnClikc_RateUs},
    {"More Games", Tone::Blue, icon::kGamepad, "MORE", &Menu::OnClick_MoreGames},
    {"Exit", Tone::Coral, icon::kExit, "EXIT", &Menu::OnClick_ExitButton},
};

struct ModeCard {
    const char* name;
    GameMode mode;
    const char* picture;
    const char* title;
    const char* blurb;
    // The card's centre, from the middle of the panel. A card is 396 wide, so at 212 it spans 14
    // to 410: that leaves 28 between the two and 40 to either edge of the 900-wide panel.
    float x;
};

constexpr ModeCard kModeCards[] = {
    {"Checkpoint Mode", GameMode::Checkpoint, "ui/mode_checkpoint.png", "Checkpoint",
     "Scan them, stamp them, and keep their hats.", -212},
    {"Aircraft Mode", GameMode::Aircraft, "ui/mode_aircraft.png", "Aircraft",
     "Show eight passengers the door. In mid-air.", 212},
};

Object& AddMainPanel(Menu& menu) {
    Object& panel = NewElement(menu.GetObject(), "Main Panel");
    // The shade ends at 56% of the width, which leaves the right of the backdrop, where its
    // figures stand, in plain view.
    AddImage(panel, "Shade", {.anchorMax = {0.56f, 1}}, LoadSprite("ui/fade.png"), Rgb(0x1F58B8, 0.88f));
    Object& column = NewElement(panel, "Column", Centered({0.26f, 0.5f}, {}, {600, 720}));
    column.Add<PopIn>(/*startScale=*/0.9f);
    AddLogo(column, anchor::kMiddle, {0, 150}, 600)
        .GetObject()
        .Add<Sway>(Sway::Reach{.offset = {0, 5}, .degrees = 0.8f}, 3.6f);

    Button& play = AddMenuButton(column, "Play", Centered(anchor::kMiddle, {0, -66}, {360, 112}),
                                 {Tone::Green, icon::kPlay, "PLAY"});
    play.action = {menu, &Menu::OnClick_Play};
    play.GetObject().Add<Sway>(Sway::Reach{.growth = 0.025f}, 1.5f);

    // Four buttons of 88 and three gaps of 26 take 430 of the 520; a fifth would need 544 and
    // overrun the row.
    Object& row = AddGroup(column, "Side Buttons", Centered(anchor::kMiddle, {0, -206}, {520, 90}), Flow::Row, 26);
    for (const SideButton& side : kSideButtons)
        AddRoundButton(row, side.name, Sized(88, 88), {side.tone, side.icon, side.caption}).action = {menu,
                                                                                                      side.handler};
    AddPromotionIcons(panel, anchor::kBottomRight, {-28, 28});
    return panel;
}

GenericOptionButton& AddModeCard(Menu& menu, Object& parent, const ModeCard& mode) {
    Object& card = NewElement(parent, mode.name, Centered(anchor::kMiddle, {mode.x, 26}, {396, 356}));
    card.Add<PressLook>().pressed.scale = 0.97f;
    card.Get<PressLook>()->hoverScale = 1.02f;
    // A click just records the mode; the load waits for Next. The lambda holds its own copy of the
    // mode, since it runs after this call and its `mode` reference have ended.
    card.Add<Button>().action = {menu, [choice = mode.mode](Menu& self) {
                                     self.clickSound->Play();
                                     Service<ModeChoice>().mode = choice;
                                 }};
    AddImage(card, "Frame", {}, ShapeSprite(Shape::DarkPanel));
    AddImage(card, "Picture", Pinned(anchor::kTop, {0, -14}, {368, 242}), LoadSprite(mode.picture));
    AddTitle(card, mode.title, Centered(anchor::kBottom, {0, 73}, {360, 44}), 36);
    AddLabel(card, mode.blurb, Centered(anchor::kBottom, {0, 36}, {356, 26}), 17, kSteel);

    // The frame reaches 9 beyond the card, so it stays clear of the neighbour 28 away. The tick is
    // its child and so shows and hides with it.
    Object& highlight = AddImage(card, "Highlight", Inset(-9), ShapeSprite(Shape::Frame), kGreen).GetObject();
    AddBadge(highlight, "Tick", Centered(anchor::kTopRight, {-20, -20}, Vec2(68)), Tone::Green, icon::kCheck)
        .GetObject()
        .Add<PopIn>(/*startScale=*/0.2f);
    auto& option = card.Add<GenericOptionButton>();
    option.selector = highlight;
    return option;
}

Object& AddModePanel(Menu& menu) {
    constexpr Vec2 kButtonSize{230, 74};
    const Modal panel = AddModal(menu.GetObject(), "Mode Panel", "PICK YOUR SHIFT", {900, 560}, Tone::Teal);
    auto& selection = panel.root.Add<GenericSelectionPanel>();
    for (const ModeCard& mode : kModeCards) selection.optionButtons.emplace_back(AddModeCard(menu, panel.card, mode));

    Button& back = AddMenuButton(panel.card, "Back", Pinned(anchor::kBottomLeft, {40, 32}, kButtonSize),
                                 {Tone::Blue, icon::kArrowLeft, "Back", Key::Escape});
    back.action = {menu, &Menu::OnClik_ModeBack};
    // An interstitial takes two seconds to come, so it needs a button that stays in this scene.
    back.onClick.Listen(menu.GetObject().Add<AdsWithLoading>(), &AdsWithLoading::ShowFirstInterstitial);

    Button& next = AddMenuButton(panel.card, "Next", Pinned(anchor::kBottomRight, {-40, 32}, kButtonSize),
                                 {Tone::Green, icon::kTakeOff, "Next", Key::Enter});
    next.GetObject().Add<PopIn>();
    // OnClick_Mode must get the mode before LoadGamePlay begins. It takes the enum's number, so
    // renumbering GameMode changes what it receives. The mode is whatever the service holds at the
    // click, even if no card was touched.
    next.action = {menu, [](Menu& self) {
                       self.clickSound->Play();
                       self.OnClick_Mode(static_cast<int>(Service<ModeChoice>().mode));
                       self.LoadGamePlay();
                   }};
    selection.nextButton = next.GetObject();
    return panel.root;
}

Object& AddExitPanel(Menu& menu) {
    const Dialog panel = AddDialog(
        menu.GetObject(), "Exit Panel",
        {"CLOCKING OFF?", Tone::Coral, icon::kSad, Tone::Purple, "The queue will miss you.\nIt would never say so."});
    panel.AddAnswer("Exit Yes", {Tone::Coral, icon::kExit, "Exit"}).action = {menu, &Menu::OnClick_ExitYes};
    // Escape stands for Stay, so that a stray key press doesn't count as Exit.
    panel.AddAnswer("Exit No", {Tone::Green, icon::kHeart, "Stay", Key::Escape}).action = {menu, &Menu::OnClick_ExitNo};
    return panel.root;
}

Object& AddCashPanel(Menu& menu) {
    const Dialog panel = AddDialog(menu.GetObject(), "Cash Panel",
                                   {"PAY DAY!", Tone::Green, icon::kDollar, Tone::Yellow,
                                    "<b>$ 1000</b> turned up in Lost Property.\nIt is yours now."});
    panel.root.Add<ShowMediumBanner>();
    panel.AddAnswer("Cash OK", {Tone::Green, icon::kCheck, "OK"}).action = {menu, &Menu::OnClick_GotCashOkButton};
    return panel.root;
}

void AddLoadingPanel(Menu& menu) {
    const LoadingScreen screen = AddLoadingScreen(menu.GetObject(), "Loading Panel");
    menu.LoadingPanel = screen.root;
    menu.loadingBarForeground = screen.bar;
    menu.loadingCircleBar = screen.ring;
    menu.loadingBarText = screen.percentage;
    menu.loadingWaitTime = 0.95f;  // full just before the scene changes
}

}  // namespace

void BuildMainMenu(World& world) {
    // Brings the scene's camera and audio listener along with the hall.
    AddMenuBackdrop(world);
    AddBackgroundLoop(world.NewObject("Music"), "music_menu");

    // The menu has to exist before its panels, as the helpers build beneath its object and bind it
    // into the buttons' actions.
    auto& menu = NewCanvas(world, "Menu").Add<Menu>();
    menu.GetObject().Add<uGUITools>();
    menu.clickSound = AddClickSource(menu.GetObject());
    menu.mainMenuPanel = AddMainPanel(menu);
    menu.modePanel = AddModePanel(menu);
    menu.exitPanel = AddExitPanel(menu);
    menu.get1000CashPanel = AddCashPanel(menu);
    AddLoadingPanel(menu);
    // Has to follow AddExitPanel, since it dereferences the exit panel stored above.
    AddQualityAdjuster(QualitySettingsAdjuster::SceneType::Mainmenu, *menu.exitPanel);
}

}  // namespace scenes
