/*
 * Drives the booth's shop from outside: a test sets the cash and the saved locks, opens a rack by
 * number, then buys from it or grabs from it and reads the result back. The tags are read from the
 * scene as a player would see them, so what they show depends on the cash and on the rack opened
 * last. Purchases are checked twice, in the tags and in the saved preferences.
 */
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/checkpoint/officer_test.h"
#include "game/gameplay/flow/player_pref_strings.h"
#include "game/gameplay/items/fun_booth.h"
#include "platform/preferences.h"

namespace game {
namespace {

class Booth : public OnDuty {
protected:
    static FunBooth& Shop() { return *GameManager::Instance()->funBooth; }
    static platform::Preferences& Saved() { return Service<platform::Preferences>(); }

    /// What each slot's tag shows.
    static std::vector<std::string> Tags() {
        std::vector<std::string> shown;
        for (const Ref<Object>& tag : Shop().priceTags) {
            const Object& price = tag->Child(0).Child(0);
            const Object& video = tag->Child(0).Child(1);
            // A slot with neither child active gives an empty string, which is how both an owned
            // item and a missing one read.
            shown.push_back((price.IsActive() ? price.Get<Label>()->text : "") + (video.IsActive() ? "video" : ""));
        }
        return shown;
    }
};

TEST_F(Booth, TagsFollowTheCashAndWhatIsOwned) {
    EXPECT_EQ(Shop().GetCurrentRackName(), "BAT");
    Hud()->UpdateCash(120);
    Saved().SetInt("ItemLock0600", 1);
    Shop().OpenShop(7);
    EXPECT_THAT(Tags(), testing::ElementsAre("", "$ 30", "$ 40", "$ 90", "video"));

    EXPECT_TRUE(Shop().EquipItemFromShop(0));
    EXPECT_TRUE(Shop().EquipItemFromShop(3));
    EXPECT_FALSE(Shop().EquipItemFromShop(2));  // there are no ads to fall back on
    // Slot 3 costs 90, so 120 falls to 30. That still meets the $ 30 tag but no longer the $ 40
    // one, which turns to video.
    EXPECT_EQ(Saved().GetInt(PlayerPrefStrings::PlayerCash), 30);
    EXPECT_EQ(Saved().GetInt("ItemLock0603"), 1);
    EXPECT_THAT(Tags(), testing::ElementsAre("", "$ 30", "video", "", "video"));

    Shop().OpenShop(6);
    EXPECT_THAT(Tags(), testing::ElementsAre("video", "video", "video", "video", "video"));
    Item("Rack 6 Item 5").GetObject().Destroy();
    Run(0.1f);
    // Going to rack 5 and back makes the second opening of rack 6 a real change of rack, after the
    // destroyed item is gone.
    Shop().OpenShop(5);
    Shop().OpenShop(6);
    EXPECT_THAT(Tags(), testing::ElementsAre("video", "video", "video", "video", ""));  // a short rack
    Shop().OpenShop(8);
    EXPECT_EQ(Shop().GetCurrentRackName(), "SHOES");
}

TEST_F(Booth, ARackRestocksAndAThrownCopyIsClearedAway) {
    Hud()->UpdateCash(1000);
    Shop().OpenShop(4);
    InteractableItem& hat = Item("Rack 4 Item 3");
    const Vec3 middle = hat._outerCollider->WorldBounds().Center();
    LookFrom(middle + kForward * 2.0f, middle);
    const Ref<InteractableItem> copy = Grab();
    EXPECT_EQ(copy->GetObject().Name(), "Garment_Hat_Straw01");
    EXPECT_FALSE(hat.GetObject().IsActive());
    Run(0.5f);
    EXPECT_TRUE(hat.GetObject().IsActive());

    Officer().OnThrowInput();
    Run(hat.resetTime + 0.1f);
    // The grab handed out a copy, so the reference turns false once the copy is destroyed, while
    // the rack's own hat stays where it was.
    EXPECT_FALSE(copy);
    EXPECT_THAT(hat._outerCollider->WorldBounds().Center(), test::IsNear(middle, 0.001f));
}

}  // namespace
}  // namespace game
