#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/sprite.h"
#include "game/engine_fwd.h"
#include "game/game.h"

namespace engine {
class KeyButton;
class Label;
class ScrollView;
class UiImage;
}  // namespace engine

namespace game {

class AircraftDoor;
class TypingText;
namespace Vellmar {
class PlayerDetection;
}

/// The gameplay HUD, on an object with a `CanvasGroup`. The states of its action buttons are also the gate of every
/// player action: what is not lit does not happen.
///
/// ui_manager_buttons.cpp holds the action buttons, `_aircraft` those for the door and for carrying, and
/// ui_manager.cpp the counters, messages and panels.
class UIManager final : public Component {
public:
    // Action buttons; a missing one is skipped. Wear and sell take the use button's place.
    Ref<KeyButton> grabButton, punchButton, slapButton, useButton, wearButton, sellButton, throwButton;
    Color _buttonEnableColor{1, 1, 1, 1};
    Color _buttonDisableColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Object> playerSellCashPanel;  ///< with the clips "PopUpSellText" and "PopDownSellText"
    Ref<Label> playerSellCashText;
    Ref<Button> openDoorButton, closeDoorButton, pickCharacterButton, throwCharacterButton;

    // Counters
    Ref<Label> levelNumberText;
    Ref<Label> cashTextUI, cashText;
    Ref<Button> get1000Cash;
    std::vector<Ref<UiImage>> healthBarImages;
    Ref<ClipPlayer> hitPanelAnim;  ///< on the red flash's image, with the clip "hitAnim"
    int hitCountToFail = 2;

    // Messages
    Ref<Object> subtitlePanel;
    Ref<TypingText> subtitleTypingText;
    Ref<Object> messagePanel;
    Ref<Object> adisLoadingPanel;
    Ref<Label> adisLoadingText;

    // Panels
    Ref<Object> pausePanel;
    Ref<Object> levelFailedPanel;
    Ref<Label> levelFailedText;
    std::vector<std::string> levelFailStrings;
    Ref<Object> levelCompletePanel;  ///< else the object named "LevelComplete"
    Ref<Object> loadingPanel;
    Ref<UiImage> loadingBar, loadingCircleBar;
    Ref<Label> loadingBarText;

    // Ammunition. The first child of either kind of button holds the picture.
    Ref<Button> bulletSelectionButton;
    Ref<Object> bulletSelectionPanel;
    Ref<ScrollView> bulletScrollReact;
    Ref<Button> bulletSelectButton;  ///< a template
    Sprite bulletSelectSprite, bulletNormalSprite;
    std::vector<Sprite> bulletsSprites;

    bool GrabButtonState() const { return grabButtonState; }
    bool PunchButtonState() const { return punchButtonState; }
    bool SlapButtonState() const { return slapButtonState; }
    bool UseButtonState() const { return useButtonState; }
    bool ThrowButtonState() const { return throwButtonState; }
    bool WearButtonState() const { return wearButtonState; }
    bool SellButtonState() const { return sellButtonState; }
    bool PlayerSellTextState() const { return playerSellTextState; }
    void SetGrabButtonState(bool on) { Recolour(grabButton, grabButtonState = on); }
    void SetPunchButtonState(bool on) { Light(punchButton, punchButtonState, on); }
    void SetSlapButtonState(bool on) { Light(slapButton, slapButtonState, on); }
    void SetUseButtonState(bool on) { Light(useButton, useButtonState, on); }
    void SetThrowButtonState(bool on) { Light(throwButton, throwButtonState, on); }
    void SetWearButtonState(bool on) { StandInForUse(wearButton, wearButtonState, on); }
    void SetSellButtonState(bool on) { StandInForUse(sellButton, sellButtonState, on); }
    void SetPlayerSellTextState(bool on);
    void SetBulletSelectionBtnState(bool on) const;
    void UpdateSellText(int currentSell) const;
    void ConfigurePlaneGameplay(bool planeMode);
    void ShowUI();
    void HideUI();

    /// The door under the crosshair, or none.
    void SetAircraftDoorTarget(Ref<AircraftDoor> door);
    /// Throwing wins over picking.
    void SetCharacterInteractionButtons(Ref<PlayerDetection> receiver, bool showPick, bool showThrow);
    // Once a level-end panel is up, these do nothing.
    void OnOpenAircraftDoor();
    void OnCloseAircraftDoor();
    void OnPickCharacterButton() const;
    void OnThrowCharacterButton() const;

    /// Adds to the saved cash, which may go below zero.
    void UpdateCash(int newCash) const;
    void LevelNumberUpdate(unsigned levelNumber) const;
    void OnPlayerHitUI();
    void UpdateHealth(int currentHealth);
    void ReduceHealthBar(int reducedValue) { UpdateHealth(healthCurrentValue - reducedValue); }
    int Health() const { return healthCurrentValue; }
    void ShowLevelFailedPanel();
    void ShowLevelCompletePanel();

    void SubtitleShow(const std::string& subtitle, float time);
    void OnCompleteSubtitle();
    void HideSubtitle();
    void ShowWarningMessage();
    void HideMessagePanel();
    void AdIsLoading(bool state, int seconds);
    /// "01:15" for 75.
    static std::string SecToTimeString(int secs);

    void OnClick_PauseButton();
    void OnClick_HomeButton();
    void OnClick_Restart(bool showIntetstitial);
    void OnClick_Add1000Cash();
    /// It is paid in the next frame.
    void Get1000CashReward();
    void Get1000CashEnable();
    void OnClick_ShowButtonSelection() { BullertPanelState(true); }
    void BullertPanelState(bool state) const;
    void OnClick_SelectBulletBtn(int index);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Recolour(Ref<KeyButton> button, bool on) const;
    void Light(Ref<KeyButton> button, bool& state, bool on) const;
    void StandInForUse(Ref<KeyButton> button, bool& state, bool on) const;
    void BuildBulletPanel();
    void MarkSelectedBullet(int index) const;

    void BindAircraftButtons();
    void RefreshAircraftButtons() const;
    void SuppressAircraftButtons();

    void ShowCash() const;
    void ShowFailure() const;
    void ShowLoading(float progress) const;
    Sequence Load(std::string_view sceneName);

    bool grabButtonState = true;
    bool punchButtonState = true;
    bool slapButtonState = true;
    bool useButtonState = true;
    bool wearButtonState = true;
    bool sellButtonState = true;
    bool throwButtonState = true;
    bool playerSellTextState = false;
    std::vector<Ref<Button>> m_bulletsList;

    Ref<AircraftDoor> currentAircraftDoor;
    Ref<PlayerDetection> characterButtonReceiver;
    bool requestedPickCharacterButton = false;
    bool requestedThrowCharacterButton = false;
    bool planeInteractionButtonsSuppressed = false;

    int hitCount = 0;
    int healthCurrentValue = 0;
    bool isPause = false;
    bool playingBeforePause = false;
    bool get1000CashBool = false;
    int adSecondsShown = -1;
};

}  // namespace game
