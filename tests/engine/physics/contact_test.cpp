/*
 * Builds small scenes, runs them through the simulation and compares the callbacks a listener
 * hears with the overlaps and touches the scene must produce. Ear, added to an object, writes
 * enters, exits, hits and leaves as text in order of arrival and merely counts the stays. A test
 * places colliders with the fixture's helpers, runs frames or seconds, then takes the text and
 * starts afresh. Callbacks arrive while frames run, so a change made by a test needs further
 * frames before the record can show it.
 */
#include <functional>

#include "engine/physics/contact_listener.h"
#include "physics_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ear final : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        // Runs after the note is written, so a callback that destroys the other object or raises a
        // fault still leaves its "enter" in the record.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("hit", collision.collider);
        normal = collision.normal;
    }
    void OnCollisionStay(const Collision& /*collision*/) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { Note("leave", collision.collider); }

    void Note(const std::string& what, const Collider& other) {
        heard.push_back(what + ' ' + other.GetObject().Name());
    }
    // Empties the record while returning it, so the next expectation covers just what came since.
    // The count of stays is left alone.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::function<void(Collider&)> onEnter;
    std::vector<std::string> heard;
    int stays = 0;
    Vec3 normal;
};

class ContactTest : public PhysicsTest {
protected:
    Object& Zone(Vec3 center = {}) {
        BoxCollider& box = Block("zone", center, Vec3(2));
        box.isTrigger = true;
        return box.GetObject();
    }
};

TEST_F(ContactTest, ATriggerMeetsEveryKindOfColliderAndSeesEachWayOfLeaving) {
    Object& zone = Zone();
    Object& fixed = Block("static", {0.9f, 0, 0}, Vec3(0.4f)).GetObject();
    Rigidbody& kinematic = Ball("kinematic", {-0.9f, 0, 0});
    kinematic.SetKinematic(true);
    Rigidbody& dynamic = Ball("dynamic", {0, 0, 0.9f});
    dynamic.useGravity = false;
    BoxCollider& trigger = Block("trigger", {});
    trigger.isTrigger = true;
    // The corner of the zone is at (1, 1, 1), 0.2 away on each axis or about 0.35 in all, which is
    // more than the radius of 0.25. The bounding boxes overlap but the shapes do not, so no enter
    // may come.
    Ball("off the corner", Vec3(1.2f)).SetKinematic(true);
    Block("other layer", {}, Vec3(0.1f)).GetObject().SetLayer(Layer::UI);
    physics.SetLayersMeet(Layer::UI, Layer::Default, false);
    RunFrames(5);

    // The listener arrives after the overlaps have begun and must still hear an enter for each of
    // the four.
    Ear& ear = zone.Add<Ear>();
    RunSeconds(1);
    EXPECT_THAT(ear.Take(), ElementsAre("enter static", "enter kinematic", "enter dynamic", "enter trigger"));
    // One stay per step for each of four colliders, about 49 in the second after the enter; the
    // slack of 4 is one step's worth.
    EXPECT_NEAR(ear.stays, 4 * 49, 4);

    trigger.SetEnabled(false);
    fixed.Destroy();
    RunFrames();
    kinematic.GetObject().SetPosition({-2, 0, 0});
    // The ball has to go from 0.9 to 1.25 before it clears the zone, so its exit comes well after
    // that of the kinematic ball, which jumps out at once.
    dynamic.SetVelocity({0, 0, 1});
    RunSeconds(1);
    EXPECT_THAT(ear.Take(), ElementsAre("exit trigger", "exit static", "exit kinematic", "exit dynamic"));
}

TEST_F(ContactTest, TurnedBoxesTouchExactlyWhenTheyOverlap) {
    Object& zone = Zone();
    zone.SetEuler({0, 40, 0});
    Ear& ear = zone.Add<Ear>();
    Object& crate = Block("crate", {}).GetObject();
    crate.SetRotation(zone.Rotation());
    for (int i = 0; i < 3000; ++i) {
        // On a grid, so that faces and edges line up, which is where the search for a gap is weakest.
        const Vec3 offset = Vec3(Dice().Range(-5, 6), Dice().Range(-5, 6), Dice().Range(-5, 6)) * 0.37f;
        crate.SetPosition(zone.ToWorld(offset));
        RunFrames(2);
        // Enters and exits alternate and the record is not emptied here, so an odd length means
        // touching now. Half sizes of 1 and 0.5 touch within 1.5 on each axis: four grid steps
        // give 1.48, inside, and five give 1.85, outside.
        ASSERT_EQ(ear.heard.size() % 2 == 1, Bounds::Around({}, Vec3(3)).Contains(offset)) << i;
    }
}

TEST_F(ContactTest, ABodyHearsItsChildrenButNotItsOwnParts) {
    Object& root = world.NewObject("root");
    root.Add<Rigidbody>().SetKinematic(true);
    Ear& ear = root.Add<Ear>();
    // The zone has no body of its own, so its trigger reports to the body and the listener on the
    // root.
    Zone().SetParent(root);
    Rigidbody& bone = Ball("bone", {});
    bone.SetKinematic(true);
    bone.GetObject().SetParent(root);
    RunFrames(5);
    EXPECT_THAT(ear.Take(), IsEmpty());

    bone.GetObject().SetParent({});
    RunFrames(2);
    EXPECT_THAT(ear.Take(), ElementsAre("enter bone"));
}

TEST_F(ContactTest, ACallbackMayDisableDestroyAddAndFail) {
    Ear& ear = Zone().Add<Ear>();
    Object& first = Ball("first", {}).GetObject();
    Object& second = Ball("second", {0.6f, 0, 0}).GetObject();
    Ball("third", {-0.6f, 0, 0}).useGravity = false;
    // All three balls overlap the zone in the same step. The second is switched off before its
    // enter is told and must stay unheard, while the third must still be told after the fault.
    ear.onEnter = [&](Collider& other) {
        if (other.GetObject().Name() != "first") return;
        first.Destroy();
        second.SetActive(false);
        for (int i = 0; i < 40; ++i) Ball("far", {10 + i, 0, 0}).GetObject().Add<Ear>();
        // The ray goes down onto the first of the balls made just above, so a query inside a
        // callback has to find colliders added in that same callback.
        EXPECT_TRUE(physics.Raycast({{10, 5, 0}, -kUp}));
        RaiseFault("on purpose");
    };
    expectedFaults = 1;
    RunFrames(10);
    EXPECT_THAT(ear.Take(), ElementsAre("enter first", "enter third", "exit first"));
}

TEST_F(ContactTest, ACollisionNamesThePartsAndLastsThroughSleep) {
    Ear& floor = Floor().GetObject().Add<Ear>();
    Object& lamp = world.NewObject("lamp", {0, 1, 0});
    Rigidbody& body = lamp.Add<Rigidbody>();
    // Keeps the lamp upright, so that the foot alone meets the floor and the shade does not.
    body.freezeRotation = true;
    lamp.NewChild("shade", kUp).Add<SphereCollider>(0.2f);
    lamp.NewChild("foot").Add<BoxCollider>(Vec3(0.4f));
    Ear& ear = lamp.Add<Ear>();

    RunSeconds(4);
    ASSERT_TRUE(body.IsSleeping());
    EXPECT_THAT(ear.Take(), ElementsAre("hit floor"));
    EXPECT_THAT(ear.normal, test::IsNear(kUp, 0.01f));
    // At some 50 steps a second, four seconds give about 200, and the fall of 0.8 takes about 20
    // of them. The count is reached only if stays go on while the body sleeps.
    EXPECT_GT(ear.stays, 170);

    body.SetKinematic(true);
    RunFrames(2);
    EXPECT_THAT(floor.Take(), ElementsAre("hit foot", "leave foot"));
}

TEST_F(ContactTest, AnArmMovedByHandSweepsThroughWhatItMayNotShoveAndFeelsItButKnocksItOnceLimp) {
    constexpr Layer kArms{9};
    physics.SetLayerShoves(kArms, Layer::Default, false);
    Floor();
    Rigidbody& cup = Ball("cup", {0, 0.25f, 0});
    Ear& ear = cup.GetObject().Add<Ear>();
    Object& arm = Block("arm", {-2, 0.5f, 0}, {0.3f, 0.3f, 0.3f}).GetObject();
    arm.SetLayer(kArms);
    Rigidbody& limb = arm.Add<Rigidbody>();
    limb.SetKinematic(true);
    ASSERT_TRUE(RunUntil([&] { return cup.IsSleeping(); }, 4));
    // Throws away the cup's landing on the floor, so that the next take holds the arm alone.
    ear.Take();

    arm.SetPosition({-2, 0.25f, 0});
    for (int frame = 0; frame < 120; ++frame) {
        arm.SetPosition(arm.Position() + kRight * (4 * test::kFrame));
        RunFrames();
    }
    EXPECT_THAT(cup.GetObject().Position(), test::IsNear(Vec3(0, 0.25f, 0), 0.02f));
    EXPECT_THAT(ear.Take(), ElementsAre("hit arm", "leave arm"));

    arm.SetPosition({-2, 0.25f, 0});
    // The layers are set as before; leaving kinematic mode is what lets the same arm push the cup.
    limb.SetKinematic(false);
    limb.SetVelocity(kRight * 8.0f);
    RunSeconds(1);
    EXPECT_GT(cup.GetObject().Position().x, 0.5f);
}

}  // namespace
}  // namespace engine
