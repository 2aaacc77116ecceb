/*
 * Runs a stream that stays on between presses. SetStream keeps the flag, water, beam and sound in
 * step, and while the stream runs with useRaycast set, OnUpdate casts a ray through the middle of
 * the screen and notifies the body part it meets.
 */
#include "game/gameplay/tools/ranged_gun.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/gameplay/passenger/on_hit.h"

namespace game {

void RangedGun::OnStart() {
    audioSource = GetObject().Get<AudioSource>();
    SetStream(false);
}

void RangedGun::SetStream(bool running) {
    isUsing = running;
    if (water) running ? water->Play() : water->Stop();
    if (Laser) Laser->SetActive(running);
    if (audioSource) running ? audioSource->Play() : audioSource->Stop();
}

void RangedGun::OnUpdate() {
    constexpr float kRange = 500;
    if (!isUsing || !useRaycast) return;
    const Ray crosshair = playerCamera->ScreenPointToRay(playerCamera->PixelSize() / 2);
    const std::optional<RaycastHit> hit = Service<Physics>().Raycast(crosshair, kRange);
    // With nothing in range the water keeps its last aim.
    if (!hit) return;
    if (water) water->GetObject().LookAt(hit->point);
    if (const Ref<OnHit> part = hit->object->Get<OnHit>()) part->OnToolRaycast();
}

}  // namespace game
