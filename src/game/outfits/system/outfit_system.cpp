// The garments. The body's side of the class is in outfit_system_body.cpp.
#include "game/outfits/system/outfit_system.h"

#include <algorithm>

#include "engine/assets/material.h"
#include "engine/core/log.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/outfits/system/naming.h"
#include "game/outfits/system/outfit.h"

namespace game::Halvard::Garmentry {

// Until this has found a body, `AttachSkinnedOutfit` returns at once, which is why a garment asks
// again in its `OnStart`. The box starts as the body's own and widens with the skinned garments
// attached.
void OutfitSystem::OnCreate() {
    CharacterBody = GetObject().GetInChildren<SkinnedMeshRenderer>();
    if (!CharacterBody) return LogError("{} has no skinned body, so it can wear nothing", GetObject().Name());
    CharacterRenderBounds = CharacterBody->localBounds;
    CharacterMaterial = CharacterBody->SharedMaterial();
    initalized = true;
}

void OutfitSystem::AttachSkinnedOutfit(Outfit& outfit, bool destroyCurrent) {
    if (!initalized) return;
    Object& garment = outfit.GetObject();
    // Good only as a null test before `Register`, which may grow `slots` and leave the pointer
    // dangling.
    const Slot* slot = FindSlot(outfit.Type);
    const Ref<Object> current = Registered(outfit.Type);
    // Already in its slot, as on a garment's second request: listeners are told, and nothing is
    // bound again.
    if (current == garment) return OnOutfitChanged(outfit);

    if (current && destroyCurrent) current->Destroy();
    // The current garment stays on beside the new one until `DestroyToBeRemove` is called for its
    // type.
    if (current && !destroyCurrent) toBeRemoveOutfitList.push_back(current);
    // A garment that replaces takes the slot; one worn beside takes it only when the type has no
    // slot yet and it is not a preview.
    if (destroyCurrent || (!slot && !outfit.isPreview)) Register(outfit.Type, garment);

    const Ref<SkinnedMeshRenderer> mesh = garment.GetInChildren<SkinnedMeshRenderer>();
    if (mesh && mesh->SharedMaterial() && ClassOfMaterial(mesh->SharedMaterial()->name) == MaterialClass::Skin)
        mesh->SetSharedMaterial(CharacterMaterial);

    if (!outfit.AttachPoint.empty() || !mesh) {
        HangOnBone(garment, outfit.AttachPoint);
    } else if (!std::exchange(outfit.Initalized, true)) {
        // Once only: on a second call for a garment outside its slot, the mesh already holds the
        // body's bones, and `BindToBody` would destroy them.
        BindToBody(*mesh);
    }
    if (mesh) {
        CharacterRenderBounds.Enclose(mesh->localBounds);
        UpdateCharacterBounds();
    }
    SetGender(shape.Gender);
    SetChest(shape.ChestSize);
    // A garment outside its slot cannot be reached through `slots`, so it is shaped by itself.
    if (mesh && Registered(outfit.Type) != garment) ShapeGarment(*mesh);
    OnOutfitChanged(outfit);
}

/// A garment that names no bone of the body stays where it is, and says so.
void OutfitSystem::HangOnBone(Object& garment, std::string_view boneName) const {
    for (const Ref<Object>& bone : CharacterBody->bones) {
        if (!bone || bone->Name() != boneName) continue;
        garment.SetParent(bone);
        garment.SetLocalPose({});
        return;
    }
    if (boneName.empty()) return LogError("{} is neither skinned nor hung from a bone", garment.Name());
    LogError("{} has no bone \"{}\" to hang {} from", GetObject().Name(), boneName, garment.Name());
}

/// A garment comes with a skeleton of its own, which the body's replaces. A bone that the body lacks goes with the
/// rest, and what hangs from it is left unbent where the garment stands.
void OutfitSystem::BindToBody(SkinnedMeshRenderer& mesh) const {
    // Entries are replaced in place, since a skinned vertex refers to its bones by index in this
    // list. `own` keeps hold of the garment's bone, because `bone` is overwritten before the old
    // one is destroyed.
    for (Ref<Object>& bone : mesh.bones) {
        const Ref<Object> own = bone;
        if (!own) continue;
        if (const Ref<Object> twin = LastBoneNamed(own->Name())) {
            bone = twin;
        } else {
            LogError("{} has no bone \"{}\" for {}", GetObject().Name(), own->Name(), mesh.GetObject().Name());
        }
        own->Destroy();
    }
    mesh.rootBone = CharacterBody->rootBone;
}

Ref<Object> OutfitSystem::LastBoneNamed(std::string_view name) const {
    const auto& bones = CharacterBody->bones;
    // Searches from the end, so the last of several bones with one name wins, where `HangOnBone`
    // takes the first.
    const auto last = std::find_if(bones.rbegin(), bones.rend(),
                                   [name](const Ref<Object>& bone) { return bone && bone->Name() == name; });
    return last == bones.rend() ? nullptr : *last;
}

/// Clothes hide the skin under them, hats and the like too little to be worth it.
void OutfitSystem::OnLateUpdate() {
    using enum OutfitType;
    if (!CharacterBody) return;
    covering_.clear();
    for (const Slot& slot : slots) {
        if (slot.type != Top && slot.type != Bottom && slot.type != Overall && slot.type != Feet && slot.type != Gloves)
            continue;
        if (const Ref<SkinnedMeshRenderer> mesh = MeshOf(slot); mesh && mesh->IsShown())
            covering_.push_back(mesh.Get());
    }
    // Called with an empty list too, so that the skin returns once the last garment is off.
    coveredSkin_.Refresh(*CharacterBody, covering_);
}

void OutfitSystem::UpdateCharacterBounds() {
    if (CharacterBody) CharacterBody->localBounds = CharacterRenderBounds;
    for (const Slot& slot : slots)
        if (const auto mesh = MeshOf(slot)) mesh->localBounds = CharacterRenderBounds;
}

void OutfitSystem::RemoveOutfit(OutfitType type, bool destory) {
    // The slot is emptied before the garment is destroyed, so that whatever the destruction sets
    // off, such as `Outfit::OnDisable`, finds it empty. With `destory` false the slot is untouched
    // and only the announcement is made.
    if (Slot* slot = FindSlot(type); slot && slot->garment && destory) std::exchange(slot->garment, {})->Destroy();
    OnOutfitChanged({});
}

void OutfitSystem::RemoveOutfit(const Outfit& outfit, bool destory) {
    RemoveOutfit(outfit.Type, destory);
}

void OutfitSystem::RemoveAllOutfits() {
    // All slots are taken out first, so that calls set off by the destruction cannot change the
    // list being walked.
    for (const Slot& slot : std::exchange(slots, {}))
        if (slot.garment) slot.garment->Destroy();
    OnOutfitChanged({});
}

void OutfitSystem::DestroyToBeRemove(OutfitType outfitType) {
    // Garments already gone are dropped whatever their type; living ones of other types stay
    // listed.
    std::erase_if(toBeRemoveOutfitList, [outfitType](const Ref<Object>& garment) {
        if (!garment) return true;
        if (garment->Get<Outfit>()->Type != outfitType) return false;
        LogInfo("Destroying: {}", garment->Name());
        garment->Destroy();
        return true;
    });
}

Ref<Object> OutfitSystem::Registered(OutfitType type) const {
    for (const Slot& slot : slots)
        if (slot.type == type) return slot.garment;
    return {};
}

Ref<Object> OutfitSystem::GetOutfit(OutfitType outfitType) {
    if (Ref<Object> garment = Registered(outfitType)) return garment;
    // With none registered, the first garment of this type below the character, inactive ones
    // included, takes the slot, so that the next call finds it directly.
    for (const Ref<Outfit>& outfit : GetObject().GetAllInChildren<Outfit>(Among::All)) {
        if (outfit->Type != outfitType || outfit->isPreview) continue;
        Register(outfitType, outfit->GetObject());
        return outfit->GetObject();
    }
    return {};
}

std::vector<Ref<Object>> OutfitSystem::GetOutfits() const {
    std::vector<Ref<Object>> garments;
    garments.reserve(slots.size());
    // An emptied slot yields a null entry.
    for (const Slot& slot : slots) garments.push_back(slot.garment);
    return garments;
}

bool OutfitSystem::CheckIfOutfitExists(OutfitType type) const {
    const Ref<Object> garment = Registered(type);
    // A garment hidden by `CheckIncompatable` may keep its slot, but does not count here.
    return garment && garment->IsActiveSelf();
}

OutfitSystem::Slot* OutfitSystem::FindSlot(OutfitType type) {
    const auto found = std::find_if(slots.begin(), slots.end(), [type](const Slot& slot) { return slot.type == type; });
    return found == slots.end() ? nullptr : &*found;
}

void OutfitSystem::Register(OutfitType type, Object& garment) {
    // Replaces the reference only; destroying or listing the garment that was there is the
    // caller's part.
    Slot* slot = FindSlot(type);
    (slot ? *slot : slots.emplace_back(Slot{type})).garment = garment;
}

Ref<SkinnedMeshRenderer> OutfitSystem::MeshOf(const Slot& slot) {
    return slot.garment ? slot.garment->GetInChildren<SkinnedMeshRenderer>() : nullptr;
}

}  // namespace game::Halvard::Garmentry
