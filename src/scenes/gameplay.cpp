/*
 * Sets up what a playable scene needs before its own scenery: the physics rules, the manager, the
 * HUD, the sounds, the officer and the effects, all wired to one GameManager. BeginGameplay runs
 * first and returns a Gameplay, whose two setters then add the intro and the return tray to that
 * manager. They are const because they change the manager through a reference, not the struct
 * itself.
 */
#include "scenes/gameplay.h"

#include "engine/animation/timeline.h"
#include "engine/render/blob_shadow.h"
#include "engine/ui/controls/button.h"
#include "game/gameplay/items/dashboard.h"
#include "game/layers.h"
#include "game/outfits/passenger/cloth_manager.h"
#include "game/ui/hud/ui_manager.h"
#include "scenes/common/sound_manager.h"
#include "scenes/effects/effects.h"
#include "scenes/hud/hud.h"

namespace scenes {
namespace {

// The ray has no length limit and sees the ground layer alone, so furniture or items on other
// layers never count as floor. Gives nothing when no ground lies below the point.
std::optional<float> GroundBelow(Vec3 point) {
    const auto hit = Service<Physics>().Raycast({point, -kUp}, kInfinity, {layers::kGround});
    return hit ? std::optional(hit->point.y) : std::nullopt;
}

/// The boxes round garments are for the look ray alone.
void KeepGarmentsOutOfContacts() {
    for (int layer = 0; layer < kLayerCount; ++layer)
        Service<Physics>().SetLayersMeet(layers::kGarment, Layer(layer), false);
}

/// A passenger's arms, while the animator moves them, sweep through whatever lies on the desk rather than flinging it
/// about; thrown things still hit them, and a limp body still knocks things over.
void LetAnimatedLimbsPassThroughItems() {
    Service<Physics>().SetLayerShoves(layers::kPassenger, Layer::Default, false);
}

}  // namespace

Gameplay BeginGameplay(World& world, Vec3 floor, float yaw) {
    Service<Floor>().heightBelow = GroundBelow;
    KeepGarmentsOutOfContacts();
    LetAnimatedLimbsPassThroughItems();

    auto& manager = world.NewObject("Game Manager").Add<GameManager>();
    const auto [hud, skip] = BuildHud(world);
    manager.uIManager = hud;
    skip.action = {manager, &GameManager::SkipCutscene};
    manager.soundManager = AddSoundManager(world);

    // A braced list is evaluated from left to right, so the wardrobe exists before the officer,
    // and the officer before the items. The officer needs the HUD, which is why that is built
    // earlier.
    Gameplay gameplay{world, manager, Wardrobe(world), AddOfficer(world, hud, floor, yaw),
                      world.NewObject("Gameplay Items")};
    manager.playerTransform = gameplay.officer.walker.body;
    manager.gamePlayItems = gameplay.items;
    gameplay.wardrobe.Stock(manager.GetObject().Add<ClothManager>());
    // Has to follow the officer, whose eye carries the effects of blows and sales.
    AddEffects(manager, gameplay.officer.walker.eye);
    return gameplay;
}

void Gameplay::SetIntro(Object& intro) const {
    // Kept off until it is wanted; its object must already carry a Timeline, which is used
    // unchecked.
    intro.SetActive(false);
    intro.Get<Timeline>()->onFinished = {manager, &GameManager::OnCutSceneComplete};
    manager.cutSceneObject = intro;
}

void Gameplay::SetReturnTray(Object& anchor, Vec3 minOffset, Vec3 maxOffset) const {
    manager.dashboard = anchor.Add<Dashboard>();
    manager.dashboard->dashboardCustomerItemPosition = anchor;
    manager.dashboard->dashboardCusmoterItemMinPosOffset = minOffset;
    manager.dashboard->dashboardCusmoterItemMaxPosOffset = maxOffset;
}

}  // namespace scenes
