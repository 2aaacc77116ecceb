// Garments, slots, presets and the catalogue, on the real figure.
#include "scenes/passenger/wardrobe.h"

#include "engine/assets/assets.h"
#include "engine/assets/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/outfits/passenger/cloth_manager.h"
#include "game/outfits/system/naming.h"
#include "game/outfits/system/outfit_followers.h"
#include "game/outfits/system/outfit_system.h"
#include "scenes/passenger/passenger.h"
#include "support/world_test.h"

namespace game {
namespace {

using enum OutfitType;

// The class is the piece after the first underscore, so "_Glasses" counts and "Mat__Outfit", whose
// second piece is empty, does not. "OutlineFill" is recognised without an underscore, but only as
// the whole name: with " (Instance)" after it, it has no class.
TEST(Naming, AMaterialsClassIsItsSecondPieceAndSurvivesCopying) {
    const std::pair<std::string_view, MaterialClass> cases[] = {
        {"Mat_Outfit", MaterialClass::Outfit}, {"Mat_Outfit (Instance)", MaterialClass::Outfit},
        {"Mat_Skin_02", MaterialClass::Skin},  {"_Glasses", MaterialClass::Glasses},
        {"Outfit", MaterialClass::None},       {"OutlineFill", MaterialClass::OutlineFill},
        {"Mat__Outfit", MaterialClass::None},  {"OutlineFill (Instance)", MaterialClass::None}};
    for (const auto& [name, kind] : cases) EXPECT_EQ(ClassOfMaterial(name), kind) << name;
    // Case, separators and the "(Clone)" ending do not count in a comparison of garment names.
    EXPECT_TRUE(OutfitNamesMatch("Top_Hoodie 02(Clone)", "top-hoodie02"));
    // The folder comes from the piece after "Garment_", and repeated "(Clone)" endings are all
    // taken off, as a copy of a copy has two.
    EXPECT_EQ(TemplatePath("Garment_Top_Shirt01(Clone)(Clone)"), "Top/Garment_Top_Shirt01");
}

// Each test gets a stocked catalogue and a bare figure. Garments are put on by copying a template
// under the figure and running frames, not by calling the outfit system directly.
class Dressing : public test::WorldTest {
protected:
    Dressing() {
        world.Provide<Assets>(test::AssetsFolder());
        wardrobe.emplace(world);
        catalogue = world.NewObject("Catalogue").Add<ClothManager>();
        wardrobe->Stock(*catalogue);
        figure = NewFigure();
    }

    OutfitSystem& NewFigure() {
        Object& root = world.NewObject("Figure");
        // The root stays inactive while AddFigure fills it and is switched on only when the figure
        // is complete.
        root.SetActive(false);
        OutfitSystem& system = scenes::AddFigure(root);
        root.SetActive(true);
        return system;
    }

    // The result goes empty once the garment is destroyed, so tests use the Ref itself to tell
    // whether a garment is still there. A garment takes its place in the frames after the copy,
    // hence the two frames before returning.
    Ref<Object> Wear(const std::string& garment) {
        Ref<Object> worn = wardrobe->Named("Garment_" + garment).worn->GetObject().Copy(figure->GetObject());
        RunFrames(2);
        return worn;
    }

    // The slot must be filled, since what it has registered is used without a check.
    std::string NameIn(OutfitType slot) const { return WithoutClone(figure->Registered(slot)->Name()); }
    // Among::All counts hidden garments too, such as a top under a dress.
    std::size_t GarmentCount() const { return figure->GetObject().GetAllInChildren<Outfit>(Among::All).size(); }

    // Optional because it can be built only after the constructor's body has provided Assets to
    // the world.
    std::optional<scenes::Wardrobe> wardrobe;
    Ref<ClothManager> catalogue;
    Ref<OutfitSystem> figure;
};

// The gender is set before dressing and the chest after it, so both ways are covered: a garment
// takes over the body's present shape when it is put on, and follows later changes. The weight of
// 150 must arrive unclamped.
TEST_F(Dressing, AGarmentTakesItsSlotAndTheBodysBonesAndShape) {
    figure->SetGender(150);
    const Ref<Object> shirt = Wear("Top_Shirt01");
    const Ref<Object> hoodie = Wear("Top_Hoodie01");
    EXPECT_FALSE(shirt);
    EXPECT_EQ(figure->Registered(Top), hoodie);

    const Ref<SkinnedMeshRenderer> cloth = hoodie->GetInChildren<SkinnedMeshRenderer>();
    EXPECT_EQ(cloth->bones, figure->GetCharacterBody()->bones);
    // The garment's own skeleton has to go once its cloth hangs on the body's bones.
    EXPECT_FALSE(hoodie->Find("Hips"));
    EXPECT_EQ(cloth->BlendShapeWeight(0), 150);
    figure->SetChest(40);
    EXPECT_EQ(cloth->BlendShapeWeight(1), 40);
    EXPECT_EQ(Wear("Hat_Cap01")->Parent()->Name(), "Head");
}

// A hidden top is not destroyed: its slot reports no outfit while the dress is on, yet the same
// shirt object comes back later. Hair likewise keeps two children and switches between them.
TEST_F(Dressing, ADressHidesTheTopUntilItComesOffAndHairDucksUnderAHat) {
    const Ref<Object> shirt = Wear("Top_Shirt01");
    const Ref<Object> hair = Wear("HairFront_Afro01");
    Wear("Overall_Dress01");
    Wear("Hat_Cap01");
    EXPECT_FALSE(figure->CheckIfOutfitExists(Top));
    EXPECT_FALSE(hair->Require("Visual").IsActive());
    EXPECT_TRUE(hair->Require("UnderHat").IsActive());

    // Asking for the next garment in these two slots takes the dress and the cap off, which must
    // undo both effects.
    for (const OutfitType slot : {Overall, Hat}) catalogue->GenerateNewOutfitByType(slot, figure->GetObject());
    RunFrames(2);
    EXPECT_TRUE(shirt->IsActive());
    EXPECT_TRUE(hair->Require("Visual").IsActive());
    EXPECT_FALSE(hair->Require("UnderHat").IsActive());
    EXPECT_FALSE(catalogue->FindOutfit(figure->Registered(Hat), Hat));
}

// Four frames pass between putting on the boots and reading the height, two in each Wear. An
// offset added every frame would therefore show as more than 0.1.
TEST_F(Dressing, SolesRaiseTheirWearerOnceAndABeardFollowsTheJaw) {
    constexpr float kSole = 0.1f;
    // Added to the template, so that the copy made by Wear carries it.
    wardrobe->Named("Garment_Feet_Boots01").worn->GetObject().Add<OutfitHeightChange>().HeightOffset = kSole;
    Wear("Feet_Boots01");
    const Ref<SkinnedMeshRenderer> beard = Wear("LowerFace_Beard01")->GetInChildren<SkinnedMeshRenderer>();
    EXPECT_FLOAT_EQ(figure->GetObject().Position().y, kSole);

    SkinnedMeshRenderer& body = *figure->GetCharacterBody();
    // Every shape of the body is set, so the test need not know which of them drives the beard's
    // last one.
    for (int shape = 0; shape < body.BlendShapeCount(); ++shape) body.SetBlendShapeWeight(shape, 30);
    RunFrames();
    EXPECT_EQ(beard->BlendShapeWeight(beard->BlendShapeCount() - 1), 30);
}

// The marked garment removes itself as well as the cap, so both Refs end up empty and the slot
// holds nothing.
TEST_F(Dressing, ASlotClearingGarmentEmptiesItsSlotAndGoes) {
    const Ref<Object> cap = Wear("Hat_Cap01");
    wardrobe->Named("Garment_Hat_Empty").worn->removeOutfit = true;
    EXPECT_FALSE(Wear("Hat_Empty"));
    EXPECT_FALSE(cap);
    EXPECT_FALSE(figure->GetOutfit(Hat));
}

TEST_F(Dressing, ThereIsOnePreviewAndItDisplacesNothing) {
    // This makes the dress destroy what it is incompatible with, so the shirt survives below only
    // if a preview leaves that rule alone.
    wardrobe->Named("Garment_Overall_Dress01").worn->IncompatibleSets.front().destroyIncompatible = true;
    const Ref<Object> shirt = Wear("Top_Shirt01");
    for (const auto& [slot, name] : {std::pair(Overall, "Garment_Overall_Dress01"), std::pair(Top, "Garment_Top_Tee01"),
                                     std::pair(Top, "garment top tee01(Clone)")}) {
        catalogue->GenerateOutfitOutline(slot, name, figure->GetObject());
        RunFrames(2);
        // Two are the shirt and one preview. The count stays at 2 as the dress gives way to the
        // tee, and again when the same tee is asked for under a loosely written name.
        EXPECT_EQ(GarmentCount(), 2) << name;
        EXPECT_EQ(figure->Registered(Top), shirt) << name;
        EXPECT_TRUE(shirt && shirt->IsActive()) << name;
    }
    catalogue->RemoveOutfitOutline();
    RunFrames();
    EXPECT_EQ(GarmentCount(), 1);
    EXPECT_FALSE(figure->GetOutfit(Overall));
}

TEST_F(Dressing, ACombinationsDigitsPickTopBottomAndShoes) {
    // A negative combination must still pick a valid top.
    catalogue->ApplyDistinctPassengerOutfit(figure->GetObject(), -4);
    EXPECT_EQ(NameIn(Top), "Garment_Top_Shirt01");
    constexpr int kTops = 10;
    constexpr int kBottoms = 6;
    // The number is read in mixed bases, top first: 1 + 10 * (2 + 6 * 3) = 201, where 201 % 10 = 1
    // is the top, 20 % 6 = 2 the bottom and 20 / 6 = 3 the shoes. The two constants have to agree
    // with the bases the catalogue uses.
    catalogue->ApplyDistinctPassengerOutfit(figure->GetObject(), 1 + kTops * (2 + kBottoms * 3));
    EXPECT_EQ(NameIn(Top), "Garment_Top_Sweater01");
    EXPECT_EQ(NameIn(Bottom), "Garment_Bottom_Shorts01");
    EXPECT_EQ(NameIn(Feet), "Garment_Feet_Pumps01");
}

TEST_F(Dressing, APresetLoadsGarmentByGarmentAndASavedOneLoadsTheSame) {
    const auto chef = wardrobe->Preset("Chef");
    // The load is spread over time: nothing is on after 0.9 s, two garments after 1.7 s and the
    // whole preset by 5.7 s.
    figure->LoadFromObject(chef);
    RunSeconds(0.9f);
    EXPECT_EQ(GarmentCount(), 0);
    RunSeconds(0.8f);
    EXPECT_EQ(GarmentCount(), 2);
    RunSeconds(4);
    EXPECT_EQ(GarmentCount(), chef->outfits.size());
    EXPECT_EQ(figure->GetCharacterBody()->BlendShapeWeight(0), chef->Gender);

    figure->SetEyePositionDepth(0.01f);
    figure->SetPupilSize(0.77f);
    Vorn_CharacterObject saved;
    saved.SaveCharacter(*figure);
    // Equal lists mean that the save refers to the templates, not to the copies the figure wears.
    EXPECT_EQ(saved.GetOutfitsList(), chef->GetOutfitsList());
    EXPECT_EQ(saved.outfits.front().colors, chef->outfits.front().colors);
    EXPECT_EQ(saved.SkinColor, chef->SkinColor);

    OutfitSystem& twin = NewFigure();
    // No frame runs before the checks, so the whole look must be in place when this returns.
    saved.ApplyAtOnce(twin);
    EXPECT_EQ(twin.GetCharacterBody()->OwnMaterial(kEyeSlot)->GetFloat(kPupilSize), 0.77f);
    EXPECT_EQ(twin.GetObject().Require("SocketLeft").LocalPosition().z, 0.01f);
    // The depth is mirrored: the right socket gets the negative of the left one's.
    EXPECT_EQ(twin.GetObject().Require("SocketRight").LocalPosition().z, -0.01f);
}

TEST_F(Dressing, ASaveThatMissesATemplateWarnsAndChangesNothing) {
    Wear("Top_Shirt01");
    // The new name leads to a template path that does not exist, while the shirt's can still be
    // found. A save that wrote garments as it found them would therefore leave the preset half
    // changed.
    Wear("Hat_Cap01")->SetName("Garment_Hat_Unknown");
    figure->characterData = wardrobe->Preset("Chef");
    const std::vector<Ref<Object>> before = figure->characterData->GetOutfitsList();
    const float gender = figure->characterData->Gender;
    figure->SaveToObject();
    EXPECT_EQ(log.Count(LogLevel::Warning, "Hat/Garment_Hat_Unknown"), 1);
    EXPECT_EQ(figure->characterData->GetOutfitsList(), before);
    EXPECT_EQ(figure->characterData->Gender, gender);
}

TEST_F(Dressing, ALoadEndsWithItsCharacter) {
    figure->LoadFromObject(wardrobe->Preset("Chef"));
    // Falls in the middle of the load, which needs several seconds. The five seconds after the
    // destruction would be enough for the remaining garments to appear.
    RunSeconds(1.2f);
    figure->GetObject().Destroy();
    RunSeconds(5);
    EXPECT_TRUE(world.FindComponents<Outfit>().empty());
}

}  // namespace
}  // namespace game
