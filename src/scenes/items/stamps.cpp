/*
 * Makes the accept and the reject stamp, each as a tool for the hand and an item on its spot, both
 * from one model. AddWeapon joins the two.
 */
#include "scenes/items/stamps.h"

#include "engine/render/decal_projector.h"
#include "game/gameplay/tools/stamp.h"
#include "scenes/effects/effects.h"
#include "scenes/items/item.h"

namespace scenes {
namespace {

constexpr Pose kInTheFist{{0, -0.13f, 0}};

void AddStamp(Gameplay& gameplay, bool accept, Pose spot) {
    const std::string name = accept ? "Accept Stamp" : "Reject Stamp";
    const std::string_view model = accept ? "models/accept_stamp.glb" : "models/reject_stamp.glb";
    Object& held = gameplay.officer.NewHeldTool(name, model, kInTheFist);
    auto& stamp = held.Add<Stamp>();
    stamp.isAcceptStamp = accept;
    // The mark is chosen by the same flag as isAcceptStamp, so the two can't disagree.
    stamp.projectorPrefab = StampMark(accept);
    gameplay.officer.AddWeapon(AddItem(gameplay.items, name, model, spot), stamp);
}

}  // namespace

void AddStamps(Gameplay& gameplay, Pose acceptSpot, Pose rejectSpot) {
    AddStamp(gameplay, true, acceptSpot);
    AddStamp(gameplay, false, rejectSpot);
}

}  // namespace scenes
