#pragma once

#include <vector>

#include "game/engine_fwd.h"
#include "game/gameplay/tools/gun.h"

namespace game {

/// Launches copies of the chosen ammunition.
class SlingShot final : public Gun {
public:
    Ref<Animator> animator;           ///< has the trigger "Shoot"
    std::vector<Ref<Object>> bullet;  ///< templates, in the order of the HUD's choice
    Ref<Object> start;                ///< a shot leaves along its Z axis
    float fireWait = 2;               ///< the least seconds between shots
    float bulletVelocity = 0;         ///< metres a second
    std::shared_ptr<const Sound> shootAudioClip;

    void Shoot() override;
    /// An index outside `bullet` is ignored.
    void SetBulletIndex(int index) override;

    Ref<Object> CurrentBullet() const { return currentBullet; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void Tint(Object& shot);
    void UpdateProjectileMaterial();

    Ref<AudioSource> m_audioSource;
    Ref<Object> currentBullet;
    float timeSinceFire = 0;
};

/// The colours that a slingshot's ammunition goes through. Sits on the slingshot's object.
class ProjectileMaterial final : public Component {
public:
    bool random = false;  ///< with more than two materials: any but the last, instead of the next
    std::vector<std::shared_ptr<Material>> materials;
    Ref<MeshRenderer> duckMesh;  ///< the ammunition that waits in the pouch

    std::shared_ptr<Material> GetCurrentMaterail() const { return At(materials, currentMatrialIndex); }
    /// Goes on to another colour, and shows it in the pouch.
    void UpdateIndex();

private:
    int currentMatrialIndex = 0;
};

}  // namespace game
