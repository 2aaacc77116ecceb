/*
 * Checks the first-person hands by the events that their animations raise. The fixture puts a
 * listener on the object of the right hand's animator; the tests set bools and triggers there, run
 * frames, and then read the names and places it has gathered.
 */
#include "scenes/player/hands.h"

#include "engine/animation/animation_event_listener.h"
#include "engine/assets/assets.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

/// Notes each event, and where the fist was at the time.
class Blows final : public Component, public AnimationEventListener {
public:
    std::vector<std::string> names;
    std::vector<Vec3> places;

    void OnAnimationEvent(std::string_view name) override {
        names.emplace_back(name);
        places.push_back(GetObject().Require("Fist").Position());
    }
};

class FirstPersonHands : public test::WorldTest {
protected:
    Assets& assets = world.Provide<Assets>(test::AssetsFolder().string());
    scenes::Hands hands = scenes::AddHands(world.NewObject("View"));
    Animator& right = *hands.right.animator;
    Blows& blows = right.GetObject().Add<Blows>();
};

TEST_F(FirstPersonHands, PunchesAndTappedSlapsLandOnTheCrosshairWithOrWithoutAnItem) {
    for (const bool holding : {false, true}) {
        right.SetBool("Equip", holding);
        right.SetTrigger("PunchTrigger");
        RunSeconds(1);
        right.SetBool("SlapBool", true);
        // The tap lasts one frame, so that the animator gets to see the bool before it drops
        // again.
        RunFrames();
        right.SetBool("SlapBool", false);
        RunSeconds(1.2f);
        EXPECT_EQ(right.CurrentState(), holding ? "Hold" : "Idle");
    }
    EXPECT_THAT(blows.names, ElementsAre("Punch", "Slap_In", "Slap_Out", "Punch", "Slap_In", "Slap_Out"));
    // Offset over depth is the tangent of the angle from the view axis, so 0.13 allows about 7.4
    // degrees.
    for (const Vec3& place : blows.places) EXPECT_LT(glm::length(Vec2(place)) / place.z, 0.13f);
}

TEST_F(FirstPersonHands, AHammeredButtonNeitherCancelsABlowNorQueuesOne) {
    right.SetBool("Equip", true);
    for (const char* trigger : {"Stamp", "BatTrigger"}) {
        // The trigger is set again in ten consecutive frames, yet one event has to come of it,
        // even after two more seconds.
        for (int press = 0; press < 10; ++press) {
            right.SetTrigger(trigger);
            RunFrames();
        }
        RunSeconds(2);
    }
    EXPECT_THAT(blows.names, ElementsAre("Stamp", "HitWithObject"));
}

}  // namespace
