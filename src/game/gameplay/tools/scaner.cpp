#include "game/gameplay/tools/scaner.h"

#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/player/hands.h"

namespace game {

void Scaner::OnEnable() {
    HideBlink();
}

// A scanner that was put down would otherwise still beep, or flash in the middle of its next scan.
void Scaner::OnDisable() {
    CancelCall(&Scaner::ShowBlink);
    CancelCall(&Scaner::HideBlink);
}

void Scaner::Shoot() {
    if (!canShoot) return;
    canShoot = false;
    handsAnimationController->ScanTrigger();
    CallAfter(showBinkWait, &Scaner::ShowBlink);
}

void Scaner::ShowBlink() {
    blink->SetActive(true);
    PlaySound(SoundEffect::ScannerBlink);
    CallAfter(HideBinkWait, &Scaner::HideBlink);
}

void Scaner::HideBlink() {
    blink->SetActive(false);
    canShoot = true;
}

}  // namespace game
