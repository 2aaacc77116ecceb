#pragma once

#include <array>

#include "engine/core/color.h"
#include "game/outfits/creator/character_customization.h"
#include "game/outfits/creator/color_picker_control.h"
#include "game/outfits/creator/demo_character_creator.h"
#include "game/outfits/system/outfit_system.h"
#include "scenes/creator/portrait_camera.h"

namespace game::Vellmar {
class SoundManager;
}

namespace scenes::creator {

/// Something that can be stepped through and coloured: one row of the wardrobe.
struct Choice {
    using Kind = ColorPickerControl::ReferneceSet;

    std::string_view name;  ///< of its buttons; for a garment, that of its slot
    std::string_view caption;
    Shot shot;
    Kind kind = Kind::Outfit;
};

inline constexpr std::array<Choice, 14> kChoices{{
    {"Top", "Top", Shot::Figure},
    {"Bottom", "Bottom", Shot::Figure},
    {"Overall", "Overall", Shot::Figure},
    {"Feet", "Shoes", Shot::Figure},
    {"Gloves", "Gloves", Shot::Figure},
    {"Hat", "Hat", Shot::Head},
    {"HairFront", "Hair", Shot::Head},
    {"HairBack", "Updo", Shot::Head},
    {"Head", "Ears", Shot::Head},
    {"Face", "Glasses", Shot::Head},
    {"LowerFace", "Whiskers", Shot::Head},
    {"Skin", "Skin", Shot::Figure, Choice::Kind::Skin},
    {"Eyes", "Eyes", Shot::Face, Choice::Kind::Eyes},
    {"Accessory", "Make-up", Shot::Face, Choice::Kind::Accessory},
}};

enum class Page { Colours, Body, Face, Eyes, Iris };

/// What the creator's buttons do. The wardrobe's go to the full creator, and the surprise to the lean one.
class Fitting final : public Component {
public:
    Ref<DemoCharacterCreator> creator;
    Ref<CharacterCustomization> shuffler;
    Ref<PortraitCamera> camera;
    Ref<SoundManager> sounds;

    /// `direction` is +1 or -1. It also opens the choice's colours.
    void Step(const Choice& choice, int direction);
    void OpenColours(const Choice& choice);
    void OpenPage(Page page);
    void CopyColoursTo(const Choice& choice);
    /// Whirls through the wardrobe for a moment.
    void Surprise();

    OutfitSystem& Character() const { return *creator->character; }
    ColorPickerControl& Picker() const { return *creator->colorPickerControl; }
    Page OpenedPage() const { return page_; }
    const Choice& Chosen() const { return *chosen_; }
    /// The renderer of the garment that a choice shows now; none for an empty or covered slot.
    Ref<Renderer> Worn(const Choice& choice) const;
    /// What a choice is set to, in words.
    std::string_view Title(const Choice& choice) const;
    /// The colour that stands for it; clear if there is none.
    Color MainColor(const Choice& choice) const;

private:
    void OnStart() override;
    void OnUpdate() override;

    void AimPicker();
    void Uncover(CharacterDresser& dresser, OutfitType slot) const;
    void KeepAccessory(const CharacterDresser& dresser) const;
    Sequence Whirl();
    void Shuffle();
    Animator& Actor() const;

    const Choice* chosen_ = kChoices.data();
    Page page_ = Page::Colours;
    bool whirling_ = false;
    bool dizzy_ = false;
};

}  // namespace scenes::creator
