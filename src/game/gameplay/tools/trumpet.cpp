/*
 * Plays a particle effect and an optional sound, either switched on and off by each press or as a
 * timed blast that OnUpdate ends.
 */
#include "game/gameplay/tools/trumpet.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/player/first_person_controller.h"
#include "game/gameplay/player/player_detection.h"

namespace game {

void Trumpet::OnStart() {
    state = false;
    target->Stop();
}

void Trumpet::Toggle() {
    state = !state;
    state ? target->Play() : target->Stop();
    if (audioSource) state ? audioSource->Play() : audioSource->Stop();
}

void Trumpet::Blast() {
    // The exchange raises the flag and tells whether it was up already, so a press in mid-blast
    // neither restarts the effect nor triggers detection again.
    if (std::exchange(isPlaing, true)) return;
    target->Play();
    if (audioSource) audioSource->Play();
    GameManager::Instance()->playerTransform->Get<FirstPersonController>()->PlayNoise(shootTime);
    playerDetection->TrumpetDetection();
}

void Trumpet::OnUpdate() {
    if (!isPlaing) return;
    waitTime += Time().delta;
    if (waitTime <= shootTime) return;
    isPlaing = false;
    waitTime = 0;
    target->Stop();
}

}  // namespace game
