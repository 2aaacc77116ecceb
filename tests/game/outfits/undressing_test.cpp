// Aiming at garments, taking them off and putting them on.
#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/checkpoint/officer_test.h"
#include "game/outfits/passenger/cloth_manager.h"
#include "game/outfits/passenger/passenger_outfit_interaction.h"
#include "game/outfits/system/naming.h"
#include "game/outfits/system/outfit_system.h"
#include "game/outfits/system/vorn_character_object.h"

namespace game {
namespace {

using enum OutfitType;

class Undressing : public OnDuty {
protected:
    // Without this the crowd would go on sending passengers of its own, who could step into the
    // line of sight.
    Undressing() { Crowd()->SetDynamicSpawningEnabled(false); }

    /// On open floor, facing the desk.
    AiCharacter& Stand(const std::string& look, float x = 0) {
        Object& passenger = Crowd()->characterPrefab->GetObject().Copy({{x, 0, 3.4f}, Euler(0, 180, 0)});
        passenger.SetActive(true);
        // A name that matches no preset applies none and leaves the passenger as the prefab has
        // it.
        for (const auto& preset : Crowd()->vornObjects)
            if (preset->name == look) preset->ApplyAtOnce(*passenger.Get<OutfitSystem>());
        Run(0.5f);
        return *passenger.Get<AiCharacter>();
    }

    // An undressed slot still has an object registered, a placeholder, so a result here does not
    // mean that the slot is clothed. IsPlaceholderName tells the two apart.
    static Ref<Object> Worn(AiCharacter& passenger, OutfitType slot) {
        return passenger.outfitSystem->Registered(slot);
    }

    // Empty when the garment has no box to aim at, which is how the tests recognise one that
    // cannot be taken off.
    static Ref<OutfitRaycastTarget> Target(AiCharacter& passenger, OutfitType slot) {
        return Worn(passenger, slot)->GetInChildren<OutfitRaycastTarget>();
    }

    // Stands at the point's own x and 1.7 m in front of where Stand() puts passengers, so a
    // neighbour to the side is not in the way.
    void LookAt(Vec3 point) { LookFrom({point.x, 1.65f, 1.7f}, point); }

    Ref<InteractableItem> TakeOff(AiCharacter& passenger, OutfitType slot) {
        LookAt(Target(passenger, slot)->Middle());
        return Grab();
    }

    // Needs a garment in the hand. The first wait lets the look settle on the body part before use
    // is pressed, and the second lets the garment be put on.
    void PutOn(AiCharacter& passenger, std::string_view bone) {
        LookAt(passenger.GetObject().Require(bone).Get<Collider>()->WorldBounds().Center());
        Run(0.1f);
        Officer().OnUseInput();
        Run(0.1f);
    }

    // Reads the last outfit material, since a garment may have other materials before it.
    static GarmentColors ColorsOf(Object& garment) {
        GarmentColors colors;
        ReadGarmentColors(*LastOutfitMaterial(*garment.GetInChildren<Renderer>()), colors);
        return colors;
    }
};

TEST_F(Undressing, EveryGarmentOfEveryLookCanBeSingledOut) {
    for (const auto& preset : Crowd()->vornObjects) {
        AiCharacter& passenger = Stand(preset->name);
        for (const auto& entry : preset->outfits) {
            LookAt(Target(passenger, entry.type)->Middle());
            EXPECT_TRUE(Officer().IsLookingAt(*Worn(passenger, entry.type))) << preset->name << entry.outfit->Name();
            EXPECT_TRUE(Hud()->GrabButtonState()) << preset->name << entry.outfit->Name();
        }
        // Each look stands on the same spot, so the previous passenger has to go before the next
        // one is aimed at.
        passenger.GetObject().Destroy();
    }
}

TEST_F(Undressing, EachBoxFitsItsOwnGarment) {
    struct Span {
        OutfitType slot;
        float lowest;
        float highest;
    };
    AiCharacter& hiker = Stand("Hiker");
    // The limits are heights above the floor in metres. They overlap a little, as trousers and
    // jacket do, but a box grown to the size of the whole body would break them.
    for (const Span& span : {Span{Feet, -0.05f, 0.35f}, {Bottom, 0, 1.1f}, {Top, 0.7f, 1.55f}, {Hat, 1.45f, 2.05f}}) {
        const Bounds box = Target(hiker, span.slot)->GetObject().Get<Collider>()->WorldBounds();
        EXPECT_GT(box.min.y, span.lowest) << OutfitTypeName(span.slot);
        EXPECT_LT(box.max.y, span.highest) << OutfitTypeName(span.slot);
    }
}

TEST_F(Undressing, EveryKindGoesBackOnAtItsObviousPlaceButNeverComesOffAgain) {
    struct Case {
        const char* look;
        OutfitType slot;
        const char* bone;
    };
    for (const auto& [look, slot, bone] : {Case{"Hiker", Hat, "Head"},
                                           {"Hiker", HairFront, "Head"},
                                           {"Hiker", LowerFace, "Head"},
                                           {"Hiker", Top, "Chest"},
                                           {"Hiker", Bottom, "LeftUpperLeg"},
                                           {"Hiker", Feet, "LeftFoot"},
                                           {"Granny", Face, "Head"},
                                           {"Granny", HairBack, "Head"},
                                           {"Student", Head, "Head"},
                                           {"Model", Overall, "Spine"},
                                           {"Cricketer", Gloves, "LeftLowerArm"}}) {
        SCOPED_TRACE(OutfitTypeName(slot));
        AiCharacter& passenger = Stand(look);
        const std::string garment = Worn(passenger, slot)->Name();
        ASSERT_TRUE(TakeOff(passenger, slot));
        EXPECT_TRUE(IsPlaceholderName(Worn(passenger, slot)->Name()));
        PutOn(passenger, bone);
        EXPECT_EQ(Worn(passenger, slot)->Name(), garment);
        // Back on the passenger it came from, the garment gets no box and so cannot be aimed at.
        // On someone else it can still come off, as the test of the pick-up's colours shows.
        EXPECT_FALSE(Target(passenger, slot));
        passenger.GetObject().Destroy();
    }
}

/// How many of the body's vertices that follow that bone most are left undrawn.
int HiddenOn(AiCharacter& passenger, std::string_view bone) {
    const Ref<SkinnedMeshRenderer> body = passenger.outfitSystem->GetCharacterBody();
    const std::vector<bool>& hidden = body->HiddenCorners();
    int count = 0;
    // The flags and the mesh's weights and joints share one index per vertex, so all three must
    // stay in step.
    for (std::size_t vertex = 0; vertex < hidden.size(); ++vertex) {
        const Vec4& weights = body->mesh->weights[vertex];
        // Treats the four weights as an array to find the largest. Weights of 0.2, 0.7, 0.1 and 0
        // give 1, and joints[1] then names the bone. On a tie the first wins.
        const int strongest = static_cast<int>(std::ranges::max_element(&weights.x, &weights.x + 4) - &weights.x);
        // A vertex adds 1 when it is hidden and its strongest bone has the name. The bone is
        // looked up just for hidden vertices.
        count += hidden[vertex] && body->bones[body->mesh->joints[vertex][strongest]]->Name() == bone;
    }
    return count;
}

TEST_F(Undressing, ClothesHideTheSkinUnderThemUntilTheyComeOff) {
    AiCharacter& hiker = Stand("Hiker");
    EXPECT_GT(HiddenOn(hiker, "Chest"), 20);
    EXPECT_GT(HiddenOn(hiker, "LeftUpperLeg"), 10);
    EXPECT_EQ(HiddenOn(hiker, "Head"), 0);
    EXPECT_EQ(HiddenOn(hiker, "RightHand"), 0);

    ASSERT_TRUE(TakeOff(hiker, Top));
    Run(0.1f);
    // The chest must be drawn again in full while the trousers go on hiding the thighs, so the
    // hidden skin is worked out anew from what is still worn.
    EXPECT_EQ(HiddenOn(hiker, "Chest"), 0);
    EXPECT_GT(HiddenOn(hiker, "LeftUpperLeg"), 10);

    PutOn(hiker, "Chest");
    Run(0.1f);
    EXPECT_GT(HiddenOn(hiker, "Chest"), 20);
}

TEST_F(Undressing, APickUpKeepsItsColoursFromWearerToWearerAndGoesWithTheLast) {
    AiCharacter& first = Stand("Chef", -0.5f);
    AiCharacter& second = Stand("Student", 0.7f);
    // Five different colours, so that two swapped or one lost on the way would show.
    const GarmentColors colors{Rgb(0x102030), Rgb(0x405060), Rgb(0x708090), Rgb(0xA0B0C0), Rgb(0xD0E0F0)};
    PaintGarment(*Worn(first, Top), colors);

    const Ref<InteractableItem> jacket = TakeOff(first, Top);
    PutOn(second, "Chest");
    EXPECT_EQ(ColorsOf(*Worn(second, Top)), colors);
    // The same object comes back and not a new one, so one pick-up serves a garment through all
    // its changes of wearer.
    EXPECT_EQ(TakeOff(second, Top), jacket);

    PutOn(first, "Chest");
    // The second passenger no longer wears the jacket, so its end leaves the pick-up alone. The
    // first does wear it and takes the pick-up along.
    second.GetObject().Destroy();
    Run(0.1f);
    EXPECT_TRUE(jacket);
    first.GetObject().Destroy();
    Run(0.1f);
    EXPECT_FALSE(jacket);
}

// Stripped bare while down, a passenger once kept a box the length of its fall, which hid the desk when it stood.
TEST_F(Undressing, TheWholeBodyBoxFollowsAFallAndTheGettingUp) {
    AiCharacter& bare = Stand("", 0.7f);
    auto& box = *bare.GetObject().Require(PassengerOutfitInteraction::kBodyPickTargetName).Get<BoxCollider>();
    // Copies of the standing box, taken before the fall, because `box` refers to the live collider
    // that changes with the body.
    const Vec3 size = box.size;
    const Vec3 center = box.center;
    Floor(bare);
    Run(1.5f);
    // Rebuilds the boxes while the body lies down, which stretches this one past 2 m. The
    // assertion makes sure of that, as otherwise the checks after standing up would prove nothing.
    bare.GetObject().Get<PassengerOutfitInteraction>()->RebuildTargets();
    ASSERT_GT(std::max(box.size.x, box.size.z), 2.0f) << "it lies at full length";
    ASSERT_TRUE(Becomes(bare, State::Idle, 20));
    Run(0.5f);
    EXPECT_THAT(box.size, test::IsNear(size, 0.4f));  // the arms hang a little differently
    EXPECT_THAT(box.center, test::IsNear(center, 0.15f));
}

TEST_F(Undressing, APreviewHoldsSteadyIsNoTargetAndShowsThroughTheWholeBodyBox) {
    AiCharacter& donor = Stand("Chef", -0.5f);
    AiCharacter& bare = Stand("", 0.7f);
    // The box round the whole bare body lies in front of the chest. It has to be active here, or
    // the test would not show that the look gets through it.
    ASSERT_TRUE(bare.GetObject().Require(PassengerOutfitInteraction::kBodyPickTargetName).IsActive());
    TakeOff(donor, Top);
    LookAt(bare.GetObject().Require("Chest").Position());

    const Ref<Outfit> preview = bare.GetObject().GetInChildren<Outfit>();
    ASSERT_TRUE(preview);
    Run(1);
    // The reference still holds after a second of looking, so the preview is kept and not built
    // again each frame, which would make it flicker.
    ASSERT_TRUE(preview);
    // A preview with a box of its own would catch the look meant for the body behind it.
    EXPECT_FALSE(preview->GetObject().GetInChildren<OutfitRaycastTarget>());
    EXPECT_TRUE(Hud()->WearButtonState());
    LookAt(kUp * 9.0f);
    EXPECT_FALSE(preview);
}

}  // namespace
}  // namespace game
