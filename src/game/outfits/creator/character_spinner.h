#pragma once

#include "engine/ui/pointer.h"
#include "game/engine_fwd.h"
#include "game/game.h"

namespace game::Halvard::Garmentry {

/// Spins a character by sideways drags, lets it coast, and makes it dizzy if it is still fast half a second later.
/// It reads the look axis, so its element also needs a `LookArea`.
class CharacterSpinner final : public Component, public PointerListener {
public:
    float spinDir = 0;      ///< degrees a frame
    Ref<Object> character;  ///< without one it does nothing

    void SetCharacter(Ref<Object> newCharacter);

private:
    void OnStart() override { SetCharacter(character); }
    void OnUpdate() override;
    void OnPointerDown(const Pointer& /*pointer*/) override { spinning = true; }
    void OnPointerDrag(const Pointer& /*pointer*/) override { spinning = true; }
    void OnPointerUp(const Pointer& /*pointer*/) override { lifted = true; }

    void FollowDrag();

    Ref<Animator> anim;
    float dizzyTimer = 1;  ///< seconds
    bool spinning = false;
    bool lifted = false;  ///< in this frame; a second finger is not the primary pointer
};

}  // namespace game::Halvard::Garmentry
