/*
 * Turns clicks on the creator's screen into changes to the character: stepping through garments,
 * skin, eyes and make-up, aiming the colour picker, and a short random whirl. Single steps go
 * through `creator` and the whirl through `shuffler`; both must dress the same character, because
 * the results of either are checked on the creator's. ContinueFrom hands the place in the lists
 * from one to the other, and `whirling_` blocks steps meanwhile. Titles and colours are read back
 * from what the character wears, so no copy of them is kept here.
 */
#include "scenes/creator/fitting.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/label.h"
#include "game/gameplay/flow/sound_manager.h"
#include "game/outfits/system/garment_colors.h"
#include "game/outfits/system/naming.h"
#include "game/outfits/system/outfit.h"
#include "scenes/passenger/passenger_controller.h"

namespace scenes::creator {
namespace {

using Kind = Choice::Kind;

constexpr std::string_view kNone = "None";  ///< an empty slot, and the make-up that is none
constexpr float kFadeSeconds = 0.25f;
constexpr int kWhirlTicks = 12;
constexpr float kWhirlTickSeconds = 0.07f;

/// The slots that a surprise changes, and whether it may leave them empty.
constexpr std::pair<OutfitType, bool> kShuffled[] = {{OutfitType::Top, false},  {OutfitType::Bottom, false},
                                                     {OutfitType::Feet, false}, {OutfitType::HairFront, false},
                                                     {OutfitType::Hat, true},   {OutfitType::Face, true}};

constexpr std::array kShowingOff{party_piece::kWave, party_piece::kModel, party_piece::kChef};

// Only for choices of kind Outfit: a name that is no slot raises a fault, so callers look at the
// kind first.
OutfitType SlotOf(const Choice& choice) {
    const std::optional<OutfitType> slot = ParseOutfitType(choice.name);
    if (!slot) RaiseFault("this choice is not a garment");
    return *slot;
}

/// A slot's garment, hidden or not; none for a placeholder.
Ref<Outfit> GarmentIn(const OutfitSystem& character, OutfitType slot) {
    const Ref<Object> garment = character.Registered(slot);
    const Ref<Outfit> outfit = garment ? garment->Get<Outfit>() : nullptr;
    return outfit && !outfit->IsPlaceholder() ? outfit : nullptr;
}

}  // namespace

void Fitting::OnStart() {
    AimPicker();
    Actor().CrossFade(party_piece::kWave, kFadeSeconds);
}

void Fitting::OnUpdate() {
    // The exchange stores the new state and returns the old, so the sound plays once as dizziness
    // sets in and not in every frame of it.
    const bool wasDizzy = std::exchange(dizzy_, Actor().GetBool("Dizzy"));
    if (dizzy_ && !wasDizzy) sounds->PlayEffect(SoundEffect::NoiseReaction);
}

void Fitting::Step(const Choice& choice, int direction) {
    // During a whirl the shuffler moves the outfit on, and the creator learns of its place only at
    // the end.
    if (whirling_) return;
    const bool up = direction > 0;
    switch (choice.kind) {
        case Kind::Outfit:
            Uncover(*creator, SlotOf(choice));
            up ? creator->IndexUp(choice.name) : creator->IndexDown(choice.name);
            break;
        case Kind::Skin:
            up ? creator->IndexUpSkin() : creator->IndexDownSkin();
            KeepAccessory(*creator);
            break;
        case Kind::Eyes: up ? creator->IndexUpEyes() : creator->IndexDownEyes(); break;
        case Kind::Accessory: up ? creator->IndexUpAcc() : creator->IndexDownAcc(); break;
    }
    OpenColours(choice);
}

/// Takes off whatever hides the slot: the dress, for a top.
void Fitting::Uncover(CharacterDresser& dresser, OutfitType slot) const {
    const auto hides = [slot](const Ref<Outfit>& outfit) {
        // The covering garment names the slots it excludes, so each worn garment is asked, not the
        // one to be uncovered.
        return outfit && std::ranges::count(outfit->IncompatibleSets, slot, &IncompatibleSets::type) > 0;
    };
    for (int i = 0; i < kOutfitTypeCount; ++i) {
        const auto other = static_cast<OutfitType>(i);
        if (!hides(GarmentIn(Character(), other))) continue;
        // Once round the slot's list at most: it ends on its placeholder, if it has one.
        const std::string_view name = OutfitTypeName(other);
        // With three garments and a placeholder in the list the count is 4, so at most four steps
        // down are taken, and fewer if the placeholder comes up sooner. The bound keeps a list
        // with no placeholder from looping for ever.
        const auto rack = std::ranges::count(dresser._outfits, name,
                                             [](const Ref<Object>& garment) { return CategoryOf(garment->Name()); });
        for (auto step = rack; step > 0 && GarmentIn(Character(), other); --step) dresser.IndexDown(name);
        Expect(!GarmentIn(Character(), other), "the list of a garment that covers another has no placeholder");
    }
}

/// Each skin is a material of its own, with whatever make-up it last had.
void Fitting::KeepAccessory(const CharacterDresser& dresser) const {
    Character().SetAccessories(At(dresser.accessories, dresser.accessoriesIndex));
}

void Fitting::OpenColours(const Choice& choice) {
    // Keeps the address, not a copy: the choice must live on, as the entries of kChoices do, and
    // the wardrobe compares addresses to mark the chosen row.
    chosen_ = &choice;
    OpenPage(Page::Colours);
}

void Fitting::OpenPage(Page page) {
    page_ = page;
    if (page == Page::Colours) AimPicker();
    camera->Show(page == Page::Colours ? chosen_->shot : page == Page::Body ? Shot::Figure : Shot::Face);
}

void Fitting::AimPicker() {
    switch (chosen_->kind) {
        // Leaves at once, so the swatch and caption below are set here only for skin, eyes and
        // make-up.
        case Kind::Outfit: return creator->SetColorPickerObject(chosen_->name);
        case Kind::Skin: creator->SelectSkin(); break;
        case Kind::Eyes: creator->SelectEyes(); break;
        case Kind::Accessory: creator->SelectAcc(); break;
    }
    Picker().ChangeSwatch(0);
    Picker().objectName->text = chosen_->caption;
}

void Fitting::CopyColoursTo(const Choice& choice) {
    const Ref<Renderer> target = Worn(choice);
    if (!target) return;
    creator->CopyColor(choice.name);
    // Hair has a second look, for under a hat.
    GarmentColors colors{};
    // Reads the target's material only after CopyColor has run, then paints from its parent object
    // so that the other look is reached too.
    ReadGarmentColors(*target->SharedMaterial(), colors);
    PaintGarment(*target->GetObject().Parent(), colors);
}

void Fitting::Surprise() {
    // A press during a whirl finds the flag already set and starts no second one.
    if (!std::exchange(whirling_, true)) StartSequence(Whirl());
}

Sequence Fitting::Whirl() {
    camera->TurnCharacter();
    shuffler->ContinueFrom(*creator);
    for (int tick = 0; tick < kWhirlTicks; ++tick) {
        Shuffle();
        OpenColours(kChoices.front());
        sounds->PlayClick();
        co_await WaitSeconds(kWhirlTickSeconds);
    }
    // The creator takes over the final look before the flag falls, or the next step would go on
    // from where it stood before the whirl.
    creator->ContinueFrom(*shuffler);
    whirling_ = false;
    sounds->PlayEffect(SoundEffect::Cash);
    Actor().CrossFade(At(kShowingOff, Dice().Index(kShowingOff.size())), kFadeSeconds);
}

void Fitting::Shuffle() {
    constexpr float kEven = 0.5f;
    for (const auto& [slot, mayBeEmpty] : kShuffled) {
        Uncover(*shuffler, slot);
        const std::string name(OutfitTypeName(slot));
        if (Dice().Chance(kEven)) shuffler->OutFitInstentiate(name);
        // A placeholder in a slot that must be filled gets one step up, for instance a top just
        // uncovered by taking off a dress. Hat and glasses may stay empty.
        if (!mayBeEmpty && !GarmentIn(Character(), slot)) shuffler->IndexUp(name);
    }
    if (Dice().Chance(kEven)) shuffler->IndexUpSkin();
    if (Dice().Chance(kEven)) shuffler->IndexUpEyes();
    KeepAccessory(*shuffler);
}

Ref<Renderer> Fitting::Worn(const Choice& choice) const {
    const Ref<Outfit> outfit = choice.kind == Kind::Outfit ? GarmentIn(Character(), SlotOf(choice)) : nullptr;
    // GarmentIn also finds hidden garments; one that is not running counts as covered and gives no
    // renderer.
    return outfit && outfit->IsRunning() ? outfit->GetObject().GetInChildren<Renderer>(Among::All) : nullptr;
}

std::string_view Fitting::Title(const Choice& choice) const {
    // Cuts a suffix in brackets: "Fur (Instance)" becomes "Fur". With no " (" the find gives npos
    // and the whole name stays.
    const auto bare = [](std::string_view name) { return name.substr(0, name.find(" (")); };
    switch (choice.kind) {
        case Kind::Skin: return bare(Character().CharacterMaterial->name);
        case Kind::Eyes: return bare(Character().GetCharacterBody()->SharedMaterial(kEyeSlot)->name);
        case Kind::Accessory: return Character().CharacterMaterial->GetTexture(kAccessory)->name;
        case Kind::Outfit: break;
    }
    const Ref<Renderer> worn = Worn(choice);
    return worn ? std::string_view(worn->GetObject().Name()) : kNone;
}

Color Fitting::MainColor(const Choice& choice) const {
    const SkinnedMeshRenderer& body = *Character().GetCharacterBody();
    switch (choice.kind) {
        case Kind::Skin: return body.SharedMaterial(kSkinSlot)->GetColor(Picker().SkinReferneceIDs.front());
        case Kind::Eyes: return body.SharedMaterial(kEyeSlot)->GetColor(Picker().EyesReferneceIDs.front());
        case Kind::Accessory:
            if (Title(choice) == kNone) return kClear;
            return body.SharedMaterial(kSkinSlot)->GetColor(Picker().AccessoryReferneceIDs.front());
        case Kind::Outfit: break;
    }
    const Ref<Renderer> worn = Worn(choice);
    return worn ? worn->SharedMaterial()->GetColor(kGarmentColorProperties.front()) : kClear;
}

Animator& Fitting::Actor() const {
    return *Character().GetObject().Get<Animator>();
}

}  // namespace scenes::creator
