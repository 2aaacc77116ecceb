/*
 * Copies a character's look into a preset and puts it back on a character. Saving takes the
 * garments and body shape from the `OutfitSystem`, and the skin and eye values from the body's
 * materials. Applying puts the garments on first, each copied from its template and painted, then
 * sets shape, skin and eyes. `LoadCharacter` spreads this over seconds and frames, while
 * `ApplyAtOnce` does it in one call with the same helpers. Colours are matched to material
 * properties by position, so reading and writing must use the same property lists.
 */
#include "game/outfits/system/vorn_character_object.h"

#include "engine/assets/material.h"
#include "engine/core/log.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/outfits/system/naming.h"
#include "game/outfits/system/outfit.h"
#include "game/outfits/system/outfit_system.h"

namespace game::Halvard::Garmentry {
namespace {

constexpr float kBareSeconds = 1;
constexpr float kSecondsPerGarment = 0.5f;

std::vector<Color> ReadColors(const Material& material, std::span<const std::string_view> properties) {
    std::vector<Color> colors;
    for (const std::string_view property : properties) colors.push_back(material.GetColor(property));
    return colors;
}

// `colors` needs an entry for each property, in the same order; entries beyond that are ignored.
void WriteColors(Material& material, std::span<const std::string_view> properties, const std::vector<Color>& colors) {
    for (std::size_t i = 0; i < properties.size(); ++i) material.SetColor(properties[i], At(colors, i));
}

// Without a garment, a renderer or an outfit material, the colours stay at their defaults.
GarmentColors ColorsOf(Ref<Object> garment) {
    GarmentColors colors{};
    const Ref<Renderer> renderer = garment ? garment->GetInChildren<Renderer>(Among::All) : nullptr;
    if (const auto material = renderer ? LastOutfitMaterial(*renderer) : nullptr) ReadGarmentColors(*material, colors);
    return colors;
}

}  // namespace

void Vorn_CharacterObject::SaveCharacter(OutfitSystem& outfitSystem) {
    // Gathered apart from `outfits`, so that the early return below leaves the preset untouched;
    // nothing is written until every template has been found.
    std::vector<OufitParam> worn;
    for (const Ref<Object>& garment : outfitSystem.GetOutfits()) {
        if (!garment) continue;
        const std::string path = TemplatePath(garment->Name());
        const Ref<Object> original = World::Current().FindTemplate(path);
        if (!original) return LogWarning("The look \"{}\" was not saved: there is no garment at {}", name, path);
        const OutfitType type = original->Get<Outfit>()->Type;
        worn.push_back({type, original, ColorsOf(outfitSystem.GetOutfit(type))});
    }
    ReadSkinAndEyes(*outfitSystem.GetCharacterBody());
    outfits = std::move(worn);
    // Assigns just the `BodyShape` part of the preset; name, garments and colours are not
    // affected.
    static_cast<BodyShape&>(*this) = outfitSystem.Shape();
}

void Vorn_CharacterObject::ReadSkinAndEyes(SkinnedMeshRenderer& body) {
    const std::shared_ptr<Material> skinMaterial = body.OwnMaterial(kSkinSlot);
    Expect(skinMaterial != nullptr, "the body has no skin material");
    const Material& skin = *skinMaterial;
    const Material& eyes = *body.OwnMaterial(kEyeSlot);
    SkinColor = ReadColors(skin, kSkinColorProperties);
    skinAccessory = skin.GetTexture(kAccessory);
    EyeColor = ReadColors(eyes, kEyeColorProperties);
    pupilSize = eyes.GetFloat(kPupilSize);
    irisSize = eyes.GetFloat(kIrisSize);
    outerIrisColorSharpness = eyes.GetFloat(kOuterIrisSharpness);
    innerIrisColorShapness = eyes.GetFloat(kInnerIrisSharpness);
    innerIrisColorOffset = eyes.GetVector(kInnerIrisOffset);
}

Sequence Vorn_CharacterObject::LoadCharacter(Ref<Object> parent) {
    const Ref<OutfitSystem> system = parent->Get<OutfitSystem>();
    system->RemoveAllOutfits();
    co_await WaitSeconds(kBareSeconds);

    // The size is checked and the entry fetched anew on each pass, because `SaveCharacter` may
    // replace the vector during a wait. For the same reason `entry` must not be used after the
    // `co_await`.
    for (std::size_t i = 0; i < outfits.size(); ++i) {  // NOLINT(modernize-loop-convert): a save may come between
        OufitParam& entry = outfits[i];
        // The draw is given the preset's own entry, so a replaced template stays in the preset
        // after this load.
        if (entry.outfit && entry.type == OutfitType::Face) Service<FaceLottery>().draw(entry.outfit);
        PutOn(entry, *system);
        // Emptied slots cost no time: three garments and one empty entry take 1 + 3 × 0.5 = 2.5
        // seconds, counting the bare second.
        if (entry.outfit) co_await WaitSeconds(kSecondsPerGarment);
    }

    // Shape, skin, eye colours and eye values follow one frame apart, which spreads the work.
    system->SetShape(*this);
    co_await NextFrame();
    ApplySkin(*system);
    co_await NextFrame();
    const std::shared_ptr<Material> eyes = system->GetCharacterBody()->OwnMaterial(kEyeSlot);
    ApplyEyeColors(*eyes);
    co_await NextFrame();
    ApplyEyeValues(*eyes);
    co_await NextFrame();
    system->SetEyes(eyes);
    system->SetEyesTransforms();
}

// Uses the templates as the preset has them, without a draw from `FaceLottery`.
void Vorn_CharacterObject::ApplyAtOnce(OutfitSystem& outfitSystem) const {
    outfitSystem.RemoveAllOutfits();
    for (const OufitParam& entry : outfits) PutOn(entry, outfitSystem);
    ApplyBody(outfitSystem);
}

void Vorn_CharacterObject::ApplyBody(OutfitSystem& outfitSystem) const {
    outfitSystem.SetShape(*this);
    ApplySkin(outfitSystem);
    Material& eyes = *outfitSystem.GetCharacterBody()->OwnMaterial(kEyeSlot);
    ApplyEyeColors(eyes);
    ApplyEyeValues(eyes);
}

void Vorn_CharacterObject::PutOn(const OufitParam& entry, OutfitSystem& outfitSystem) {
    if (!entry.outfit) return outfitSystem.RemoveOutfit(entry.type, true);
    // The paint goes on the new copy that hangs on the character, not on the template.
    PaintGarment(entry.outfit->Copy(outfitSystem.GetObject()), entry.colors);
}

void Vorn_CharacterObject::ApplySkin(OutfitSystem& outfitSystem) const {
    const std::shared_ptr<Material> skin = outfitSystem.GetCharacterBody()->OwnMaterial(kSkinSlot);
    Expect(skin != nullptr, "the body has no skin material");
    WriteColors(*skin, kSkinColorProperties, SkinColor);
    // Comes after the colours and also passes the material on to garments that show skin, since
    // `SetAccessories` ends in `SetSkin`.
    outfitSystem.SetAccessories(skinAccessory);
}

void Vorn_CharacterObject::ApplyEyeColors(Material& eyes) const {
    WriteColors(eyes, kEyeColorProperties, EyeColor);
}

void Vorn_CharacterObject::ApplyEyeValues(Material& eyes) const {
    eyes.SetFloat(kPupilSize, pupilSize);
    eyes.SetFloat(kIrisSize, irisSize);
    eyes.SetFloat(kOuterIrisSharpness, outerIrisColorSharpness);
    eyes.SetFloat(kInnerIrisSharpness, innerIrisColorShapness);
    // The preset keeps two components of the offset; the other two are written as zero.
    eyes.SetVector(kInnerIrisOffset, {innerIrisColorOffset, 0, 0});
}

// Keeps the preset's order and includes empty references for the slots it clears.
std::vector<Ref<Object>> Vorn_CharacterObject::GetOutfitsList() const {
    std::vector<Ref<Object>> list;
    list.reserve(outfits.size());
    for (const OufitParam& entry : outfits) list.push_back(entry.outfit);
    return list;
}

// A slot that the preset clears is present with an empty reference, so finding a key does not mean
// there is a garment.
std::map<OutfitType, Ref<Object>> Vorn_CharacterObject::GetOutfitsDictionary() const {
    std::map<OutfitType, Ref<Object>> bySlot;
    for (const OufitParam& entry : outfits) bySlot.emplace(entry.type, entry.outfit);
    return bySlot;
}

}  // namespace game::Halvard::Garmentry
