/*
 * Works the character creator in its own scene through the calls that its buttons make: stepping
 * through lists, choosing what the colour picker edits, and copying colours. The creator, the
 * picker and the character share one selection, so many tests select, pick and copy in a set order
 * and then check that just the intended material changed. Replaced garments and figures go away
 * over the following frames, which is why some checks run frames first. The later tests cover
 * missing materials and a change of character.
 */
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/ui_image.h"
#include "game/outfits/creator/character_customization.h"
#include "game/outfits/creator/character_spinner.h"
#include "game/outfits/creator/color_picker_control.h"
#include "game/outfits/creator/demo_character_creator.h"
#include "game/outfits/system/naming.h"
#include "game/outfits/system/outfit.h"
#include "game/outfits/system/outfit_system.h"
#include "scenes/creator/fitting.h"
#include "scenes/passenger/passenger.h"
#include "support/game_test.h"

namespace game {
namespace {

using enum OutfitType;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

class Creator : public test::GameTest {
protected:
    // The three references are taken once from the loaded scene. `character` keeps pointing at the
    // first figure, so it turns false when that figure is replaced.
    Creator() : GameTest({.scene = "Creator"}) {
        creator = Find<DemoCharacterCreator>();
        picker = creator->colorPickerControl;
        character = creator->character;
    }

    template <class T>
    Ref<T> Find() {
        return launch.GetWorld().FindComponent<T>();
    }

    std::string Worn(OutfitType slot) const { return WithoutClone(character->Registered(slot)->Name()); }
    Renderer& RendererOf(OutfitType slot) const { return *character->Registered(slot)->GetInChildren<Renderer>(); }
    Color MainColor(OutfitType slot) const { return RendererOf(slot).SharedMaterial()->GetColor("_Color_1"); }

    Ref<DemoCharacterCreator> creator;
    Ref<ColorPickerControl> picker;
    Ref<OutfitSystem> character;
};

TEST_F(Creator, ListsWrapBothWays) {
    // The lists start at their first entry, so one step down lands on the last and one step up
    // from there returns to the first.
    creator->IndexDownSkin();
    EXPECT_EQ(character->CharacterMaterial, creator->skinPresets.back());
    creator->IndexUpSkin();
    EXPECT_EQ(character->CharacterMaterial, creator->skinPresets.front());
    creator->IndexDownEyes();
    EXPECT_EQ(character->GetCharacterBody()->SharedMaterial(kEyeSlot), creator->eyesPresets.back());
    creator->IndexDownAcc();
    EXPECT_EQ(character->CharacterMaterial->GetTexture(kAccessory), creator->accessories.back());
}

TEST_F(Creator, OfSeveralStepsInOneFrameTheLastStaysOn) {
    creator->IndexUp("Top");
    creator->IndexUp("Top");
    const std::string last = Worn(Top);
    RunFrames(3);
    EXPECT_EQ(Worn(Top), last);
    // Inactive objects are counted too, so a garment from the first step that was merely hidden
    // would also fail the check.
    const auto garments = character->GetObject().GetAllInChildren<Outfit>(Among::All);
    EXPECT_EQ(std::ranges::count(garments, Top, [](const Ref<Outfit>& garment) { return garment->Type; }), 1);
}

TEST_F(Creator, TheLeanVariantStepsByRawNameAndLeavesThePickerAlone) {
    const Ref<Renderer> selected = picker->colorObject;
    Find<CharacterCustomization>()->OutFitInstentiate("Hair_Front");
    EXPECT_EQ(Worn(HairFront), "Garment_HairFront_Shock01");
    EXPECT_EQ(picker->colorObject, selected);
}

TEST_F(Creator, ANameThatIsNoSlotsWarnsAndChangesNothing) {
    const Ref<Renderer> selected = picker->colorObject;
    creator->SetColorPickerObject("Cape");
    // Slot names are matched by case, so "top" is as unknown as "Cape".
    creator->CopyColor("top");
    creator->IndexUp("Cape");
    EXPECT_EQ(log.Count(LogLevel::Warning, "slot"), 2);
    EXPECT_EQ(picker->colorObject, selected);
}

TEST_F(Creator, APickAfterCopyingStillEditsTheSelectedGarment) {
    Renderer& trousers = RendererOf(Bottom);
    // Gives the trousers a second material. Copied colours are expected on that last one, which is
    // why the check at the end reads index 1.
    trousers.AppendOwnMaterial(trousers.SharedMaterial()->Copy());
    creator->SetColorPickerObject("Top");
    picker->SetHSV(0, 1, 1);
    creator->CopyColor("Bottom");
    // Hue 0 is red and a third is green. The trousers got the red when it was copied and must keep
    // it, while this later pick goes on to the top, which is still the one selected.
    picker->SetHSV(1.0f / 3, 1, 1);
    EXPECT_THAT(MainColor(Top), test::IsNear(kGreen, 0.001f));
    EXPECT_EQ(trousers.SharedMaterial(1)->GetColor("_Color_1"), kRed);
}

TEST_F(Creator, OnlyAGarmentsColoursAreCopiedAndNotOntoLenses) {
    creator->IndexUp("Face");
    const std::array before{MainColor(Face), MainColor(Bottom)};
    creator->SetColorPickerObject("Top");
    creator->CopyColor("Face");
    // With the skin selected there is no garment to copy from, so the trousers keep their colours.
    creator->SelectSkin();
    creator->CopyColor("Bottom");
    creator->SetColorPickerObject("Top");
    // Leaves the picker with a selection whose garment is gone. The frame lets the removal finish
    // before the copy is tried.
    character->RemoveOutfit(Top, true);
    RunFrames(1);
    creator->CopyColor("Bottom");
    EXPECT_EQ((std::array{MainColor(Face), MainColor(Bottom)}), before);
}

TEST_F(Creator, APickKeepsOpacityAndABlankSwatchEditsNothing) {
    constexpr int kVestSwatch = 6;
    creator->ToggleTop();
    creator->SelectSkin();
    picker->ChangeSwatch(kVestSwatch);
    picker->SetHSV(0, 1, 1);
    // Toggling had made the vest transparent. The pick changes its red, green and blue but leaves
    // alpha at 0, or choosing a colour would bring the vest back.
    EXPECT_EQ(character->CharacterMaterial->GetColor(kUnderwearTop), WithAlpha(kRed, 0));

    creator->SelectEyes();
    // Copied by value, so that it is a snapshot to compare with and not the material being edited.
    const Material eyes = *picker->colorMaterial;
    picker->SetSV(0.5f, 0.5f);
    EXPECT_EQ(*character->GetCharacterBody()->SharedMaterial(kEyeSlot), eyes);
    EXPECT_EQ(picker->Swatches[kVestSwatch]->color, kClear);
}

TEST_F(Creator, WhatIsMissingIsAFaultAndChangesNothing) {
    // A dress whose list has no placeholder cannot be stepped off for a top.
    const auto dress = std::ranges::find(creator->_outfits, "Garment_Overall_Dress01",
                                         [](const Ref<Object>& garment) { return garment->Name(); });
    ASSERT_NE(dress, creator->_outfits.end());
    Object& rack = launch.GetWorld().NewObject("Short Rack");
    // Kept inactive while its fields are filled in, so that the creator first runs with its
    // character, picker and list in place.
    rack.SetActive(false);
    auto& dresses = rack.Add<DemoCharacterCreator>();
    dresses.character = character;
    dresses.colorPickerControl = picker;
    dresses._outfits = {*dress};
    rack.SetActive(true);
    dresses.IndexUp("Overall");
    auto& fitting = *Find<scenes::creator::Fitting>();
    fitting.creator = dresses;
    // The step must fail before anything is taken off, so the dress is still worn afterwards.
    EXPECT_THROW(fitting.Step(scenes::creator::kChoices.front(), +1), Fault);
    EXPECT_EQ(Worn(Overall), "Garment_Overall_Dress01");

    // A body without the material that is being edited, or that is to be.
    SkinnedMeshRenderer& body = *character->GetCharacterBody();
    creator->SelectSkin();
    const Color swatch = picker->Swatches[0]->color;
    body.SetSharedMaterial(nullptr, kSkinSlot);
    EXPECT_THROW(picker->SetHSV(0, 1, 1), Fault);
    // The swatch is unchanged, so the missing material is noticed before the picker stores the new
    // colour.
    EXPECT_EQ(picker->Swatches[0]->color, swatch);
    EXPECT_THROW(creator->ToggleTop(), Fault);
    body.SetSharedMaterial(nullptr, kEyeSlot);
    EXPECT_THROW(creator->SelectEyes(), Fault);
    // The failed switch to the eyes leaves the picker on the skin, with no half-made change of
    // selection.
    EXPECT_TRUE(picker->IsEditing(ColorPickerControl::ReferneceSet::Skin));
}

TEST_F(Creator, AReplacementTakesOverTheSpinner) {
    Object& newcomer = launch.GetWorld().NewObject("Newcomer");
    creator->ReplaceCharacter(scenes::AddFigure(newcomer));
    creator->Spinner->spinDir = 4;
    RunFrames(1);
    EXPECT_FALSE(character);
    // One frame turns the figure by the whole of spinDir, 4 degrees. The spin then dies down, and
    // after 42 frames in all about half of it is left.
    EXPECT_NEAR(newcomer.Euler().y, 4, 0.01f);
    RunFrames(41);
    EXPECT_NEAR(creator->Spinner->spinDir, 2, 0.05f);
}

}  // namespace
}  // namespace game
