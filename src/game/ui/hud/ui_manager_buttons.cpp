// The HUD's action buttons, and the choice of ammunition.
#include <fmt/core.h>

#include "engine/animation/clip_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/on_screen.h"
#include "engine/ui/controls/press_look.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/ads/custom_analytics.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/player/player_detection.h"
#include "game/ui/hud/ui_manager.h"

namespace game {
namespace {

constexpr float kLitPressScale = 1.25f;

// The button's first child must exist and carry a `UiImage`; neither is checked here.
UiImage& PictureOf(const Button& button) {
    return *button.GetObject().Child(0).Get<UiImage>();
}

}  // namespace

// `state` is the caller's own member. The exchange stores the new value and yields the old, so a
// repeated call does no recolouring. The state changes even when the button is missing, so the
// gate on the action still works without one.
void UIManager::Light(Ref<KeyButton> button, bool& state, bool on) const {
    if (std::exchange(state, on) != on) Recolour(button, on);
}

void UIManager::Recolour(Ref<KeyButton> button, bool on) const {
    if (!button) return;
    const Ref<PressLook> look = button->GetObject().GetInChildren<PressLook>(Among::All);
    if (!look) return;
    // Neutral and pressed share one colour, so a press shows only through the scale: 1.25 when
    // lit, 1 when not.
    look->neutral.color = look->pressed.color = on ? _buttonEnableColor : _buttonDisableColor;
    look->pressed.scale = on ? kLitPressScale : 1;
}

// The button and the use button are switched opposite ways, and only on a change. The wear and
// sell states start as true, so a first call with true does nothing, and one with false hides the
// button and shows the use button.
void UIManager::StandInForUse(Ref<KeyButton> button, bool& state, bool on) const {
    if (std::exchange(state, on) == on) return;
    if (button) button->GetObject().SetActive(on);
    if (useButton) useButton->GetObject().SetActive(!on);
}

void UIManager::SetPlayerSellTextState(bool on) {
    // The flag starts as false, so a call with false before any with true returns here and never
    // touches the panel.
    if (std::exchange(playerSellTextState, on) == on) return;
    playerSellCashPanel->Get<ClipPlayer>()->Play(on ? "PopUpSellText" : "PopDownSellText");
}

void UIManager::UpdateSellText(int currentSell) const {
    // At least two digits: 5 gives "$ 05" and 120 gives "$ 120".
    playerSellCashText->text = fmt::format("$ {:02}", currentSell);
}

// Works one way only: false changes nothing and does not undo an earlier true.
void UIManager::ConfigurePlaneGameplay(bool planeMode) {
    if (!planeMode) return;
    SetGrabButtonState(false);
    SetSellButtonState(false);
    SetPlayerSellTextState(false);
    // Hidden directly as well, because SetSellButtonState does nothing when the state was already
    // false.
    if (sellButton) sellButton->GetObject().SetActive(false);
    if (playerSellCashPanel) playerSellCashPanel->SetActive(false);
}

void UIManager::ShowUI() {
    GetObject().Get<CanvasGroup>()->SetAlpha(1);
}

// Only the alpha changes, so the HUD's object stays active. The door target is dropped, and ShowUI
// does not bring it back: it has to be set again.
void UIManager::HideUI() {
    SetAircraftDoorTarget({});
    GetObject().Get<CanvasGroup>()->SetAlpha(0);
}

void UIManager::SetBulletSelectionBtnState(bool on) const {
    if (bulletSelectionButton) bulletSelectionButton->GetObject().SetActive(on);
}

void UIManager::BuildBulletPanel() {
    for (const Sprite& picture : bulletsSprites) {
        // Taken before the entry is added, so the first is 0 and the index matches both the list
        // and the sprites, provided that the list starts empty. The handler captures it by value,
        // while the name counts from one.
        const int index = static_cast<int>(m_bulletsList.size());
        Object& entry = bulletSelectButton->GetObject().Copy(bulletScrollReact->content);
        entry.SetName(fmt::format("Ammunition {}", index + 1));
        Button& button = *m_bulletsList.emplace_back(entry.Get<Button>());
        PictureOf(button).sprite = picture;
        // The size comes from the sprite, so this must follow the assignment.
        PictureOf(button).SetNativeSize();
        button.onClick.Listen(this, [index](UIManager& hud) { hud.OnClick_SelectBulletBtn(index); });
    }
    MarkSelectedBullet(0);
}

// Goes through every entry, so the former choice loses its mark without being remembered. An index
// outside the list leaves none marked.
void UIManager::MarkSelectedBullet(int index) const {
    int position = 0;
    for (const Ref<Button>& button : m_bulletsList)
        button->GetObject().Get<UiImage>()->sprite = position++ == index ? bulletSelectSprite : bulletNormalSprite;
}

void UIManager::BullertPanelState(bool state) const {
    if (const Ref<GameManager> manager = GameManager::Instance(); manager && manager->soundManager)
        manager->soundManager->PlayClick();
    bulletSelectionPanel->SetActive(state);
}

// Updates the HUD first, then the player. Without a manager or a player the HUD still shows the
// choice, but no bullet index is passed on. Closing through BullertPanelState also plays the
// click.
void UIManager::OnClick_SelectBulletBtn(int index) {
    UiImage& picture = PictureOf(*bulletSelectionButton);
    picture.overrideSprite = At(bulletsSprites, index);
    picture.SetNativeSize();
    MarkSelectedBullet(index);
    if (const Ref<GameManager> manager = GameManager::Instance(); manager && manager->playerTransform) {
        if (const Ref<PlayerDetection> player = manager->playerTransform->Get<PlayerDetection>())
            player->SetBulletIndex(index);
    }
    BullertPanelState(false);
    CustomAnalytics::FirebaseEvent(fmt::format("BULLET_SELECT_{}", index));
}

}  // namespace game
