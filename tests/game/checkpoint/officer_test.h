/*
 * Adds an officer whose view is set by hand to the checkpoint fixture. A test first calls LookFrom
 * to place the eye and aim it, then Grab to take what is there.
 */
#pragma once

#include "engine/render/camera.h"
#include "game/checkpoint/checkpoint_test.h"
#include "game/gameplay/items/interactable_item.h"
#include "game/gameplay/player/first_person_controller.h"
#include "game/gameplay/player/player_detection.h"
#include "game/ui/hud/ui_manager.h"

namespace game {

/// The hall, with an officer whose eye can be put anywhere.
class OnDuty : public Checkpoint {
protected:
    OnDuty() {
        Run(0.1f);
        // Switched off so that the view stays where LookFrom puts it.
        Officer().GetObject().Get<FirstPersonController>()->SetEnabled(false);
    }

    static PlayerDetection& Officer() { return *GameManager::Instance()->playerTransform->Get<PlayerDetection>(); }
    static InteractableItem& Item(std::string_view name) {
        return *World::Current().FindObject(name, Among::All)->Get<InteractableItem>();
    }

    // The eye and the point must differ, since their difference gives the direction. One frame is
    // stepped so that the game runs once with the new view.
    void LookFrom(Vec3 eye, Vec3 point) {
        Officer().Camera()->GetObject().SetWorldPose({eye, LookRotation(point - eye)});
        launch.Step(test::kFrame);
    }

    /// Takes whatever is under the crosshair.
    Ref<InteractableItem> Grab() {
        Officer().OnEquipInput();
        // Picking up takes several frames, so the hand is read only after it has finished; it may
        // then be empty.
        EXPECT_TRUE(RunUntil([] { return !Officer().IsPickingUp(); }, 1));
        return Officer().HeldItem();
    }
};

}  // namespace game
