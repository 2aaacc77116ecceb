/*
 * Slides a door open when a body part of a welcome passenger enters its trigger, and shut when
 * that same part leaves. The part is kept in `onHit`, which doubles as the busy flag: while it is
 * set, further entries are ignored.
 */
#include "game/gameplay/checkpoint/cinema_door.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"

namespace game::Vellmar {
namespace {

bool IsWelcome(Ref<OnHit> part) {
    const Ref<AiCharacter> passenger = part ? part->AiCharacter() : nullptr;
    return passenger && !passenger->inSearchState && passenger->towordsCinema;
}

}  // namespace

void CinemaDoor::OnStart() {
    audioSource = GetObject().Get<AudioSource>();
}

void CinemaDoor::OnTriggerEnter(Collider& other) {
    const Ref<OnHit> part = other.GetObject().Get<OnHit>();
    if (onHit || !IsWelcome(part)) return;
    onHit = part;
    anim->Play("SlideDoorOpen");
    audioSource->Play(doorOpenClip);
}

void CinemaDoor::OnTriggerExit(Collider& other) {
    // With the door shut, a collider without `OnHit` compares equal to the empty `onHit`;
    // `IsWelcome` then turns it away.
    if (other.GetObject().Get<OnHit>() != onHit || !IsWelcome(onHit)) return;
    onHit = {};
    anim->Play("SlidedoorClose");
    audioSource->Play(doorCloseClip);
}

}  // namespace game::Vellmar
