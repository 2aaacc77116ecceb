// The body's shape, skin and eyes, and the presets that hold them.
#include <algorithm>

#include "engine/assets/material.h"
#include "engine/core/log.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/outfits/system/naming.h"
#include "game/outfits/system/outfit_system.h"
#include "game/outfits/system/vorn_character_object.h"

namespace game::Halvard::Garmentry {
namespace {

constexpr int kGenderShape = 0;  ///< of the body and of every garment
// Index 1 is the chest on a garment but `FaceShape` on the body (see `kFeatures`), so the chest
// value must not be sent to the body's mesh.
constexpr int kChestShape = 1;   ///< of garments only

// Ties a field of `BodyShape` to the blend shape that shows it on the body; `SetFeature` finds the
// row by comparing member pointers.
struct Feature {
    float BodyShape::*value;
    int blendShape;
    int batch;  ///< the frame in which `SetBlendShapes` applies it
};

// Must be greater than the highest `batch` in the table: with 4, `SetBlendShapes` runs batches 0
// to 3, and a feature put in batch 4 would be left out.
constexpr int kBatches = 4;
// A feature without a row would be stored by its setter but move no blend shape, and `SetShape`
// would not copy it. Gender and chest go through `ShapeBodyAndGarments` instead, since garments
// follow them.
constexpr Feature kFeatures[] = {
    {&BodyShape::FaceShape, 1, 0},     {&BodyShape::LashLength, 2, 1},       {&BodyShape::BrowSize, 36, 1},
    {&BodyShape::EarTipLength, 46, 1}, {&BodyShape::EyeDown, 43, 1},         {&BodyShape::EyeUp, 44, 1},
    {&BodyShape::EyeSquare, 45, 2},    {&BodyShape::NoseWidth, 38, 2},       {&BodyShape::NoseUp, 40, 2},
    {&BodyShape::NoseDown, 39, 3},     {&BodyShape::NoseBridgeAngle, 37, 3}, {&BodyShape::MouthWide, 41, 3},
    {&BodyShape::MouthThin, 42, 3},
};

}  // namespace

void OutfitSystem::SetGender(float value) {
    shape.Gender = value;
    ShapeBodyAndGarments();
}

void OutfitSystem::SetChest(float value) {
    shape.ChestSize = value;
    ShapeBodyAndGarments();
}

void OutfitSystem::ShapeBodyAndGarments() {
    if (!CharacterBody) return;
    CharacterBody->SetBlendShapeWeight(kGenderShape, shape.Gender);
    for (const Slot& slot : slots)
        if (const auto mesh = MeshOf(slot)) ShapeGarment(*mesh);
}

// A mesh may have fewer shapes than the two used here: with a count of 1 it takes the gender and
// skips the chest, with 0 it takes neither.
void OutfitSystem::ShapeGarment(SkinnedMeshRenderer& mesh) const {
    if (mesh.BlendShapeCount() > kGenderShape) mesh.SetBlendShapeWeight(kGenderShape, shape.Gender);
    if (mesh.BlendShapeCount() > kChestShape) mesh.SetBlendShapeWeight(kChestShape, shape.ChestSize);
}

// Without a body the value is not even stored, whereas `SetGender` and `SetChest` store theirs
// first.
void OutfitSystem::SetFeature(float BodyShape::*feature, float value) {
    if (!CharacterBody) return;
    shape.*feature = value;
    for (const Feature& known : kFeatures)
        if (known.value == feature) CharacterBody->SetBlendShapeWeight(known.blendShape, value);
}

void OutfitSystem::SetShape(const BodyShape& value) {
    SetGender(value.Gender);
    SetChest(value.ChestSize);
    for (const Feature& feature : kFeatures) SetFeature(feature.value, value.*feature.value);
    // Position and scale are stored directly, so that `SetEyeTilt`, coming last, moves the sockets
    // once with all three values in place.
    shape.EyeSocketPosition = value.EyeSocketPosition;
    shape.EyeSocketScale = value.EyeSocketScale;
    SetEyeTilt(value.EyeSocketRotation);
}

/// Applies the stored values again, spread over a few frames.
Sequence OutfitSystem::SetBlendShapes() {
    ShapeBodyAndGarments();
    // Batch 0 runs in the current frame and each later one a frame further on. Values are read
    // from `shape` when their batch comes, so one that was set in the meantime is kept.
    for (int batch = 0; batch < kBatches; ++batch) {
        if (batch > 0) co_await NextFrame();
        for (const Feature& feature : kFeatures)
            if (feature.batch == batch) SetFeature(feature.value, shape.*feature.value);
    }
}

// `stored` has to be a field of `shape`, because `SetEyesTransforms` takes its values from there.
void OutfitSystem::SetSocketValue(float& stored, float value) {
    stored = value;
    SetEyesTransforms();
}

void OutfitSystem::SetEyesTransforms() {
    if (!CharacterBody) return;
    // The bones are looked up on first use and then kept; if either is missing, both are looked up
    // again on the next call.
    if (!eyeSocket_L || !eyeSocket_R) {
        eyeSocket_L = LastBoneNamed("SocketLeft");
        eyeSocket_R = LastBoneNamed("SocketRight");
    }
    if (!eyeSocket_L || !eyeSocket_R) return;

    const Quat tilt = AngleAxis(shape.EyeSocketRotation, kForward);
    eyeSocket_L->SetLocalPose({shape.EyeSocketPosition, tilt});
    // The right socket mirrors the left along z: a position of (1, 2, 3) becomes (1, 2, -3). Tilt
    // and scale are the same for both.
    eyeSocket_R->SetLocalPose({shape.EyeSocketPosition * Vec3(1, 1, -1), tilt});
    eyeSocket_L->SetLocalScale(shape.EyeSocketScale);
    eyeSocket_R->SetLocalScale(shape.EyeSocketScale);
}

// Held in the eye material alone, not in `shape`; a preset reads it back from there when it is
// saved.
void OutfitSystem::SetEyeValue(std::string_view property, float value) {
    if (CharacterBody) CharacterBody->OwnMaterial(kEyeSlot)->SetFloat(property, value);
}

void OutfitSystem::SetIrisOffset(int axis, float value) {
    if (!CharacterBody) return;
    Material& eyes = *CharacterBody->OwnMaterial(kEyeSlot);
    // Width and height share one vector, so it is read whole and one axis replaced; otherwise
    // setting one would lose the other.
    Vec4 offset = eyes.GetVector(kInnerIrisOffset);
    offset[axis] = value;
    eyes.SetVector(kInnerIrisOffset, offset);
}

void OutfitSystem::SetSkin(const std::shared_ptr<Material>& value, bool /*isInstance*/) {
    if (!CharacterBody) return;
    CharacterMaterial = value;
    CharacterBody->SetOwnMaterial(CharacterMaterial, kSkinSlot);
    for (const Slot& slot : slots) {
        const Ref<SkinnedMeshRenderer> mesh = MeshOf(slot);
        // Garments that show skin, told by their material's name, get the same material as the
        // body, so that both match.
        if (mesh && mesh->SharedMaterial() && ClassOfMaterial(mesh->SharedMaterial()->name) == MaterialClass::Skin)
            mesh->SetOwnMaterial(CharacterMaterial);
    }
}

void OutfitSystem::SetEyes(const std::shared_ptr<Material>& value) {
    if (CharacterBody && CharacterBody->SharedMaterial(kEyeSlot) != value)
        CharacterBody->SetSharedMaterial(value, kEyeSlot);
}

void OutfitSystem::SetAccessories(const std::shared_ptr<Texture>& accessory) {
    if (!CharacterBody) return;
    const std::shared_ptr<Material> skin = CharacterBody->OwnMaterial(kSkinSlot);
    Expect(skin != nullptr, "the body has no skin material");
    skin->SetTexture(kAccessory, accessory);
    // Passing the body's own material back through `SetSkin` carries the new texture to the
    // garments that show skin.
    SetSkin(skin, false);
}

void OutfitSystem::LoadFromObject() {
    if (characterData) StartSequence(Load(characterData));
}

void OutfitSystem::LoadFromObject(std::shared_ptr<Vorn_CharacterObject> saveData) {
    characterData = std::move(saveData);
    LoadFromObject();
}

// Holds its own share of the preset, which therefore outlives the waits even if `characterData` is
// replaced meanwhile.
Sequence OutfitSystem::Load(std::shared_ptr<Vorn_CharacterObject> preset) {
    const Ref<Object> character = GetObject();
    co_await preset->LoadCharacter(character);
    co_await SetBlendShapes();
    SetEyesTransforms();
}

void OutfitSystem::SaveToObject() {
    if (characterData) return characterData->SaveCharacter(*this);
    LogWarning("Character Data Field is empty. Please provide a Vorn_CharacterObject to {}", GetObject().Name());
}

}  // namespace game::Halvard::Garmentry
