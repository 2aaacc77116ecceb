/*
 * Surveys the checkpoint hall with rays and path queries, then plays its door and robot for a few
 * seconds. The fixture builds the hall and bakes navigation from its root, after which the tests
 * compare named points with what can be seen from a fixed eye position or walked to. Sight and
 * enclosure go through the physics colliders, while walking goes through the navigation data, so a
 * piece of scenery has to be right in both.
 */
#include "scenes/checkpoint/hall.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/layers.h"
#include "scenes/common/voices.h"
#include "support/world_test.h"

namespace scenes {
namespace {

using test::IsNear;

constexpr Vec3 kEye{0, 1.65f, 0};

class CheckpointHall : public test::WorldTest {
protected:
    // The ray stops at the point itself, so a wall behind it does not count, but a collider that
    // the point touches may. Callers therefore lift points off the surface they rest on.
    bool IsInSight(Vec3 point) {
        return !Service<Physics>().Raycast({kEye, Normalized(point - kEye)}, glm::distance(kEye, point));
    }

    /// Places all over the hall and its side rooms, at that height.
    static std::vector<Vec3> Survey(float height) {
        // The steps are a quarter of a metre: x runs from -12.5 to 12.5 and z from -5 to 11.25,
        // which gives 101 by 66 places.
        std::vector<Vec3> places;
        for (int x = -50; x <= 50; ++x)
            for (int z = -20; z <= 45; ++z) places.emplace_back(x * 0.25f, height, z * 0.25f);
        return places;
    }

    // The body runs after the members below are initialised, in the order assets, hall,
    // navigation, so the hall exists by the time its root is baked.
    CheckpointHall() { navigation.Build(*hall.root); }

    Assets& assets = world.Provide<Assets>(test::AssetsFolder().string());
    Hall hall = BuildHall(world);
    Navigation& navigation = Service<Navigation>();
};

TEST_F(CheckpointHall, EveryLegOfTheQueueIsStraight) {
    const std::pair<Ref<Object>, Ref<Object>> legs[] = {{hall.spawnPoint, hall.lineStopPoint},
                                                        {hall.lineStopPoint, hall.checkingTurnPoint},
                                                        {hall.checkingTurnPoint, hall.checkingPoint},
                                                        {hall.checkingPoint, hall.clubPoint},
                                                        {hall.clubPoint, hall.innerClubPoint},
                                                        {hall.checkingPoint, hall.exitPoint},
                                                        {hall.exitPoint, hall.leavePoint}};
    for (const auto& [from, to] : legs) {
        // A path of exactly two points is a straight one; any corner would add a third element and
        // fail the match.
        EXPECT_THAT(navigation.FindPath(from->Position(), to->Position()),
                    testing::ElementsAre(IsNear(from->Position(), 0.12f), IsNear(to->Position(), 0.12f)))
            << "to " << to->Name();
    }
}

TEST_F(CheckpointHall, PassengersComeAndGoUnseenAndWaitInSight) {
    // MoveTowards goes 4.5 m along the first leg, which is three seconds at 1.5 m/s, and the
    // passenger must still be hidden there.
    const Vec3 threeSecondsOn = MoveTowards(hall.spawnPoint->Position(), hall.lineStopPoint->Position(), 4.5f);
    for (const Vec3& feet :
         {hall.spawnPoint->Position(), threeSecondsOn, hall.innerClubPoint->Position(), hall.leavePoint->Position()}) {
        // Two points 0.3 m to either side in z stand for the width of a body, so neither edge may
        // show.
        for (const float z : {-0.3f, 0.3f}) EXPECT_FALSE(IsInSight(feet + Vec3(0, 1.5f, z))) << feet.x;
    }
    EXPECT_TRUE(IsInSight(hall.lineStopPoint->Position() + kUp * 1.5f));
}

TEST_F(CheckpointHall, EveryToolLiesInSightAndReach) {
    for (const char* item : {"Accept Stamp", "Reject Stamp", "Scanner", "X-Ray", "Bat", "Water Gun", "Spring Glove",
                             "Trumpet", "Slingshot", "Bomb", "Vase", "Missile", "Laser Gun", "Jet Pack"}) {
        // The 3 cm lift keeps the supporting surface from blocking the sight ray. The 5 cm ray
        // downwards must then hit something, so an item may float at most 2 cm above its support.
        const Vec3 place = hall.RestingPlace(item).position + kUp * 0.03f;
        EXPECT_TRUE(IsInSight(place)) << item;
        EXPECT_LT(glm::distance(place, kEye), 2.5f) << item;
        EXPECT_TRUE(Service<Physics>().Raycast({place, -kUp}, 0.05f)) << item;
    }
}

TEST_F(CheckpointHall, WhereverABodyLandsItCanWalkBackToTheDesk) {
    const Vec3 desk = hall.checkingPoint->Position();
    for (const Vec3& above : Survey(2)) {
        // Places beyond 7.3 m to either side, or with a collider within 0.15 m, are skipped
        // because no body could start its fall there.
        if (std::abs(above.x) > 7.3f || !Service<Physics>().OverlapSphere(above, 0.15f).empty()) continue;
        const auto landing = Service<Physics>().Raycast({above, -kUp});
        ASSERT_TRUE(landing);
        const std::vector<Vec3> way = navigation.FindPath(landing->point, desk);
        // The end of the path is measured as well, so a route that stops short of the desk fails
        // like an empty one.
        EXPECT_TRUE(!way.empty() && glm::distance(way.back(), desk) < 0.2f) << testing::PrintToString(landing->point);
    }
}

TEST_F(CheckpointHall, OnlyTheSkylightIsOpen) {
    for (const Ref<Object>& point : {hall.checkingPoint, hall.spawnPoint, hall.innerClubPoint, hall.leavePoint}) {
        // Negative pitch looks up, so this sweeps from 30 degrees above the horizon to straight
        // down: 41 pitches by 360 yaws from each point. Steeper upward angles are left out because
        // the skylight is open.
        for (int pitch = -30; pitch <= 90; pitch += 3) {
            for (int yaw = 0; yaw < 360; ++yaw) {
                const Ray ray{point->Position() + kUp, Euler(pitch, yaw, 0) * kForward};
                ASSERT_TRUE(Service<Physics>().Raycast(ray, 30)) << point->Name() << " " << pitch << " " << yaw;
            }
        }
    }
    const Vec3 chest = hall.checkingPoint->Position() + kUp;
    EXPECT_FALSE(Service<Physics>().Raycast({chest, kUp}));
    EXPECT_TRUE(Service<Physics>().Raycast({chest, -kUp}, 2, {layers::kGround}));
}

TEST_F(CheckpointHall, TheLoungeDoorSlidesAndTheRobotTalksWithItsVoice) {
    const Object& leaf = hall.loungeDoor->Require("Left Leaf");
    // The shut position is taken before the clip starts, as both the opening and the return are
    // measured from it.
    const Vec3 shut = leaf.Position();
    hall.loungeDoor->Get<ClipPlayer>()->Play("SlideDoorOpen");
    hall.robot->Get<AudioSource>()->Play(VoiceScript("robot").FirstLine("introChef").maleVoice);
    RunSeconds(1);
    EXPECT_GT(glm::distance(leaf.Position(), shut), 0.8f);
    EXPECT_TRUE(hall.robot->Get<Animator>()->IsInState("Talk"));
    EXPECT_GT(hall.robot->Require("Robot Mouth").LocalScale().x, 0.5f);

    hall.loungeDoor->Get<ClipPlayer>()->Play("SlidedoorClose");
    RunSeconds(3);
    EXPECT_THAT(leaf.Position(), IsNear(shut, 0.001f));
    EXPECT_LT(hall.robot->Require("Robot Mouth").LocalScale().x, 0.1f);
}

}  // namespace
}  // namespace scenes
