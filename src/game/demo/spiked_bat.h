#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "game/game.h"

namespace engine {
class Animator;
class AudioSource;
struct Sound;
}  // namespace engine

namespace game::Pellow {

/// Swings while the left mouse button is held, and shatters whatever it touches that has a `CellFracture`.
class SpikedBat final : public Component, public TriggerListener {
public:
    std::vector<std::shared_ptr<const Sound>> sounds;  ///< breaking, any other hit, a hit on the object "Plane"

private:
    enum class Hit : std::uint8_t { Breaking, Other, Floor };

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    /// Silent while another sound plays, and when there is no source or no such sound.
    void PlaySound(Hit hit);

    Ref<Animator> animator;
    Ref<AudioSource> _audio;
};

}  // namespace game::Pellow
