/*
 * Tries the sliding door and the ragdoll set-up on small objects built by hand, without loading
 * the aircraft. Each test builds its objects, triggers the change and then measures positions or
 * looks at the components that were added.
 */
#include "engine/animation/animator.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "game/gameplay/cabin/aircraft_door.h"
#include "game/gameplay/cabin/cabin_rig.h"
#include "game/gameplay/passenger/on_hit.h"
#include "support/world_test.h"

namespace game {
namespace {

using Fittings = test::WorldTest;

TEST_F(Fittings, ASlidingDoorTurnsRoundWhereItIsAndEndsExactlyShut) {
    const Vec3 shut{1, 0, 0};
    Object& leaf = world.NewObject("Door", shut);
    auto& door = leaf.Add<AircraftDoor>();
    door.OpenDoor();
    RunSeconds(door.movementDuration / 2);
    // Closing has to start from this height of about 1, not from the fully open position, or the
    // leaf would jump.
    const float halfWay = leaf.Position().y;
    EXPECT_NEAR(halfWay, 1, 0.1f);

    door.CloseDoor();
    // IsOpen tells the direction ordered, not the position: the leaf is still up here.
    EXPECT_FALSE(door.IsOpen());
    RunFrames();
    EXPECT_NEAR(leaf.Position().y, halfWay, 0.01f);
    RunSeconds(door.movementDuration + 0.1f);
    EXPECT_EQ(leaf.Position(), shut);

    Object& handle = world.NewObject("Handle");
    handle.Add<AircraftDoorRayTarget>().Configure(door);
    // The knob carries no door component, so the door has to be found through its parent, the
    // handle.
    EXPECT_EQ(DoorAt(handle.NewChild("Knob")), Ref(door));
}

TEST_F(Fittings, TheRigJoinsOverMissingBonesAndKeepsWhatIsThere) {
    Object& root = world.NewObject("Torso");
    Object& hips = root.NewChild("Hips");
    Object& spine = hips.NewChild("Spine", kUp * 0.2f);
    Object& head = spine.NewChild("Neck", kUp * 0.3f).NewChild("Head", kUp * 0.1f);
    root.Add<Rigidbody>().SetKinematic(true);
    head.Add<BoxCollider>();
    hips.Add<Rigidbody>(70);

    const auto& animator = root.Add<Animator>();
    EnsureRagdoll(animator);
    // The second call must add nothing, which the count of three colliders below confirms.
    EnsureRagdoll(animator);
    // The neck gets no body, so the head is joined past it to the spine.
    EXPECT_EQ(head.Get<CharacterJoint>()->ConnectedBody(), spine.Get<Rigidbody>());
    EXPECT_FALSE(hips.Get<CharacterJoint>());
    // An existing body is kept but adjusted: its mass goes from 70 to 4.
    EXPECT_EQ(hips.Get<Rigidbody>()->mass, 4);
    EXPECT_TRUE(hips.Get<Rigidbody>()->IsKinematic());
    EXPECT_EQ(root.GetAllInChildren<Collider>().size(), 3);
    EXPECT_EQ(head.Get<OnHit>()->OutfitType, OutfitType::Face);
}

}  // namespace
}  // namespace game
