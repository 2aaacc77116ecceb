#pragma once

#include "engine/physics/contact_listener.h"
#include "game/engine_fwd.h"
#include "game/game.h"

namespace game::Vellmar {

class OnHit;

/// The lounge's sliding door: it opens for an accepted passenger, and closes behind the same one.
class CinemaDoor final : public Component, public TriggerListener {
public:
    Ref<ClipPlayer> anim;  ///< with the clips "SlideDoorOpen" and "SlidedoorClose"
    std::shared_ptr<const Sound> doorOpenClip;
    std::shared_ptr<const Sound> doorCloseClip;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<OnHit> onHit;  ///< the body part that opened it
    Ref<AudioSource> audioSource;
};

}  // namespace game::Vellmar
