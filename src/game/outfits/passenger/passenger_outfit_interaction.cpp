/*
 * Gives each removable garment on a passenger its own aim boxes, and falls back to one box round
 * the body when none is left. Outfit changes lead to RebuildTargets a frame later, which throws
 * the old boxes away and makes new ones. Pick-ups are kept by slot in a map, while each pick-up
 * names its keeper in turn; RegisterPickup keeps the two sides in step. Stripping a slot closes it
 * at once through MarkReplacementAsBase, and the garment that fills it is marked in the next
 * frame.
 */
#include "game/outfits/passenger/passenger_outfit_interaction.h"

#include <algorithm>

#include "engine/core/parse.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/gameplay/cabin/passenger_carry_interaction.h"
#include "game/gameplay/flow/game_manager.h"
#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"
#include "game/outfits/passenger/cloth_manager.h"
#include "game/outfits/system/outfit_system.h"

namespace game {
namespace {

constexpr float kSettleSeconds = 0.15f;
constexpr int kCabinPassengers = 8;

constexpr Vec3 kBodyBoxMargin{1.15f, 1.1f, 1.25f};
constexpr Vec3 kSmallestBodyBox{0.9f, 2.8f, 0.7f};
// Half of the 2.9 height below, so that the box stands on the passenger's origin.
constexpr Vec3 kUnseenBodyCenter{0, 1.45f, 0};
constexpr Vec3 kUnseenBodySize{0.9f, 2.9f, 0.75f};

/// 3 for "Char 3", "char_03" and the like; 0 for any other name.
int CabinNumber(std::string name) {
    constexpr std::string_view kPrefix = "char";
    std::erase_if(name, [](char c) { return c == ' ' || c == '_' || c == '-'; });
    for (char& c : name) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    // "Char - 7" has become "char7" by now, which leaves "7" to parse. "Charlie" leaves "lie",
    // which is no number, and gives 0.
    if (!name.starts_with(kPrefix)) return 0;
    return ParseNumber<int>(name.substr(kPrefix.size())).value_or(0);
}

// Switched off first, so that IsRemovable turns the garment down at once, whenever the destruction
// itself takes effect.
void Discard(Object& garment) {
    garment.SetActive(false);
    garment.Destroy();
}

}  // namespace

void PassengerOutfitInteraction::OnCreate() {
    outfitSystem = GetObject().Get<OutfitSystem>();
    owner = GetObject().Get<AiCharacter>();
    // Needs the owner found just above; without one no box is made.
    EnsureBodyPickTarget();
    carryInteraction = GetObject().GetOrAdd<PassengerCarryInteraction>();
    carryInteraction->Configure();
}

void PassengerOutfitInteraction::OnEnable() {
    if (outfitSystem) OnOutfitChanged({});
}

void PassengerOutfitInteraction::OnStart() {
    if (outfitSystem) outfitSystem->OnOutfitChanged.Listen(this, &PassengerOutfitInteraction::OnOutfitChanged);
    StartSequence(SettleIn());
}

// A box fitted to someone lying down would stand out a metre round them once they are up again, so it is fitted
// again as they stand.
void PassengerOutfitInteraction::OnLateUpdate() {
    using enum AiCharacter::CharacterState;
    const bool down = owner && (owner->CurrentState() == Regdoll || owner->CurrentState() == GettingUp);
    // The exchange comes first in the condition so that it runs every frame. The whole holds only
    // in the one frame in which the passenger has stopped being down.
    if (std::exchange(wasDown, down) && !down && bodyPickTarget && bodyPickTarget->IsActiveSelf())
        FitBodyPickCollider();
}

void PassengerOutfitInteraction::OnDestroy() {
    // A stored pick-up is hidden and has no parent, so it would outlive the passenger unseen. One
    // that is active is out in the world and stays there.
    for (const auto& [slot, pickup] : persistentPickupItems)
        if (pickup && !pickup->GetObject().IsActiveSelf()) pickup->GetObject().Destroy();
}

Sequence PassengerOutfitInteraction::SettleIn() {
    co_await NextFrame();
    co_await NextFrame();
    co_await WaitSeconds(kSettleSeconds);
    // Dressing comes before the rebuild, so that the boxes are made for the final garments. The
    // rebuild follows even if no distinct outfit was applied.
    ApplyDistinctPassengerOutfit();
    co_await RebuildNextFrame();
}

void PassengerOutfitInteraction::OnOutfitChanged(Ref<Outfit> /*changedOutfit*/) {
    // Several changes in the same frame share one rebuild, since a sequence that is still waiting
    // will see them all.
    if (IsRunning() && !IsSequenceRunning(pendingRebuild)) pendingRebuild = StartSequence(RebuildNextFrame());
}

Sequence PassengerOutfitInteraction::RebuildNextFrame() {
    co_await NextFrame();
    RebuildTargets();
}

void PassengerOutfitInteraction::ApplyDistinctPassengerOutfit() {
    const int number = CabinNumber(GetObject().Name());
    // The flag is set only once every condition holds, so a call without a catalogue does not use
    // up the one chance. Names numbered 1 to 8 become indices 0 to 7.
    if (distinctOutfitApplied || !Catalogue() || number < 1 || number > kCabinPassengers) return;
    distinctOutfitApplied = true;
    Catalogue()->ApplyDistinctPassengerOutfit(GetObject(), number - 1);
}

void PassengerOutfitInteraction::RebuildTargets() {
    // Comes before the early return, so that no old boxes remain even when nothing can be built.
    ClearTargets();
    if (!outfitSystem || !owner) return;
    RemoveInvalidBaseGarments();
    for (const Ref<Outfit>& outfit : GetObject().GetAllInChildren<Outfit>(Among::All)) {
        if (!IsRemovable(*outfit)) continue;
        for (const Ref<Renderer>& renderer : outfit->GetObject().GetAllInChildren<Renderer>())
            if (renderer->IsRunning() && renderer->mesh) CreateTarget(*renderer, *outfit);
    }

    // The owner was checked above, so the body box surely exists from here on.
    EnsureBodyPickTarget();
    const bool bare = !HasRemovableOutfits();
    if (bare) FitBodyPickCollider();
    bodyPickTarget->SetActive(bare);
    carryInteraction->OnCollidersChanged();
}

void PassengerOutfitInteraction::ClearTargets() {
    // Only the target and box components go; the OnHit on the renderer's object stays, and
    // CreateTarget configures it again.
    for (const Ref<OutfitRaycastTarget>& target : std::exchange(generatedTargets, {}))
        if (target) target->DestroyComponent();
    for (const Ref<Collider>& box : std::exchange(generatedColliders, {}))
        if (box) box->DestroyComponent();
}

void PassengerOutfitInteraction::RemoveInvalidBaseGarments() {
    for (const auto& marker : GetObject().GetAllInChildren<PassengerBaseOutfitMarker>(Among::All)) {
        Object& garment = marker->GetObject();
        // A filler stays only while the outfit system still names it as its slot's garment. Once
        // another is registered there, the filler is left over and goes.
        if (outfitSystem->Registered(garment.Get<Outfit>()->Type) != garment) Discard(garment);
    }
}

bool PassengerOutfitInteraction::IsRemovable(const Outfit& outfit) const {
    Object& garment = outfit.GetObject();
    // A stripped slot is refused whatever it holds, which also covers the frame before the filler
    // gets its marker.
    return garment.IsActive() && !outfit.isPreview && !strippedSlots.contains(outfit.Type) &&
           !garment.Get<PassengerBaseOutfitMarker>() && Catalogue() && Catalogue()->FindOutfit(garment, outfit.Type);
}

void PassengerOutfitInteraction::CreateTarget(Renderer& renderer, Outfit& outfit) {
    Object& object = renderer.GetObject();
    auto& box = object.Add<BoxCollider>();
    box.isTrigger = true;
    auto& target = object.Add<OutfitRaycastTarget>();
    target.Configure(outfit, owner);
    target.Fit(box, renderer);
    object.GetOrAdd<OnHit>().Configure(owner, outfit.Type);
    generatedColliders.emplace_back(box);
    generatedTargets.emplace_back(target);
}

bool PassengerOutfitInteraction::HasRemovableOutfits() {
    std::erase_if(generatedTargets, [](const Ref<OutfitRaycastTarget>& target) { return !target; });
    return std::any_of(generatedTargets.begin(), generatedTargets.end(), [](const Ref<OutfitRaycastTarget>& target) {
        return target->IsRunning() && target->Outfit() && target->Outfit()->GetObject().IsActive();
    });
}

void PassengerOutfitInteraction::EnsureBodyPickTarget() {
    if (!owner || bodyPickTarget) return;
    bodyPickTarget = GetObject().NewChild(kBodyPickTargetName);
    // Inactive while it is put together; RebuildTargets turns it on once the passenger is bare.
    bodyPickTarget->SetActive(false);
    bodyPickTarget->SetLayer(GetObject().GetLayer());
    bodyPickCollider = bodyPickTarget->Add<BoxCollider>();
    bodyPickCollider->isTrigger = true;
    bodyPickTarget->Add<OnHit>().Configure(owner, OutfitType::Overall);
    FitBodyPickCollider();
}

void PassengerOutfitInteraction::FitBodyPickCollider() {
    Object& passenger = GetObject();
    Bounds seen;
    passenger.ForEachInChildren<Renderer>(Among::Active, [&seen](const Renderer& renderer) {
        if (renderer.IsRunning()) seen.Enclose(renderer.WorldBounds());
    });
    // Turns the world-aligned size into the passenger's axes; the rotation can make components
    // negative, hence the absolute value. Facing 90 degrees to the side, a world size of 0.5, 1.8,
    // 1.0 becomes 1.0, 1.8, 0.5. With the margins that is 1.15, 1.98, 0.625, and the minimum
    // raises it to 1.15, 2.8, 0.7.
    const Vec3 size = glm::abs(glm::conjugate(passenger.Rotation()) * seen.Size());
    bodyPickCollider->center = seen.IsEmpty() ? kUnseenBodyCenter : passenger.ToLocal(seen.Center());
    bodyPickCollider->size = seen.IsEmpty() ? kUnseenBodySize : glm::max(size * kBodyBoxMargin, kSmallestBodyBox);
}

Ref<Outfit> PassengerOutfitInteraction::AcquirePersistentPickup(Ref<ClothManager> clothManager,
                                                                Ref<Outfit> wornOutfit) {
    if (!clothManager || !wornOutfit) return {};
    // The slot alone decides which pick-up is handed back; a new copy is made only if none is kept
    // or the kept one is gone.
    Ref<Outfit> pickup = persistentPickupItems[wornOutfit->Type];
    if (!pickup) pickup = clothManager->GenerateOutFitIntreactPrefab(wornOutfit->GetObject(), wornOutfit->Type);
    if (!pickup) return {};
    RegisterPickup(*pickup);
    pickup->GetObject().SetParent({});
    pickup->GetObject().SetActive(true);
    return pickup;
}

void PassengerOutfitInteraction::StoreWornPickup(Ref<Outfit> pickup) {
    if (!pickup) return;
    RegisterPickup(*pickup);
    pickup->GetObject().SetParent({});
    pickup->GetObject().SetActive(false);
}

void PassengerOutfitInteraction::RegisterPickup(Outfit& pickup) {
    auto& state = pickup.GetObject().GetOrAdd<PassengerOutfitItemState>();
    // The former keeper lets go first, even if it is this passenger. Otherwise a hidden pick-up
    // registered again would come out below as displaced by itself, and be destroyed.
    if (const auto keeper = state.Owner())
        std::erase_if(keeper->persistentPickupItems, [&pickup](const auto& kept) { return kept.second == pickup; });
    state.Configure(this);

    const Ref<Outfit> displaced = std::exchange(persistentPickupItems[pickup.Type], pickup);
    // A hidden pick-up that loses its place here could not be brought back by its slot any more;
    // an active one is left in the world.
    if (displaced && !displaced->GetObject().IsActiveSelf()) displaced->GetObject().Destroy();
}

void PassengerOutfitInteraction::MarkReplacementAsBase(OutfitType type, Ref<Outfit> removedOutfit) {
    // Closed at once, not in the sequence, so that a rebuild in between makes no targets for the
    // filler.
    strippedSlots.insert(type);
    StartSequence(MarkBaseNextFrame(type, removedOutfit));
}

Sequence PassengerOutfitInteraction::MarkBaseNextFrame(OutfitType type, Ref<Outfit> removedOutfit) {
    co_await NextFrame();
    if (!outfitSystem) co_return;
    for (const Ref<Outfit>& outfit : GetObject().GetAllInChildren<Outfit>(Among::All)) {
        // The garment that was taken off may still hang on the passenger; it is passed over here,
        // neither marked nor discarded.
        if (outfit->Type != type || outfit == removedOutfit) continue;
        Object& garment = outfit->GetObject();
        if (outfitSystem->Registered(type) == garment) {
            garment.GetOrAdd<PassengerBaseOutfitMarker>();
        } else {
            Discard(garment);
        }
    }
    RebuildTargets();
}

}  // namespace game
