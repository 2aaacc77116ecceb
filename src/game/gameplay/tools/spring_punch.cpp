#include "game/gameplay/tools/spring_punch.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/gameplay/checkpoint/collider_events.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"

namespace game {

// At once, since it can be fired in the very frame in which it reaches the hand.
void SpringPunch::OnCreate() {
    m_animation = GetObject().Get<ClipPlayer>();
    animationTime = m_animation->Length(punchAnimationName);
    audioSource = GetObject().Get<AudioSource>();
    colliderEvents->onTriggerEnter = {this, &SpringPunch::OnPunchCollisionEnter};
    SetPunching(false);
}

// Put down in mid-punch, it must not finish that punch when it is next picked up.
void SpringPunch::OnDisable() {
    if (readyToShoot) return;
    m_animation->Stop();
    SetPunching(false);
}

void SpringPunch::Shoot() {
    if (!readyToShoot) return;
    time = 0;
    m_animation->Play(punchAnimationName);
    SetPunching(true);
    audioSource->Play();
}

void SpringPunch::OnUpdate() {
    if (readyToShoot) return;
    time += Time().delta;
    if (time > animationTime) SetPunching(false);
}

void SpringPunch::SetPunching(bool punching) {
    readyToShoot = !punching;
    colliderEvents->GetObject().Get<Collider>()->SetEnabled(punching);
}

void SpringPunch::OnPunchCollisionEnter(Collider& collider) {
    const Ref<OnHit> part = collider.GetObject().Get<OnHit>();
    if (readyToShoot || !part || !part->AiCharacter()) return;
    part->OnRaycastHit(collider.GetObject().Position() - GetObject().Position(), HitForce,
                       /*isRegdoll=*/part->AiCharacter()->inSearchState, /*isSlap=*/false, /*playHitParticles=*/true);
}

}  // namespace game
