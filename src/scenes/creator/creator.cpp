/*
 * Puts the character creator together from the wardrobe, the dressing room and the screen. One
 * dresser is stocked with garments, skins, eyes and make-up, and a second is given the same lists,
 * so that both step through the same things in the same order. `FirstLook` then dresses the figure
 * in the first entry of each list. The order in `BuildCreator` matters: the figure must exist
 * before its materials are copied, and the first dresser must be complete before the second is
 * filled from it.
 */
#include "scenes/creator/creator.h"

#include <algorithm>

#include "engine/assets/texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "scenes/common/dressing_room.h"
#include "scenes/common/sound_manager.h"
#include "scenes/creator/panels.h"
#include "scenes/passenger/passenger.h"

namespace scenes {
namespace {

using namespace creator;

// Used twice, for what the figure wears at first and for where each rack begins, so that the two
// agree.
constexpr std::string_view kFirstLook = "Student";
constexpr float kFigureHeight = 1.8f;

struct Shade {
    const char* name;
    std::array<Color, 5> colors;  ///< the first of the material's, in the order of the presets
};

constexpr Color kLashes = Rgb(0x2A1A22);
constexpr Shade kSkins[] = {
    {"Chestnut", {Rgb(0xB07048), Rgb(0x9E5038), Rgb(0x2A1A1E), kLashes, Rgb(0xCA8052)}},
    {"Cocoa", {Rgb(0x85502F), Rgb(0x783A28), Rgb(0x1E161C), kLashes, Rgb(0xA8683F)}},
    {"Airsick", {Rgb(0xB5D68A), Rgb(0x86B866), Rgb(0x3F5A2A), kLashes, Rgb(0xDCF2B0)}},
    {"Sunburnt", {Rgb(0xF79A80), Rgb(0xEE5648), Rgb(0xE9C46A), kLashes, Rgb(0xFFBFA0)}},
    {"Porcelain", {Rgb(0xFCDCC6), Rgb(0xF4A696), Rgb(0x8A5A2A), kLashes, Rgb(0xFFF0DC)}},
    {"Peach", {Rgb(0xF9C3A0), Rgb(0xF0907C), Rgb(0x9A3A1C), kLashes, Rgb(0xFFE0B8)}},
    {"Honey", {Rgb(0xE8A878), Rgb(0xDC765C), Rgb(0x5A3422), kLashes, Rgb(0xFFC18A)}},
    {"Caramel", {Rgb(0xD0925F), Rgb(0xBE6C48), Rgb(0x38221A), kLashes, Rgb(0xEFA76D)}},
};

constexpr Color kPupil = Rgb(0x160E14);
constexpr Color kSclera = Rgb(0xFFFDF8);
// These give four colours, which leaves the fifth at its default; `Tinted` writes that one only if
// there is a fifth property.
constexpr Shade kEyes[] = {
    {"Hazel", {Rgb(0xC98A3C), Rgb(0x6B3A1A), kPupil, kSclera}},
    {"Grey", {Rgb(0xC5D0DE), Rgb(0x5C6A85), kPupil, kSclera}},
    {"Violet", {Rgb(0xC9A2FF), Rgb(0x6A3FC0), kPupil, kSclera}},
    {"Night Flight", {Rgb(0xFFB03C), Rgb(0xA8401E), kPupil, Rgb(0xFFD2CC)}},
    {"Green", {Rgb(0x7FD98F), Rgb(0x2A8058), kPupil, kSclera}},
    {"Blue", {Rgb(0x6CC4FF), Rgb(0x2A6CC0), kPupil, kSclera}},
};

// Makes one material for each shade, as a copy of `base`, so the body's own material stays as it
// was. Colours and properties are paired by position until the shorter list ends, and whatever is
// not paired keeps the value it had in `base`.
std::vector<std::shared_ptr<Material>> Tinted(const Material& base, std::span<const Shade> shades,
                                              std::span<const std::string_view> properties) {
    std::vector<std::shared_ptr<Material>> materials;
    for (const Shade& shade : shades) {
        Material& material = *materials.emplace_back(base.Copy());
        material.name = shade.name;
        for (std::size_t i = 0; i < std::min(shade.colors.size(), properties.size()); ++i)
            material.SetColor(properties[i], shade.colors[i]);
    }
    return materials;
}

/// Each slot's templates in a ring that starts with what `look` wears there, or else with its placeholder.
std::vector<Ref<Object>> Racks(const Wardrobe& wardrobe, const Vorn_CharacterObject& look) {
    const std::vector<Ref<Object>> worn = look.GetOutfitsList();
    std::vector<Ref<Object>> racks;
    for (int slot = 0; slot < kOutfitTypeCount; ++slot) {
        // All slots share one flat list, so this marks where the current one begins. If slot 0
        // added three garments, slot 1 starts at 3.
        const auto start = std::ssize(racks);
        for (const Garment& garment : wardrobe.garments)
            if (garment.slot == static_cast<OutfitType>(slot)) racks.emplace_back(garment.worn->GetObject());
        if (start == std::ssize(racks)) continue;  // nothing is made for this slot
        // Only this slot's part of the list is searched. At least one garment is in it by now, so
        // stepping back from the end below still lands in the same slot.
        auto first = std::find_first_of(racks.begin() + start, racks.end(), worn.begin(), worn.end());
        if (first == racks.end()) --first;  // placeholders are listed last
        // Rotating keeps the order of the ring: with A, B, C, P in the rack and C worn, it becomes
        // C, P, A, B.
        std::rotate(racks.begin() + start, first, racks.end());
    }
    return racks;
}

/// Copies of the accessories, named for the screen: "accessory_blush.png" is "Blush".
std::vector<std::shared_ptr<Texture>> MakeUp(const Wardrobe& wardrobe) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const auto& accessory : wardrobe.accessories) {
        // The texture is a new one made from the image, so it can be renamed without changing the
        // wardrobe's. The wrap mode is not part of the image and is copied separately below.
        std::string& name = textures.emplace_back(std::make_shared<Texture>(accessory->image))->name;
        // For a name without an underscore, `find` gives `npos`, and adding 1 wraps it to 0, so
        // the whole name is kept.
        name = accessory->name.substr(accessory->name.find('_') + 1);
        name = name.substr(0, name.find('.'));
        // This shift is right only for a lower-case ASCII letter, so the part after the underscore
        // has to start with one.
        name.front() = static_cast<char>(name.front() - 'a' + 'A');
        textures.back()->wrap = accessory->wrap;
    }
    return textures;
}

/// Puts on the first entry of each list, which is where the steppers start. An empty list leaves the body as it is.
class FirstLook final : public Component {
public:
    FirstLook(std::shared_ptr<Vorn_CharacterObject> look, Ref<CharacterDresser> dresser)
        : look_(std::move(look)), dresser_(dresser) {}

private:
    // The look goes on first, and the presets follow, so that skin, eyes and accessories end up as
    // the front entries of the lists.
    void OnCreate() override {
        OutfitSystem& character = *dresser_->character;
        look_->ApplyAtOnce(character);
        const CharacterDresser& dresser = *dresser_;
        if (!dresser.skinPresets.empty()) character.SetSkin(dresser.skinPresets.front(), false);
        if (!dresser.eyesPresets.empty()) character.SetEyes(dresser.eyesPresets.front());
        if (!dresser.accessories.empty()) character.SetAccessories(dresser.accessories.front());
    }

    std::shared_ptr<Vorn_CharacterObject> look_;
    Ref<CharacterDresser> dresser_;
};

// Takes the base materials from the first skinned renderer under the character, which must
// therefore have its body already.
void Stock(CharacterDresser& dresser, const Wardrobe& wardrobe, OutfitSystem& character) {
    const Renderer& body = *character.GetObject().GetInChildren<SkinnedMeshRenderer>();
    dresser.character = character;
    dresser._outfits = Racks(wardrobe, *wardrobe.Preset(kFirstLook));
    dresser.skinPresets = Tinted(*body.SharedMaterial(kSkinSlot), kSkins, kSkinColorProperties);
    dresser.eyesPresets = Tinted(*body.SharedMaterial(kEyeSlot), kEyes, kEyeColorProperties);
    dresser.accessories = MakeUp(wardrobe);
}

// The spinner is copied along with the lists, so `model` needs to have it before this is called.
void StockAlike(CharacterDresser& dresser, const CharacterDresser& model) {
    dresser.character = model.character;
    dresser._outfits = model._outfits;
    dresser.skinPresets = model.skinPresets;
    dresser.eyesPresets = model.eyesPresets;
    dresser.accessories = model.accessories;
    dresser.Spinner = model.Spinner;
}

// The look area and the spinner share one object. What is passed in as `character` is the
// turntable, and the figure turns because it is a child of it.
CharacterSpinner& AddSpinner(Object& canvas, Object& character) {
    Object& area = NewElement(canvas, "Spinner");
    area.Add<LookArea>().sensitivity = 100;
    auto& spinner = area.Add<CharacterSpinner>();
    spinner.character = character;
    return spinner;
}

}  // namespace

void BuildCreator(World& world) {
    // This lives only as long as the function. What the screen needs later is taken from it as
    // references to objects, copied textures and a shared preset.
    const Wardrobe wardrobe(world);
    // The screen calls a garment by the name of its renderer.
    for (const Garment& garment : wardrobe.garments)
        if (!garment.title.empty()) garment.worn->GetObject().Child(0).SetName(garment.title);

    const DressingRoom room = AddDressingRoom(world, kFigureHeight);
    Object& figure = room.turntable.NewChild("Character");
    OutfitSystem& character = AddFigure(figure);
    Object& canvas = ui::NewCanvas(world, "Creator");

    auto& full = canvas.Add<DemoCharacterCreator>();
    Stock(full, wardrobe, character);
    full.Spinner = AddSpinner(canvas, room.turntable);
    full.colorPickerControl = canvas.Add<ColorPickerControl>();
    auto& lean = canvas.Add<CharacterCustomization>();
    StockAlike(lean, full);
    figure.Add<FirstLook>(wardrobe.Preset(kFirstLook), full);

    auto& fitting = canvas.Add<Fitting>();
    fitting.creator = full;
    fitting.shuffler = lean;
    fitting.sounds = AddSoundManager(world);
    fitting.camera = room.camera.Add<PortraitCamera>();
    fitting.camera->spinner = full.Spinner;
    // The screen comes last, because the pages reach the picker, the dresser and the character
    // through `fitting`.
    fitting.camera->stage = AddScreen(canvas, fitting);
}

}  // namespace scenes
