#pragma once

#include <memory>
#include <vector>

#include "game/engine_fwd.h"
#include "game/outfits/system/body_shape.h"
#include "game/outfits/system/covered_skin.h"
#include "game/outfits/system/outfit_type.h"

namespace game::Halvard::Garmentry {

class Outfit;
class Vorn_CharacterObject;

/// Everything about how one character looks: what it wears in each slot, its body's shape, its skin and its eyes.
class OutfitSystem final : public Component {
public:
    struct Slot {
        OutfitType type;
        Ref<Object> garment;  ///< may be empty
    };

    std::shared_ptr<Vorn_CharacterObject> characterData;  ///< loaded at the start, if set
    std::shared_ptr<Material> CharacterMaterial;          ///< the skin
    /// After each attach, with the garment; after each removal, with none.
    Event<Ref<Outfit>> OnOutfitChanged;

    // Garments

    /// With `destroyCurrent` false, a garment already in the slot stays registered, and is queued for removal.
    void AttachSkinnedOutfit(Outfit& outfit, bool destroyCurrent);
    /// With `destory` false it only announces a removal.
    void RemoveOutfit(OutfitType type, bool destory);
    void RemoveOutfit(const Outfit& outfit, bool destory);
    void RemoveAllOutfits();
    void DestroyToBeRemove(OutfitType outfitType);
    void UpdateCharacterBounds();

    /// The slots in the order in which they were first filled.
    const std::vector<Slot>& Outfits() const { return slots; }
    /// What the registry holds for the slot, without looking any further.
    Ref<Object> Registered(OutfitType type) const;
    /// The registered garment; failing that, any that the character has for the slot, which is then registered.
    Ref<Object> GetOutfit(OutfitType outfitType);
    std::vector<Ref<Object>> GetOutfits() const;
    bool CheckIfOutfitExists(OutfitType type) const;
    Ref<SkinnedMeshRenderer> GetCharacterBody() const { return CharacterBody; }

    // The body

    const BodyShape& Shape() const { return shape; }
    void SetGender(float value);
    void SetChest(float value);
    void SetFace(float value) { SetFeature(&BodyShape::FaceShape, value); }
    void SetLashLength(float value) { SetFeature(&BodyShape::LashLength, value); }
    void SetBrowThickness(float value) { SetFeature(&BodyShape::BrowSize, value); }
    void SetNoseBridge(float value) { SetFeature(&BodyShape::NoseBridgeAngle, value); }
    void SetNoseWidth(float value) { SetFeature(&BodyShape::NoseWidth, value); }
    void SetNoseDown(float value) { SetFeature(&BodyShape::NoseDown, value); }
    void SetNoseUp(float value) { SetFeature(&BodyShape::NoseUp, value); }
    void SetMouthWide(float value) { SetFeature(&BodyShape::MouthWide, value); }
    void SetMouthThin(float value) { SetFeature(&BodyShape::MouthThin, value); }
    void SetEyeDown(float value) { SetFeature(&BodyShape::EyeDown, value); }
    void SetEyeUp(float value) { SetFeature(&BodyShape::EyeUp, value); }
    void SetEyeSquare(float value) { SetFeature(&BodyShape::EyeSquare, value); }
    void SetEarElf(float value) { SetFeature(&BodyShape::EarTipLength, value); }
    /// All of the above, and the eye sockets.
    void SetShape(const BodyShape& value);

    void SetEyePositionHeight(float value) { SetSocketValue(shape.EyeSocketPosition.y, value); }
    void SetEyePositionWidth(float value) { SetSocketValue(shape.EyeSocketPosition.x, value); }
    void SetEyePositionDepth(float value) { SetSocketValue(shape.EyeSocketPosition.z, value); }
    void SetEyeScaleHeight(float value) { SetSocketValue(shape.EyeSocketScale.y, value); }
    void SetEyeScaleWidth(float value) { SetSocketValue(shape.EyeSocketScale.x, value); }
    void SetEyeScaleDepth(float value) { SetSocketValue(shape.EyeSocketScale.z, value); }
    void SetEyeTilt(float value) { SetSocketValue(shape.EyeSocketRotation, value); }
    void SetEyesTransforms();

    void SetPupilSize(float value) { SetEyeValue(kPupilSize, value); }
    void SetIrisSize(float value) { SetEyeValue(kIrisSize, value); }
    void SetIrisOuterSize(float value) { SetEyeValue(kOuterIrisSharpness, value); }
    void SetIrisInnerSize(float value) { SetEyeValue(kInnerIrisSharpness, value); }
    void SetIrisOffsetWidth(float value) { SetIrisOffset(0, value); }
    void SetIrisOffsetHeight(float value) { SetIrisOffset(1, value); }

    void SetSkin(const std::shared_ptr<Material>& value, bool isInstance);
    void SetEyes(const std::shared_ptr<Material>& value);
    void SetAccessories(const std::shared_ptr<Texture>& accessory);

    // Presets

    /// Dresses and shapes the character over a few seconds.
    void LoadFromObject();
    void LoadFromObject(std::shared_ptr<Vorn_CharacterObject> saveData);
    void SaveToObject();

private:
    void OnCreate() override;
    void OnStart() override { LoadFromObject(); }
    void OnLateUpdate() override;

    Slot* FindSlot(OutfitType type);
    void Register(OutfitType type, Object& garment);
    void HangOnBone(Object& garment, std::string_view boneName) const;
    void BindToBody(SkinnedMeshRenderer& mesh) const;
    Ref<Object> LastBoneNamed(std::string_view name) const;
    static Ref<SkinnedMeshRenderer> MeshOf(const Slot& slot);

    void SetFeature(float BodyShape::*feature, float value);
    void ShapeBodyAndGarments();
    void ShapeGarment(SkinnedMeshRenderer& mesh) const;
    void SetSocketValue(float& stored, float value);
    void SetEyeValue(std::string_view property, float value);
    void SetIrisOffset(int axis, float value);
    Sequence SetBlendShapes();
    Sequence Load(std::shared_ptr<Vorn_CharacterObject> preset);

    Ref<SkinnedMeshRenderer> CharacterBody;
    Bounds CharacterRenderBounds;  ///< shared by the body and all it wears; it only grows
    std::vector<Slot> slots;
    std::vector<Ref<Object>> toBeRemoveOutfitList;
    BodyShape shape;
    Ref<Object> eyeSocket_L;
    Ref<Object> eyeSocket_R;
    bool initalized = false;
    CoveredSkin coveredSkin_;
    std::vector<Renderer*> covering_;  ///< what covers skin now; kept to spare allocating it every frame
};

}  // namespace game::Halvard::Garmentry
