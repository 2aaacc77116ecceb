/*
 * Lets a garment put itself on and take itself off as it is enabled and disabled. OnEnable finds
 * the OutfitSystem above it, listens for changes and attaches, and OnStart asks once more. Each
 * OnOutfitChanged then runs CheckAltVisuals, which picks the usual look or an alternate one.
 * OnDisable undoes the listening and shows again what this garment had hidden.
 */
#include "game/outfits/system/outfit.h"

#include "game/outfits/system/naming.h"
#include "game/outfits/system/outfit_system.h"

namespace game::Halvard::Garmentry {

void IncompatibleSets::ReleaseHidden() {
    // The list is emptied before anything is activated, so that whatever an activation sets off
    // finds no stale entries.
    for (const Ref<Object>& hidden : std::exchange(HiddenObjects, {}))
        if (hidden) hidden->SetActive(true);
}

bool Outfit::IsPlaceholder() const {
    return IsPlaceholderName(GetObject().Name());
}

void Outfit::OnEnable() {
    system = GetObject().GetInParents<OutfitSystem>();
    if (!system) return;
    if (!GetObject().Children().empty()) PrimaryVisual = GetObject().Child(0);
    // Listens before attaching, so that it hears its own attachment announced and sets its looks
    // by it.
    system->OnOutfitChanged.Listen(this, &Outfit::CheckAltVisuals);
    if (removeOutfit) return system->RemoveOutfit(*this, true);

    system->AttachSkinnedOutfit(*this, removeCurrentOutfit);
    CheckIncompatable();
}

// The character may not have been set up yet when this was enabled, so it asks again.
void Outfit::OnStart() {
    if (!system) return;
    if (!removeOutfit) return system->AttachSkinnedOutfit(*this, removeCurrentOutfit);
    system->RemoveOutfit(*this, true);
    GetObject().Destroy();
}

void Outfit::OnDisable() {
    if (!system) return;
    // Forgets first, since `RemoveOutfit` below raises the same event.
    system->OnOutfitChanged.Forget(this);
    ReleaseIncompatable();
    system->RemoveOutfit(*this, false);
}

void Outfit::CheckAltVisuals(Ref<Outfit> outfit) {
    if (!PrimaryVisual) return;
    const bool onlyTriedOn = outfit && !outfit->removeCurrentOutfit;
    for (const VisualSets& look : AlternateVisual) {
        const bool covered = IsCoveredBy(look.type);
        PrimaryVisual->SetActive(!covered || onlyTriedOn);
        // Covered by a garment only tried on, the usual look stays and the alternate is left as it
        // was.
        if (look.alternateVisual && !(covered && onlyTriedOn)) look.alternateVisual->SetActive(covered);
    }
}

/// A placeholder covers nothing: hair springs back when the hat comes off.
bool Outfit::IsCoveredBy(OutfitType type) const {
    // Also guarantees a registered garment, so the next line needs no null test.
    if (!system->CheckIfOutfitExists(type)) return false;
    const Ref<Outfit> cover = system->Registered(type)->Get<Outfit>();
    return cover->IsRunning() && !cover->IsPlaceholder();
}

void Outfit::CheckIncompatable() {
    if (isPreview) return;
    for (Garmentry::IncompatibleSets& set : IncompatibleSets) {
        const Ref<Object> other = system->GetOutfit(set.type);
        if (!other) continue;
        if (set.destroyIncompatible) {
            other->Destroy();
        } else {
            other->SetActive(false);
            set.AddHidden(other);
        }
    }
}

void Outfit::ReleaseIncompatable() {
    for (Garmentry::IncompatibleSets& set : IncompatibleSets) set.ReleaseHidden();
}

}  // namespace game::Halvard::Garmentry
