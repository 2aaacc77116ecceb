/*
 * Follows one seated passenger, Char 3, through being nudged, lifted, carried, thrown and finally
 * put out of the aircraft. The fixture skips to play and then poses the player and the camera by
 * hand; Lift aims at the hips and picks up whatever the game finds there. Results are read from
 * the seat, the carry state, the body's activity and the two end panels, mostly after letting the
 * game run for a set time.
 */
#include <algorithm>
#include <functional>

#include "aircraft_test.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "game/gameplay/cabin/aircraft_door.h"
#include "game/gameplay/cabin/passenger_carry_interaction.h"
#include "game/gameplay/items/interactable_item.h"
#include "game/gameplay/passenger/on_hit.h"
#include "game/gameplay/player/first_person_controller.h"
#include "game/gameplay/player/player_detection.h"
#include "game/layers.h"
#include "game/outfits/passenger/passenger_outfit_interaction.h"
#include "game/ui/hud/ui_manager.h"

namespace game {
namespace {

using State = AiCharacter::CharacterState;

// The references are bound in order of declaration: hands needs player, while passenger and carry
// need body. All of them are bound before the constructor body runs, so Char 3 is looked up while
// the intro has not yet been skipped.
class Cabin : public Aircraft {
protected:
    Cabin() {
        SkipToPlay();
        player.Get<FirstPersonController>()->SetEnabled(false);  // the tests turn the head themselves
    }

    /// Stands in the aisle beside `point` and looks at it.
    void Face(Vec3 point) {
        // The player stands at x 0 and 1.5 beyond the point in z, so (point.x, 0, -1.5) is the
        // level direction towards it. The height is left out to keep the body upright; the camera
        // alone then tilts to the point.
        player.SetWorldPose({{0, 1, point.z + 1.5f}, LookRotation({point.x, 0, -1.5f})});
        hands.Camera()->GetObject().LookAt(point);
        Run(2 * test::kFrame);
    }

    // Has to return void, because ASSERT_TRUE leaves the function with a plain return. The message
    // names what the hand holds instead, which tells a wrong pick from no pick at all.
    void Lift() {
        Face(passenger.Hips->Position());
        hands.PickTargetCharacter();
        ASSERT_TRUE(carry.IsCarried()) << "held: " << (hands.HeldItem() ? hands.HeldItem()->Describe() : "nothing")
                                       << Whereabouts();
        Run(0.5f);
    }

    std::string Whereabouts() const { return " hips at " + testing::PrintToString(passenger.Hips->Position()); }

    Object& player = *Manager().playerTransform;
    PlayerDetection& hands = *player.Get<PlayerDetection>();
    Object& body = Named("Char 3");
    AiCharacter& passenger = *body.Get<AiCharacter>();
    TarnwickSeatController& seat = SeatOf("Char 3");
    PassengerCarryInteraction& carry = *body.Get<PassengerCarryInteraction>();
};

TEST_F(Cabin, ANudgeIsUndoneButAShoveCostsTheSeatForAWhile) {
    // The two offsets lie on either side of the limit: 0.14 is put back within a tenth of a
    // second, whereas 0.16 unseats the passenger, who has to be seated again within three seconds.
    const Vec3 place = body.Position();
    body.SetPosition(place + kForward * 0.14f);
    Run(0.1f);
    EXPECT_TRUE(seat.IsSeated());
    EXPECT_THAT(body.Position(), test::IsNear(place, 0.001f));

    body.SetPosition(place + kForward * 0.16f);
    Run(0.1f);
    EXPECT_FALSE(seat.IsSeated());
    EXPECT_TRUE(RunUntil([&] { return seat.IsSeated(); }, 3));
}

TEST_F(Cabin, ARemarkAboutAGarmentComesToAnEnd) {
    passenger.RemoveOutFitState(1);
    // The samples at 0.8 and 1.2 seconds enclose the end of the remark: still talking at the
    // first, back to fretting at the second.
    Run(0.8f);
    EXPECT_TRUE(passenger.animator->IsInState("Seated Talk"));
    Run(0.4f);
    EXPECT_TRUE(passenger.animator->IsInState("Seated Fretting"));
}

TEST_F(Cabin, OnePickedOffTheFloorStaysInTheArmsInOnePiece) {
    // Hit first, then put down in the aisle and given two seconds, so that Lift picks up a ragdoll
    // and not a sitting passenger.
    body.Require("Chest").Get<OnHit>()->OnRaycastHit(kUp, 10, true, false, false);
    body.SetPosition({0, 0, 2});
    Run(2);
    ASSERT_EQ(passenger.CurrentState(), State::Regdoll);
    Lift();

    // The player jumps from wherever Lift left it to z 8 in one go, and the carried body has to
    // come along without being torn apart.
    player.SetPosition({0, 1, 8});
    // True as soon as the passenger leaves Idle, its hips are more than 2 from the eye, or its
    // head is more than 0.6 from its hips. RunUntil must come back false, so none of this may
    // happen at any check during the eight seconds.
    const auto strays = [&] {
        const Vec3 eye = hands.Camera()->GetObject().Position();
        return passenger.CurrentState() != State::Idle || glm::distance(passenger.Hips->Position(), eye) > 2 ||
               glm::distance(passenger.headBone->Position(), passenger.Hips->Position()) > 0.6f;
    };
    EXPECT_FALSE(RunUntil(strays, 8));
}

TEST_F(Cabin, ACarriedBodyHasNoCollidersAndTheHandTakesNothingElse) {
    Lift();
    // Rebuilding while the body is held brings in new boxes, and the loop below must find those
    // switched off as well.
    body.Get<PassengerOutfitInteraction>()->RebuildTargets();
    for (const Ref<Collider>& collider : body.GetAllInChildren<Collider>(Among::All))
        EXPECT_FALSE(collider->IsEnabled()) << collider->Describe();

    Face(Named("Char 5").Require("Chest").Position());
    EXPECT_FALSE(Hud()->GrabButtonState());
    // The button stays off by itself when another passenger is in view. Forcing it on lets both
    // ways of taking something run, and neither may replace the carried item.
    Hud()->SetGrabButtonState(true);
    hands.OnEquipInput();
    hands.PickTargetCharacter();
    EXPECT_EQ(hands.HeldItem(), carry.CarryItem());
}

TEST_F(Cabin, AThrowFromHardAgainstAWallEndsInsideAndInTheSeat) {
    struct Stance {
        Vec3 place;
        Vec3 view;  ///< pitch and yaw
    };
    // Each round lifts the passenger out of the seat to which the round before returned it. That
    // is why seating is asserted and not just expected: without it the next Lift would start from
    // the wrong place.
    for (const auto& [place, view] :
         {Stance{{1.2f, 1, 0.5f}, {0, 135, 0}}, Stance{{0, 1, 0.45f}, {0, 180, 0}}, Stance{{0, 1, 10.5f}, {0, 0, 0}},
          Stance{{0, 1, 5}, {80, 0, 0}}, Stance{{0, 1, 5}, {-80, 0, 0}}, Stance{{-1.6f, 1, 0.6f}, {0, 0, 0}}}) {
        SCOPED_TRACE(testing::PrintToString(place) + testing::PrintToString(view));
        Lift();
        // The player's body takes only the yaw, so that it stays upright; the camera takes pitch
        // and yaw together.
        player.SetWorldPose({place, Euler(0, view.y, 0)});
        hands.Camera()->GetObject().SetEuler(view);
        Run(0.2f);
        hands.ThrowCarriedCharacter();
        // Directly after a throw a new pick-up is refused. The wait of 1.5 seconds at the end of
        // the round comes before the next Lift, which needs it to be allowed again.
        EXPECT_FALSE(carry.CanPickUp());
        ASSERT_TRUE(RunUntil([&] { return seat.IsSeated(); }, 20)) << Whereabouts();
        Run(1.5f);
    }
}

TEST_F(Cabin, ACarriedBodyGoesThroughTheFloorAndTheKillAreasAndIsGoneOnlyWhenThrownOut) {
    // Takes the lowest edge of all the body's colliders. Without any collider the minimum stays
    // infinite and the answer is false.
    const auto inTheFloor = [&] {
        float lowest = kInfinity;
        for (const Ref<Collider>& part : body.GetAllInChildren<Collider>(Among::All))
            lowest = std::min(lowest, part->WorldBounds().min.y);
        return lowest < -0.1f;
    };
    const auto inAKillArea = [&] {
        return std::ranges::any_of(World::Current().FindTagged(tags::kKillArea), [&](const Ref<Object>& area) {
            return area->Get<Collider>()->WorldBounds().Contains(passenger.Hips->Position());
        });
    };
    // Each pose brings its own proof that the body really got into the obstacle. Without that
    // check a pose that misses would pass the test without having tried anything.
    struct Hold {
        const char* into;
        Vec3 place;
        Vec3 view;  ///< pitch and yaw
        std::function<bool()> reached;
    };
    // With one passenger required, the throw at the end is enough to complete the level.
    Manager().passengersRequiredForLevelComplete = 1;
    Lift();
    body.Get<PassengerOutfitInteraction>()->RebuildTargets();  // boxes made while it is held

    // Looking down at one's feet, and hard against the front wall, where it reaches out past the fuselage.
    for (const auto& [into, place, view, reached] :
         {Hold{"the floor", {0, 1, 5}, {80, 0, 0}, inTheFloor}, Hold{"a kill area", {0, 1, 11.2f}, {}, inAKillArea}}) {
        SCOPED_TRACE(into);
        player.SetWorldPose({place, Euler(0, view.y, 0)});
        hands.Camera()->GetObject().SetEuler(view);
        Run(0.1f);
        ASSERT_TRUE(reached()) << Whereabouts();
        // A whole second in the obstacle must change nothing: the passenger is still in the hand
        // and active, and play goes on.
        Run(1);
        EXPECT_TRUE(carry.IsCarried() && hands.HeldItem() == carry.CarryItem());
        EXPECT_TRUE(body.IsActive() && Manager().isGamePlaying);
    }

    Named("back door").Get<AircraftDoor>()->OpenDoor();
    // Stands just inside the opened back door and aims at the point outside, so that the throw
    // passes through the doorway.
    player.SetWorldPose({Named("Doorway").Position() + kUp + kForward * 0.3f, Euler(0, 180, 0)});
    hands.Camera()->GetObject().LookAt(Named("Outside").Position());
    Run(1.5f);
    hands.ThrowCarriedCharacter();
    EXPECT_TRUE(RunUntil([&] { return !body.IsActive(); }, 5)) << Whereabouts();
    EXPECT_TRUE(Hud()->levelCompletePanel->IsActive());
    EXPECT_FALSE(Hud()->levelFailedPanel->IsActive());
}

TEST_F(Cabin, KillAreasWaitForPlayAndTheLastPassengerEndsIt) {
    const Vec3 farBelow{0, -10, 0};
    Manager().passengersRequiredForLevelComplete = 1;
    Manager().isGamePlaying = false;
    const Vec3 inside = player.Position();
    player.SetPosition(farBelow);
    Run(0.1f);
    EXPECT_FALSE(Hud()->levelFailedPanel->IsActive());
    // The player is brought back before play resumes, so that the second half is decided by the
    // passenger alone.
    player.SetPosition(inside);
    Run(0.1f);

    Manager().isGamePlaying = true;
    body.SetPosition({0, 0, -3});  // outside, but not yet gone
    Run(0.2f);
    // Being removed from the plane and ending the level are two steps. At 0.2 seconds only the
    // first has happened; the level ends once the body has become inactive.
    EXPECT_TRUE(seat.RemovedFromPlane());
    EXPECT_TRUE(Manager().isGamePlaying);
    Face(Named("Char 5").Require("Chest").Position());
    // The pick button is set running on purpose, since the end of the level has to stop it.
    EXPECT_TRUE(Hud()->pickCharacterButton->IsRunning());

    Run(2);  // nobody stays up in the air
    EXPECT_FALSE(Manager().isGamePlaying || body.IsActive());
    EXPECT_TRUE(Hud()->levelCompletePanel->IsActive());
    EXPECT_FALSE(Hud()->pickCharacterButton->IsRunning());
}

}  // namespace
}  // namespace game
