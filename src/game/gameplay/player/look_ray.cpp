#include "game/gameplay/player/look_ray.h"

#include <algorithm>

#include "game/gameplay/passenger/ai_character.h"
#include "game/gameplay/passenger/on_hit.h"
#include "game/layers.h"
#include "game/outfits/passenger/passenger_outfit_interaction.h"

namespace game::Vellmar {
namespace {

/// Metres that a garment's box may lie inside its wearer's colliders, which are the same for the slim and the stout.
constexpr float kSkinDepth = 0.15f;
/// Metres behind the front of a passenger's boxes within which an item is still in plain sight.
constexpr float kBoxDepth = 0.6f;

bool IsGarment(const RaycastHit& hit) {
    return static_cast<bool>(hit.object->Get<OutfitRaycastTarget>());
}

bool IsWholeBody(const RaycastHit& hit) {
    return hit.object->Name() == PassengerOutfitInteraction::kBodyPickTargetName;
}

/// A garment's box, the whole-body box or a place to put something on: there is nothing to see of any of them.
bool IsAir(const RaycastHit& hit) {
    return hit.collider->isTrigger && hit.object->Get<OnHit>();
}

bool IsItem(const RaycastHit& hit) {
    return hit.object->Tag() == tags::kInteractable;
}

template <class Test>
std::optional<RaycastHit> First(const std::vector<RaycastHit>& hits, Test test) {
    const auto found = std::find_if(hits.begin(), hits.end(), test);
    return found == hits.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::optional<RaycastHit> LookRay::Cast(Ray ray, float distance, LayerMask layers, Hand hand) {
    placeToWear = {};
    Service<Physics>().RaycastAll(hits, ray, distance, layers, Triggers::Include);
    const std::optional<RaycastHit> seen = First(hits, [](const RaycastHit& hit) { return !IsAir(hit); });
    if (hits.empty() || !hits.front().object->Get<OnHit>()) return seen;
    if (seen && IsItem(*seen) && seen->distance < hits.front().distance + kBoxDepth) return seen;

    if (seen) std::erase_if(hits, [&](const RaycastHit& hit) { return hit.distance > seen->distance + kSkinDepth; });
    KeepOnlyTheNearestPassenger();
    if (hand.garment) {
        if (const auto worn = OfSlot(*hand.garment, /*garment=*/true)) return worn;
        const auto place = OfSlot(*hand.garment, /*garment=*/false);
        if (place) placeToWear = place->object->Get<OnHit>();
        const auto other = BestCentredGarment(ray);
        return other ? other : place ? place : seen;
    }
    if (const auto garment = hand.holdsRide ? std::nullopt : BestCentredGarment(ray)) return garment;
    const auto body = First(hits, IsWholeBody);
    return body ? body : seen;
}

void LookRay::KeepOnlyTheNearestPassenger() {
    const Ref<AiCharacter> passenger = hits.front().object->Get<OnHit>()->AiCharacter();
    std::erase_if(hits, [&](const RaycastHit& hit) {
        const Ref<OnHit> part = hit.object->Get<OnHit>();
        return !part || part->AiCharacter() != passenger;
    });
}

/// The nearest garment of the slot, or the nearest place for one.
std::optional<RaycastHit> LookRay::OfSlot(OutfitType slot, bool garment) const {
    return First(hits, [=](const RaycastHit& hit) {
        return hit.object->Get<OnHit>()->OutfitType == slot && IsGarment(hit) == garment && !IsWholeBody(hit);
    });
}

/// Glasses lie inside the hair's box, and the hair inside the hat's. Between two near misses the smaller box wins.
std::optional<RaycastHit> LookRay::BestCentredGarment(Ray ray) const {
    std::optional<RaycastHit> best;
    float leastMiss = kInfinity;
    for (const RaycastHit& hit : hits) {
        if (!IsGarment(hit)) continue;
        const Bounds box = hit.collider->WorldBounds();
        const float miss = glm::length(glm::cross(ray.direction, box.Center() - ray.origin)) * glm::length(box.Size());
        if (miss >= leastMiss) continue;
        leastMiss = miss;
        best = hit;
    }
    return best;
}

}  // namespace game::Vellmar
