/*
 * Fires copies of the current template, at most one per fireWait, and gives each the colour shown
 * in the pouch. Shoot launches and tints the copy; a delayed call then moves ProjectileMaterial on
 * to the colour of the next shot.
 */
#include "game/gameplay/tools/sling_shot.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace game {

void SlingShot::OnStart() {
    m_audioSource = GetObject().Get<AudioSource>();
    // Starts with the wait already served, so the first shot can go at once.
    timeSinceFire = fireWait;
    UpdateProjectileMaterial();
    currentBullet = At(bullet, 0);
}

void SlingShot::OnUpdate() {
    timeSinceFire += Time().delta;
    if (Service<Input>().Pressed(Key::F)) Shoot();
}

void SlingShot::SetBulletIndex(int index) {
    if (index >= 0 && index < std::ssize(bullet)) currentBullet = At(bullet, index);
}

void SlingShot::Shoot() {
    if (timeSinceFire < fireWait) return;
    animator->SetTrigger("Shoot");
    m_audioSource->PlayOneShot(shootAudioClip);
    Object& shot = currentBullet->Copy(start->WorldPose());
    Tint(shot);
    shot.Get<Rigidbody>()->AddForce(shot.Forward() * bulletVelocity, ForceMode::VelocityChange);
    timeSinceFire = 0;
}

void SlingShot::Tint(Object& shot) {
    constexpr float kReloadSeconds = 1;
    const Ref<ProjectileMaterial> colors = GetObject().Get<ProjectileMaterial>();
    const Ref<MeshRenderer> renderer = shot.GetInChildren<MeshRenderer>();
    if (!colors || !renderer) return;
    // The shot takes the current colour before the delayed call changes the index, so it matches
    // what the pouch showed.
    renderer->SetSharedMaterial(colors->GetCurrentMaterail());
    CallAfter(kReloadSeconds, &SlingShot::UpdateProjectileMaterial);
}

void SlingShot::UpdateProjectileMaterial() {
    if (const auto colors = GetObject().Get<ProjectileMaterial>()) colors->UpdateIndex();
}

void ProjectileMaterial::UpdateIndex() {
    const int count = static_cast<int>(materials.size());
    Expect(count > 0, "the ammunition has no materials");
    // A step below the count never lands on the same index: with three materials at index 2, steps
    // 1 and 2 lead to 0 and 1.
    const int step = random && count > 2 ? Dice().Range(1, count) : 1;
    currentMatrialIndex = (currentMatrialIndex + step) % count;
    duckMesh->SetSharedMaterial(GetCurrentMaterail());
}

}  // namespace game
