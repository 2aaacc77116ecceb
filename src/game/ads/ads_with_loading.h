#pragma once

#include "game/game.h"

namespace game {

/// The places in the game's flow that can each be given an interstitial from afar.
enum class InterstitialSlot {
    First,
    Second,
    Third,
    Fourth,
    Fifth,
    Sixth,
    Seventh,
    Eighth,
    Ninth,
    Tenth,
    IAPCross,
    Exit
};

/// Shows an interstitial behind the ad manager's loading overlay, if its slot is switched on. For buttons to call.
class AdsWithLoading final : public Component {
public:
    // How long the overlay is up, in real time
    static constexpr float kSecondsBeforeAd = 2;
    static constexpr float kSecondsAfterAd = 1.5f;

    void ShowFirstInterstitial() { Show(Slot::First); }
    void ShowSecondInterstitial() { Show(Slot::Second); }
    void ShowThirdInterstitial() { Show(Slot::Third); }
    void ShowFourthInterstitial() { Show(Slot::Fourth); }
    void ShowFifthInterstitial() { Show(Slot::Fifth); }
    void ShowSixthInterstitial() { Show(Slot::Sixth); }
    void ShowSeventhInterstitial() { Show(Slot::Seventh); }
    void ShowEighthInterstitial() { Show(Slot::Eighth); }
    void ShowNinthInterstitial() { Show(Slot::Ninth); }
    void ShowTenthInterstitial() { Show(Slot::Tenth); }
    void ShowExitInterstitial() { Show(Slot::Exit); }
    void ShowIAPCrossInterstitial() { Show(Slot::IAPCross); }

    Sequence FirstInter() { return Inter(Slot::First); }
    Sequence SecondInter() { return Inter(Slot::Second); }
    Sequence ThirdInter() { return Inter(Slot::Third); }
    Sequence FourthInter() { return Inter(Slot::Fourth); }
    Sequence FifthInter() { return Inter(Slot::Fifth); }
    Sequence SixthInter() { return Inter(Slot::Sixth); }
    Sequence SeventhInter() { return Inter(Slot::Seventh); }
    Sequence EighthInter() { return Inter(Slot::Eighth); }
    Sequence NinthInter() { return Inter(Slot::Ninth); }
    Sequence TenthInter() { return Inter(Slot::Tenth); }
    Sequence ExitInter() { return Inter(Slot::Exit); }
    Sequence IAPCrossInter() { return Inter(Slot::IAPCross); }

private:
    using Slot = InterstitialSlot;

    void OnDisable() override;
    void Show(Slot slot);
    Sequence Inter(Slot slot);

    int waiting = 0;  ///< sequences that have yet to hide the overlay
};

}  // namespace game
