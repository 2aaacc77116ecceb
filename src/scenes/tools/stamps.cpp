/*
 * Builds the two stamps, each as an item to pick up and a tool in the officer's hand, which
 * `AddWeapon` ties together. One function makes both, and a flag picks the name, the model and the
 * mark. Enabling the held form sets a gesture on the hand's animator, and disabling it clears that
 * again.
 */
#include "scenes/tools/stamps.h"

#include "engine/render/decal_projector.h"
#include "game/gameplay/tools/stamp.h"
#include "scenes/effects/effects.h"
#include "scenes/items/item.h"

namespace scenes {
namespace {

constexpr Pose kInTheFist{{0, -0.13f, 0}};

/// Keeps the hand raised for as long as its object is held.
class Poise final : public Component {
    void OnEnable() override { Raise(true); }
    void OnDisable() override { Raise(false); }
    // Looks the animator up among the parents at each call, so the held stamp has to hang below
    // one.
    void Raise(bool raised) const { GetObject().GetInParents<Animator>()->SetBool(kPoiseGesture, raised); }
};

void AddStamp(Gameplay& gameplay, bool accept, Pose spot) {
    const std::string name = accept ? "Accept Stamp" : "Reject Stamp";
    const std::string_view model = accept ? "models/accept_stamp.glb" : "models/reject_stamp.glb";
    Object& held = gameplay.officer.NewHeldTool(name, model, kInTheFist);
    held.Add<Poise>();
    auto& stamp = held.Add<Stamp>();
    stamp.isAcceptStamp = accept;
    stamp.projectorPrefab = StampMark(accept);
    gameplay.officer.AddWeapon(AddItem(gameplay.items, name, model, spot), stamp);
}

}  // namespace

void AddStamps(Gameplay& gameplay, Pose acceptSpot, Pose rejectSpot) {
    AddStamp(gameplay, true, acceptSpot);
    AddStamp(gameplay, false, rejectSpot);
}

}  // namespace scenes
