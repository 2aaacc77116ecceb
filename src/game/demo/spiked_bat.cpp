/*
 * Copies the left mouse button into the animator's `isAttack` flag every frame. On a trigger
 * contact it breaks the other object if it has a `CellFracture`, and picks a sound by what was
 * hit.
 */
#include "game/demo/spiked_bat.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/demo/cell_fracture.h"

namespace game::Pellow {
namespace {

constexpr float kLowestPitch = 0.85f;
constexpr float kHighestPitch = 1.25f;

}  // namespace

void SpikedBat::OnStart() {
    animator = GetObject().Get<Animator>();
    _audio = GetObject().Get<AudioSource>();
}

void SpikedBat::OnUpdate() {
    if (animator) animator->SetBool("isAttack", Service<Input>().Held(Key::MouseLeft));
}

void SpikedBat::OnTriggerEnter(Collider& other) {
    if (const Ref<CellFracture> breakable = other.GetObject().Get<CellFracture>()) {
        breakable->OnBreakdown();
        PlaySound(Hit::Breaking);
    } else {
        PlaySound(other.GetObject().Name() == "Plane" ? Hit::Floor : Hit::Other);
    }
}

// `Hit` is also the index into `sounds`, so its order must match the list's. A sound already
// playing is left to finish, and a list that is too short simply leaves that hit silent.
void SpikedBat::PlaySound(Hit hit) {
    const auto index = static_cast<std::size_t>(hit);
    if (!_audio || _audio->IsPlaying() || index >= sounds.size()) return;
    _audio->pitch = Dice().Range(kLowestPitch, kHighestPitch);
    _audio->Play(sounds[index]);
}

}  // namespace game::Pellow
