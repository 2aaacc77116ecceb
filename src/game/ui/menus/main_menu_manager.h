#pragma once

#include "game/engine_fwd.h"
#include "game/ui/menus/progress.h"

namespace game::Vellmar {

/// Answers the main menu's buttons.
class MainMenuManager final : public Component {
public:
    // All required.
    Ref<Object> mainMenuPanel, modePanel, exitPanel, get1000CashPanel, LoadingPanel;
    Ref<UiImage> loadingBarForeground, loadingCircleBar;
    Ref<Label> loadingBarText;
    Ref<AudioSource> clickSound;
    float loadingWaitTime = 5;  ///< seconds that the bar would take; the scene changes after one, whatever it shows

    void OnClick_Play();
    /// Only closes the mode panel.
    void OnClick_Mode(int modeIndex);
    void OnClik_ModeBack();
    void LoadGamePlay();
    void OnClikc_RateUs();
    void OnClick_MoreGames();
    void OnClick_Get1000Cash();
    void OnClick_GotCashOkButton();
    void OnClick_ExitButton();
    void OnClick_ExitYes();
    void OnClick_ExitNo();

private:
    void OnStart() override;
    void OnUpdate() override;

    void ModeIntilize() const;
    void OnReward_Cash1000() { reward1000Cash = true; }
    void ShowProgress(float progress) const;
    static Sequence Loading();

    float elapsedTime = 0;
    bool sceneCalled = false;
    bool loadingGameplay = false;
    bool reward1000Cash = false;  ///< to be paid in the next frame
};

}  // namespace game::Vellmar
