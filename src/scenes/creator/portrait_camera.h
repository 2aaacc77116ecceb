#pragma once

#include "game/outfits/creator/character_spinner.h"
#include "scenes/scenes.h"

namespace engine {
class UiRect;
}

namespace scenes::creator {

enum class Shot { Figure, Head, Face };

/// Glides the camera on its object from one shot of the spinner's character to the next. It looks along +Z.
class PortraitCamera final : public Component {
public:
    Ref<CharacterSpinner> spinner;
    Ref<UiRect> stage;  ///< the middle of the screen, which the panels leave free

    /// A new close shot also turns the character to the camera.
    void Show(Shot shot);
    /// Stops a spin and brings the character round to the camera, unless it is spun again meanwhile.
    void TurnCharacter();
    Shot CurrentShot() const { return shot_; }

private:
    void OnLateUpdate() override;

    void Glide(float share);

    Shot shot_ = Shot::Figure;
    bool turning_ = false;
};

}  // namespace scenes::creator
