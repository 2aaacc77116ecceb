/*
 * Checks the built airliner through geometry queries and object state: whether the seats can be
 * reached, what the back door blocks and when the flight effects run. Each test gets a new world
 * with its own aircraft, then drives it by playing door clips and by switching the airport and
 * runway objects on or off. World time is run after such changes and before the results are read.
 */
#include "scenes/aircraft/airliner.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "support/world_test.h"

namespace {

using namespace engine;

class AirlinerLayout : public test::WorldTest {
protected:
    // Members initialise in declaration order, so the assets are provided before AddAirliner
    // builds from the world.
    Assets& assets = world.Provide<Assets>(test::AssetsFolder().string());
    scenes::Airliner airliner = scenes::AddAirliner(world);

    void OpenDoor() {
        airliner.doorAnimator->Play("BackDoorOpen", 0);
        RunSeconds(1.5f);
    }

    static bool IsClear(Vec3 from, Vec3 to, float radius) {
        return Service<Physics>().SphereCastAll({from, Normalized(to - from)}, radius, glm::distance(from, to)).empty();
    }
};

TEST_F(AirlinerLayout, EverySeatIsReachedFromTheApronAndInAStraightLineFromTheDoor) {
    const Vec3 queue = airliner.entrance->Position() - kForward * 13.0f;
    const std::vector<Vec3> way = Service<Navigation>().FindPath(queue, airliner.aisle->Position());
    ASSERT_FALSE(way.empty());
    EXPECT_THAT(way.back(), test::IsNear(airliner.aisle->Position(), 0.3f));

    const Vec3 hips = kUp * 0.8f;
    ASSERT_EQ(airliner.sitPoints.size(), 8u);
    for (const Ref<Object>& seat : airliner.sitPoints)
        EXPECT_TRUE(IsClear(airliner.doorway->Position() + hips, seat->Position() + hips, 0.2f)) << seat->Name();
}

TEST_F(AirlinerLayout, OnlyTheOpenDoorLetsABodyOutAndNothingCatchesItThere) {
    airliner.airport->SetActive(false);
    const Vec3 inside = airliner.doorway->Position() + Vec3(0, 1.2f, 1);
    const Vec3 outside = airliner.outside->Position();
    // Running the time a door clip is given elsewhere would expose a door that opens without being
    // asked.
    RunSeconds(1.5f);
    EXPECT_FALSE(IsClear(inside, outside, 0.05f));

    OpenDoor();
    EXPECT_TRUE(IsClear(inside, outside, 1));
    // Triggers are included so that the first thing met below the doorway counts even if it is
    // only a trigger volume.
    const auto below = Service<Physics>().Raycast({{0, 1, -0.4f}, -kUp}, 50, LayerMask::All(), Triggers::Include);
    ASSERT_TRUE(below);
    EXPECT_EQ(below->collider->GetObject().Tag(), "KillArea");
}

TEST_F(AirlinerLayout, ItFliesOnlyOnceTheAirportAndTheRunwayAreGone) {
    Object& aloft = airliner.root->Require("Aloft");
    // Aloft is still inactive here, so the search has to take in inactive objects.
    const ParticleSystem& draught = *aloft.GetInChildren<ParticleSystem>(Among::All);
    OpenDoor();
    EXPECT_FALSE(aloft.IsActive());

    airliner.airport->SetActive(false);
    airliner.runway->SetActive(true);
    RunFrames();
    EXPECT_FALSE(aloft.IsActive());

    airliner.runway->SetActive(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(aloft.IsActive());
    EXPECT_GT(draught.ParticleCount(), 0);

    airliner.doorAnimator->Play("BackDoorAnim", 0);
    RunSeconds(1.5f);
    EXPECT_EQ(draught.ParticleCount(), 0);
}

}  // namespace
