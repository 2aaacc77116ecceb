#pragma once

#include "game/gameplay/tools/gun.h"

namespace game {

namespace Vellmar {
class HandsAnimationController;
}

/// Flashes a moment after the trigger is pulled, and ignores the trigger until the flash is over.
class Scaner final : public Gun {
public:
    Ref<HandsAnimationController> handsAnimationController;
    Ref<Object> blink;
    float showBinkWait = 1.5f;  ///< seconds from the press to the flash
    float HideBinkWait = 1.5f;  ///< seconds that the flash stays

    void Shoot() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowBlink();
    void HideBlink();

    bool canShoot = false;
};

}  // namespace game
