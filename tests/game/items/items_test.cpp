// What becomes of things that are thrown, lit, broken, hidden or locked.
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "game/checkpoint/officer_test.h"
#include "game/gameplay/items/ad_canvas_intractable.h"
#include "game/gameplay/items/dashboard.h"
#include "game/layers.h"

namespace game {
namespace {

class Items : public OnDuty {
protected:
    static constexpr Vec3 kEye{0, 1.65f, 0};

    void LookAt(const InteractableItem& item) { LookFrom(kEye, item._outerCollider->WorldBounds().Center()); }

    // The assertion ends this helper and not the calling test, so a failed grab is reported here
    // and the test runs on.
    void Take(InteractableItem& item) {
        LookAt(item);
        ASSERT_EQ(Grab().Get(), &item);
    }

    /// As the hand does, from `from`.
    static void Launch(InteractableItem& item, Vec3 from, Vec3 direction) {
        // The position is set before the body is enabled, so that the flight starts at `from`. The
        // colliders are switched on because a hidden or resting item may have them off.
        item.GetObject().SetPosition(from);
        item.EnableRigidbody(direction);
        item.SetCollidersEnabled(true);
    }

    // Distance in metres from the dashboard's own origin. The tests count anything under 0.5 as
    // lying on the tray.
    static float FromTheTray(const Object& object) {
        return glm::distance(object.Position(), GameManager::Instance()->dashboard->GetObject().Position());
    }

    // Generates the named item in the given place on the passenger, then finds it again by the
    // "(Clone)" that is added to its name. A name that is not in the crowd's list generates
    // nothing, so the lookup needs a name that is listed.
    static InteractableItem& Hide(AiCharacter& passenger, std::string_view name, InteractableHideType place) {
        for (const BodyHidenInteractable& hidden : Crowd()->bodyHideInteractables)
            if (hidden.interactable->Name() == name) passenger.GenerateInteractableInBody({place, hidden.interactable});
        return *passenger.GetObject().Require(std::string(name) + "(Clone)").Get<InteractableItem>();
    }
};

TEST_F(Items, AGrabDuringAPickUpIsRefusedAndOneTakenAgainDoesNotReturn) {
    InteractableItem& stamp = Item("Accept Stamp");
    InteractableItem& vase = Item("Vase");
    LookAt(vase);
    // Starts the vase's pick-up without waiting for it. The grab that follows is aimed at the
    // stamp but must still yield the vase.
    Officer().OnEquipInput();
    LookAt(stamp);
    EXPECT_EQ(Grab().Get(), &vase);

    LookFrom(kEye, {0, 0, 0.1f});
    Officer().OnThrowInput();
    Run(2);
    Take(vase);
    // The return set going by the throw would fall due within this wait, counted from the second
    // grab. Finding the vase still in the hand, at its offset, shows that taking it again called
    // the return off.
    Run(vase.resetTime);
    EXPECT_EQ(vase.GetObject().Parent(), Officer().pickedItemTransform);
    EXPECT_THAT(vase.GetObject().LocalPosition(), test::IsNear(vase.pickedOffset, 0.001f));
}

TEST_F(Items, EveryToolCanBeFiredInTheFrameThatItReachesTheHand) {
    for (const Ref<InteractableItem>& tool : World::Current().FindComponents<InteractableItem>()) {
        if (!tool->isWeaponObject) continue;
        SCOPED_TRACE(tool->GetObject().Name());
        // Lifts the advert lock, which would otherwise keep a locked tool from being picked up.
        tool->isRewardedAdUnlock = false;
        // The eye is 0.8 above the tool, and the 0.01 to the side keeps the look from being
        // exactly vertical, where a view direction parallel to up leaves the sideways axis
        // undefined.
        LookFrom(tool->_outerCollider->WorldBounds().Center() + kUp * 0.8f + kRight * 0.01f,
                 tool->_outerCollider->WorldBounds().Center());
        Officer().OnEquipInput();
        ASSERT_EQ(Officer().HeldItem(), tool);
        // Speed times the length of one frame comes to 2, so the pick-up is over within the single
        // step below. The key is down for just that step, which puts arrival and use in the same
        // frame.
        tool->pickingSpeed = 2 / test::kFrame;
        Service<Input>().SetKey(Key::C, true);
        launch.Step(test::kFrame);
        Service<Input>().SetKey(Key::C, false);
        LookFrom(kEye, kEye - kForward);
        Officer().OnThrowInput();
    }
    // The loop skips whatever is not a tool, so without this count it would also pass if it found
    // none or if no press got through.
    EXPECT_GE(log.Count(LogLevel::Info, "Use Pressed"), 10);
}

TEST_F(Items, UseGoesOutWithTheThingThatItWasLitFor) {
    Take(Item("Bomb"));
    ASSERT_TRUE(Hud()->UseButtonState());
    // The missile is taken with no throw of the bomb in between, so the button must follow the
    // change of held item and not wait for a throw.
    Take(Item("Missile"));
    EXPECT_FALSE(Hud()->UseButtonState());
}

TEST_F(Items, ABlastFloorsOnlyThePassengerAtTheDesk) {
    AiCharacter& inspected = AtTheDesk(0);
    AiCharacter& waiting = *World::Current().FindComponents<AiCharacter>().back();
    InteractableItem& bomb = Item("Bomb");
    // With this off, landing does not set the bomb off, and the moment of the blast depends on the
    // fuse alone.
    bomb.explodeOnHit = false;
    const Vec3 home = bomb.GetObject().Position();
    // The waiting passenger comes first, so that the desk is undisturbed for the round in which
    // the inspected one is floored.
    for (AiCharacter* victim : {&waiting, &inspected}) {
        bomb.OnUseItem();
        Launch(bomb, victim->GetObject().Position() + Vec3(0.6f, 0.1f, 0), {});
        // The two checks bracket the fuse: at 0.1 s before its end nothing has happened, and at
        // 0.2 s after it the bomb has blown.
        Run(bomb.waitToExplode - 0.1f);
        EXPECT_FALSE(bomb.IsBlasted());
        Run(0.3f);
        EXPECT_TRUE(bomb.IsBlasted());
        EXPECT_EQ(victim->CurrentState() == State::Regdoll, victim == &inspected);
        // The bomb must be home again before the next round reuses it, so this wait is part of the
        // setup as well as a check.
        Run(bomb.resetTime + 0.5f);
        EXPECT_THAT(bomb.GetObject().Position(), test::IsNear(home, 0.05f));
    }
}

TEST_F(Items, CatchingALitBombPutsItOut) {
    InteractableItem& bomb = Item("Bomb");
    Take(bomb);
    LookFrom(kEye, {0, 0, 0.1f});
    Officer().OnUseInput();
    Run(2);
    Take(bomb);
    // A whole fuse counted from the catch outlasts whatever was left of the one lit before it, so
    // a fuse that was still burning would show as a blast here.
    Run(bomb.waitToExplode);
    EXPECT_FALSE(bomb.IsBlasted());
}

TEST_F(Items, ABrokenVaseCannotBeTakenUntilItIsWhole) {
    AiCharacter& passenger = AtTheDesk(0);
    InteractableItem& vase = Item("Vase");
    const Vec3 home = vase.GetObject().Position();
    vase.OnThrowItem();
    Run(1);
    Launch(vase, Chest(passenger).GetObject().Position() + kRight, -kRight);
    // The outer collider is what a look is aimed at, so while it is off the broken vase cannot be
    // picked up.
    ASSERT_TRUE(RunUntil([&] { return !vase._outerCollider->IsEnabled(); }, 1));
    // Stops at the first moment the vase can be taken again. By then it must already be whole and
    // back in its place, which the next two checks would miss if they ran later.
    ASSERT_TRUE(RunUntil([&] { return vase._outerCollider->IsEnabled(); }, vase.resetTime + 1));
    EXPECT_TRUE(vase._innerCollider->GetObject().IsActive());
    EXPECT_THAT(vase.GetObject().Position(), test::IsNear(home, 0.05f));
}

TEST_F(Items, AFragileThingWithNoPlaceOfItsOwnIsMendedOnTheTray) {
    AiCharacter& passenger = AtTheDesk(0);
    const Ref<InteractableItem> melon = Item("Rack 7 Item 5").GetObject().Copy().Get<InteractableItem>();
    Run(0.1f);
    // As a booth item the thrown copy would be cleared away instead of mended, as the booth's own
    // test shows.
    melon->isBoothItem = false;
    melon->resetTime = 2;
    Launch(*melon, Chest(passenger).GetObject().Position() + kRight, -kRight);
    // The inner collider's object stands for the whole melon and the pieces for the broken one.
    // Breaking swaps which of them is active and mending swaps them back.
    ASSERT_TRUE(RunUntil([&] { return !melon->_innerCollider->GetObject().IsActive(); }, 1));
    EXPECT_TRUE(melon->picesRigidBodys.front()->GetObject().IsActive());
    Run(melon->resetTime + 0.1f);
    EXPECT_TRUE(melon->_innerCollider->GetObject().IsActive());
    EXPECT_FALSE(melon->picesRigidBodys.front()->GetObject().IsActive());
    EXPECT_LT(FromTheTray(melon->GetObject()), 0.5f);
}

TEST_F(Items, StrippingReleasesWhatIsInChestAndPocketsButNotInHands) {
    AiCharacter& passenger = AtTheDesk(0);
    InteractableItem& crown = Hide(passenger, "Crown", InteractableHideType::Chest);
    InteractableItem& cheese = Hide(passenger, "Cheese", InteractableHideType::Pockets);
    InteractableItem& cactus = Hide(passenger, "Cactus", InteractableHideType::LeftHand);
    // The crown's look is checked through its renderer's object, since that is where the layer
    // decides which view draws it. Hidden things are on the X-ray layer and have no collider to
    // aim at.
    const Object& crownsLook = crown.GetObject().GetInChildren<Renderer>()->GetObject();
    EXPECT_EQ(crownsLook.GetLayer(), layers::kXRayOnly);
    EXPECT_FALSE(crown._outerCollider->IsEnabled());

    passenger.EnableChestInteractable();
    EXPECT_EQ(crownsLook.GetLayer(), Layer::Default);
    EXPECT_FALSE(crown.GetObject().Parent());
    EXPECT_FALSE(cheese.GetObject().Parent());
    // What is held in a hand stays under the passenger, whereas the crown and cheese end up with
    // no parent at all.
    EXPECT_TRUE(cactus.GetObject().IsAtOrBelow(passenger.GetObject()));
    Run(3);
    EXPECT_EQ(passenger.CurrentState(), State::Idle);
}

TEST_F(Items, ASmuggledExplosiveGoesToTheTrayUnlitAndIsGoneOnceItHasBlown) {
    const Ref<InteractableItem> dynamite = Hide(AtTheDesk(0), "Dynamite", InteractableHideType::Hands);
    const Vec3 openFloor{4, 0.3f, 0};
    // Takes the dynamite off the passenger first, so that the launch moves it freely and its later
    // end is not tied to the hand.
    dynamite->GetObject().SetParent({});
    Launch(*dynamite, openFloor, {});
    Run(dynamite->resetTime + 1);
    EXPECT_LT(FromTheTray(dynamite->GetObject()), 0.5f);

    // The same throw again, but lit. Unlit it went to the tray after its reset time; once blown it
    // is destroyed instead, and the reference turns false.
    dynamite->OnUseItem();
    Launch(*dynamite, openFloor, {});
    Run(dynamite->waitToExplode + dynamite->resetTime + 0.5f);
    EXPECT_FALSE(dynamite);
}

TEST_F(Items, AFullTrayClearsAwayWhatHasLainLongestButNothingTakenBackAndSaysSo) {
    constexpr int kTrayHolds = 10;
    Dashboard& tray = *GameManager::Instance()->dashboard;
    std::vector<Ref<Object>> things;
    const auto receive = [&] {
        // The name is built before the new entry is added, so "Thing 2" is also things[2], which
        // the log check at the end relies on.
        things.emplace_back(World::Current().NewObject(fmt::format("Thing {}", things.size())));
        tray.Receive(*things.back());
    };
    for (int i = 0; i < kTrayHolds; ++i) receive();
    things[0]->SetParent(Officer().pickedItemTransform);  // in the hand again
    things[1]->SetActive(false);                          // put away, as a worn garment's pick-up is
    // Things 0 and 1 no longer count, which leaves 8 lying on the tray. Three more make 11, one
    // above the 10 it holds, so just Thing 2, the longest there, has to go. If the first two still
    // counted, three would be cleared.
    for (int i = 0; i < 3; ++i) receive();
    Run(0.1f);
    EXPECT_TRUE(things[0] && things[1]);
    EXPECT_FALSE(things[2]);
    EXPECT_TRUE(std::all_of(things.begin() + 3, things.end(), [](const Ref<Object>& thing) { return thing; }));
    EXPECT_EQ(log.Count(LogLevel::Info, "Thing 2 is cleared away"), 1);
}

TEST_F(Items, ALockEmptiesWhenTheLookLeavesAndLocksAgainWhenItsTimeIsUp) {
    InteractableItem& gun = Item("Laser Gun");
    ADCanvasIntractable& lock = *gun.adCanvasIntract;
    lock.adwaitTime = 62;
    LookAt(gun);
    Run(2);
    // Two seconds fill two thirds, so the lock takes three seconds of unbroken looking. Looking
    // away empties it at once, and the second try must start from nothing.
    EXPECT_NEAR(lock.fillImage->FillAmount(), 2 / 3.0f, 0.03f);
    EXPECT_FALSE(Hud()->GrabButtonState());
    LookFrom(kEye, kEye + kUp);
    EXPECT_EQ(lock.fillImage->FillAmount(), 0);

    LookAt(gun);
    Run(3.5f);
    EXPECT_TRUE(Hud()->GrabButtonState());
    lock.StartAdWaitTime();
    // The text runs one second behind the time left: 62 s reads 01:01 at the start, and after 52
    // s, with 10 left, it reads 00:09. Ten more seconds use up the 62 and the lock closes.
    EXPECT_EQ(lock.adTimeText->text, "01:01");
    LookFrom(kEye, kEye + kUp);
    Run(52);
    EXPECT_EQ(lock.adTimeText->text, "00:09");
    Run(10);
    EXPECT_TRUE(gun.IsRewardEnable());
    EXPECT_FALSE(lock.adCalled);
    EXPECT_EQ(lock.fillImage->FillAmount(), 0);
    EXPECT_FALSE(lock.adTimeText->GetObject().IsActive());
}

}  // namespace
}  // namespace game
