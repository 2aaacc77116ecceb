#pragma once

#include <optional>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "game/engine_fwd.h"
#include "game/game.h"
#include "game/outfits/passenger/outfit_color_preset.h"

namespace game {

class ADCanvasIntractable;
namespace Vellmar {
class OnHit;
class PassengerCarryInteraction;
}  // namespace Vellmar

/// Anything that the player can look at and handle. It sits on the object of its outer, trigger collider.
/// What kind of thing it is follows from the flags that the scene sets.
class InteractableItem final : public Component, public ContactListener {
public:
    bool isPickable = true;
    bool isDashboardItem = true;  ///< after a throw it returns to its place, and not to the tray
    bool destroyOnThrow = false;  ///< or it does not return at all
    float resetTime = 6;          ///< seconds until then

    bool isWeaponObject = false;
    int weaponIndex = 0;
    bool isMissile = false;
    int missileIndex = 0;
    bool isJetpack = false;
    bool isOutfitItem = false;
    OutfitColorPreset colorPresets;

    bool isFragile = false;
    std::vector<Ref<Rigidbody>> picesRigidBodys;
    Ref<ParticleSystem> _destroyParticels;

    bool isExplosive = false;
    bool explodeOnHit = false;
    float waitToExplode = 3;  ///< seconds of fuse
    float blastForce = 10;
    Ref<ParticleSystem> _fuseParticels;

    bool isBoothButton = false;
    int itemTypeIndex = 0;  ///< the rack that the button opens
    bool isBoothItem = false;
    int itemPrice = 0;
    bool isSellItem = false;  ///< this is the sell point
    bool isItemCanBeSold = false;
    int sellPrice = 0;
    bool isRewardedAdUnlock = false;           ///< locked until a video has been watched
    Ref<ADCanvasIntractable> adCanvasIntract;  ///< required for that

    bool hitEffect = true;  ///< it hits the body parts that it flies into
    bool throwHitRegdoll = false;
    bool useHitRegdoll = false;
    float objectHitForce = 10;
    float throwForce = 50;  ///< newtons, for one physics step

    Ref<Rigidbody> _rigidbody;
    Ref<Collider> _innerCollider;  ///< solid; its object is the unbroken item
    Ref<Collider> _outerCollider;

    // In the hand.
    Vec3 pickedOffset;
    Vec3 pickedRotation;
    Vec3 pickedScale{0.7f};
    Vec3 normalScale{1};
    float pickingSpeed = 5;  ///< pick-ups a second

    /// In each frame that it is looked at.
    void OnSetFocus();
    void OnLostFocus();
    void OnPickItem();
    void OnUseItem();
    void OnThrowItem();
    void DisabelRigidbody();
    /// Lets go of it with a push in that direction.
    void EnableRigidbody(Vec3 forword);
    void SetCollidersEnabled(bool enabled);
    /// Moves every renderer that it shows to a layer.
    void SetRenderLayer(Layer layer);

    /// Set when the item is a passenger's body, which sees to its own physics.
    Ref<PassengerCarryInteraction> Passenger() const;

    int GetPrice() const { return itemPrice; }
    int GetSellPrice() const { return sellPrice; }
    /// From its blast until it is back in its place or lit again.
    bool IsBlasted() const { return isBlasted; }
    bool IsRewardEnable() const { return isRewardedAdUnlock; }
    bool IsRewardAdTimeRunnig() const;
    void RewardFillAmount(float amount) const;
    /// While true it hits nobody.
    void OnCollidedState(bool state) { isCollided = state; }

    // A garment's pick-up carries the garment's colours.

    /// Takes them from its own model.
    void GetColorPreset();
    void SaveOutfitColorFromCharacter(Object& outfitTransform);
    void SetOutfitColor(const OutfitColorPreset& outfitColorPreset);
    void ApplyOutfitColorTo(Ref<Object> target) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    // A fast item can cross its trigger's margin and bounce off within one step, so solid contacts count too.
    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnCollisionEnter(const Collision& collision) override { Touch(collision.collider); }

    void Touch(Collider& other);
    void Lose();
    void WorkOnLock();
    void OnRewardCallBack();
    void Strike(OnHit& part);
    Sequence AfterThrow();
    void GoHome();
    void MoveToTray();
    void PutOutFuse();
    void Blast();
    void DoParts();
    void ResetIntractable();
    void StowPieces();

    std::optional<Pose> startPose;
    std::vector<Pose> piecePoses;
    Ref<AudioSource> audioSource;
    SequenceId afterThrow{};
    bool isGroundContactCalled = false;  ///< it is on its way back already
    bool isCollided = false;
    bool m_itemBeingUsed = false;
    bool countDown = false;  ///< the fuse burns
    bool isBlasted = false;
    float blastTime = 0;
    float approachSpeed = 0;  ///< before whatever it ran into in this step had stopped it
};

}  // namespace game
