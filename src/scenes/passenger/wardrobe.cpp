/*
 * Reads garments and ready-made looks from two data files and turns them into templates and
 * presets that scenes can ask for by name. Garments are loaded first, because a preset refers to
 * them by name and points to their templates. The same garment records later serve to stock the
 * clothing catalogue and to build the items that a player picks up, so colours and slots agree
 * between what is worn and what is held.
 */
#include "scenes/passenger/wardrobe.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/parse.h"
#include "engine/render/instantiate.h"
#include "game/gameplay/items/outline.h"
#include "game/layers.h"
#include "game/outfits/passenger/cloth_manager.h"
#include "game/outfits/system/naming.h"
#include "game/outfits/system/outfit_followers.h"
#include "scenes/common/data_file.h"
#include "scenes/items/item.h"

namespace scenes {
namespace {

using Json = nlohmann::json;

constexpr Color kComesOffColor = Rgb(0xFFC93C);  ///< like the grab button; green is for what would go on
constexpr float kComesOffWidth = 5;
// One weight for whatever garment is picked up.
constexpr float kPickupKilograms = 0.5f;

// The strings are the keys in the file, letter for letter, so an odd spelling must stay as it is
// on both sides. Fields of `BodyShape` fit in the same table because the preset inherits them.
constexpr std::pair<const char*, float Vorn_CharacterObject::*> kPresetNumbers[] = {
    {"Gender", &BodyShape::Gender},
    {"ChestSize", &BodyShape::ChestSize},
    {"FaceShape", &BodyShape::FaceShape},
    {"LashLength", &BodyShape::LashLength},
    {"BrowSize", &BodyShape::BrowSize},
    {"EarTipLength", &BodyShape::EarTipLength},
    {"EyeSocketRotation", &BodyShape::EyeSocketRotation},
    {"EyeUp", &BodyShape::EyeUp},
    {"EyeDown", &BodyShape::EyeDown},
    {"EyeSquare", &BodyShape::EyeSquare},
    {"NoseWidth", &BodyShape::NoseWidth},
    {"NoseUp", &BodyShape::NoseUp},
    {"NoseDown", &BodyShape::NoseDown},
    {"NoseBridgeAngle", &BodyShape::NoseBridgeAngle},
    {"MouthWide", &BodyShape::MouthWide},
    {"MouthThin", &BodyShape::MouthThin},
    {"pupilSize", &Vorn_CharacterObject::pupilSize},
    {"irisSize", &Vorn_CharacterObject::irisSize},
    {"outerIrisColorSharpness", &Vorn_CharacterObject::outerIrisColorSharpness},
    {"innerIrisColorShapness", &Vorn_CharacterObject::innerIrisColorShapness},
};

std::vector<Color> ReadColors(const Json& list, std::size_t count) {
    std::vector<Color> colors;
    // A list that is too short throws at `at`; entries beyond `count` are ignored.
    for (std::size_t i = 0; i < count; ++i) colors.push_back(HexColor(list.at(i).get<std::string>()));
    return colors;
}

GarmentColors ReadGarmentColorList(const Json& list) {
    GarmentColors colors;
    std::ranges::copy(ReadColors(list, colors.size()), colors.begin());
    return colors;
}

template <class Vector>
Vector ReadVector(const Json& record, const char* key, Vector fallback) {
    // A key that is there must hold a number for every component; only a missing key gives the
    // fallback.
    if (record.contains(key))
        for (int i = 0; i < Vector::length(); ++i) fallback[i] = record.at(key).at(i);
    return fallback;
}

// Throws on an unknown name, so a misspelt slot stops the loading instead of landing in some other
// slot.
OutfitType ReadSlot(const std::string& name) {
    if (const std::optional<OutfitType> slot = ParseOutfitType(name)) return *slot;
    throw std::invalid_argument(name + " is not a slot");
}

// Alternate looks stay active in the template: the outline must see them, and the garment hides them as it is put on.
Outfit& NewGarmentTemplate(World& world, const Garment& garment, const Json& record) {
    Object& object = world.NewTemplate(garment.name, TemplatePath(garment.name));
    object.SetLayer(layers::kGarment);
    // A garment may come without a model, and then has nothing to outline. One with alternates
    // needs it, since their visuals are looked up by name in the tree that is built here.
    if (record.contains("model")) {
        InstantiateInto(*Service<Assets>().LoadModel(record.at("model").get<std::string>()), object);
        AddOutline(object);
        object.Get<Outline>()->SetOutlineColor(kComesOffColor);
        object.Get<Outline>()->SetOutlineWidth(kComesOffWidth);
    }
    auto& outfit = object.Add<Outfit>();
    outfit.Type = garment.slot;
    outfit.AttachPoint = record.value("attachPoint", "");
    for (const Json& look : record.value("alternates", Json::array()))
        outfit.AlternateVisual.push_back(
            {ReadSlot(look.at("slot")), object.Require(look.at("visual").get<std::string>())});
    for (const Json& clash : record.value("incompatible", Json::array()))
        outfit.IncompatibleSets.push_back({ReadSlot(clash.at("slot")), clash.value("destroy", false)});
    if (record.value("followsBlendShapes", false)) object.Add<OutfitFollowBlendShapes>();
    if (record.contains("heightOffset")) object.Add<OutfitHeightChange>().HeightOffset = record.at("heightOffset");
    return outfit;
}

Garment ReadGarment(World& world, const Json& record) {
    Garment garment{.name = record.at("name"),
                    .title = record.value("title", ""),
                    .slot = ReadSlot(record.at("slot")),
                    .price = record.value("price", 0),
                    .pickupModel = record.value("pickup", "")};
    // Needs the name and slot read above, and must precede the painting, which works on the
    // template's object.
    garment.worn = NewGarmentTemplate(world, garment, record);
    if (record.contains("colors")) {
        garment.colors = ReadGarmentColorList(record.at("colors"));
        PaintGarment(garment.worn->GetObject(), garment.colors);
    }
    return garment;
}

std::shared_ptr<Vorn_CharacterObject> ReadPreset(const Wardrobe& wardrobe, const Json& record) {
    auto preset = std::make_shared<Vorn_CharacterObject>();
    preset->name = record.at("name");
    for (const Json& entry : record.at("outfits"))
        preset->outfits.push_back({ReadSlot(entry.at("type")),
                                   wardrobe.Named(entry.at("outfit").get<std::string>()).worn->GetObject(),
                                   ReadGarmentColorList(entry.at("colors"))});
    preset->SkinColor = ReadColors(record.at("SkinColor"), kSkinColorProperties.size());
    preset->EyeColor = ReadColors(record.at("EyeColor"), kEyeColorProperties.size());
    preset->skinAccessory = Service<Assets>().LoadTexture(record.at("skinAccessory").get<std::string>());
    // A number that the record leaves out becomes 0.
    for (const auto& [key, field] : kPresetNumbers) (*preset).*field = record.value(key, 0.0f);
    preset->EyeSocketPosition = ReadVector(record, "EyeSocketPosition", Vec3());
    // Falls back to 1 on each axis, not 0, which would shrink the socket to nothing.
    preset->EyeSocketScale = ReadVector(record, "EyeSocketScale", Vec3(1));
    preset->innerIrisColorOffset = ReadVector(record, "innerIrisColorOffset", Vec2());
    return preset;
}

/// It stands on the fist and shows the player its front.
void HoldUp(InteractableItem& pickup, OutfitType slot) {
    constexpr float kClothesScale = 0.68f;
    constexpr float kAboveTheGrip = 0.045f;
    const bool clothes = slot == OutfitType::Top || slot == OutfitType::Bottom || slot == OutfitType::Overall;
    // Set before the offset below, which reads the scale back. Other garments keep the scale that
    // the item already has.
    if (clothes) pickup.pickedScale = Vec3(kClothesScale);
    pickup.pickedRotation = {0, 190, 0};
    // Lifts by the top of the model's bounds, scaled as it will be held. Clothes that reach 0.5
    // above their origin get 0.5 * 0.68 + 0.045, which is 0.385.
    pickup.pickedOffset = kUp * (kAboveTheGrip + ModelBounds(pickup.GetObject()).max.y * pickup.pickedScale.y);
}

}  // namespace

Wardrobe::Wardrobe(World& world) {
    ReadDataFile("wardrobe.json", [&](const Json& file) {
        for (const Json& record : file.at("garments")) garments.push_back(ReadGarment(world, record));
        for (const Json& path : file.at("accessories"))
            accessories.push_back(Service<Assets>().LoadTexture(path.get<std::string>()));
    });
    // Must follow the garments: `ReadPreset` calls `Named` on this half-built wardrobe, which
    // raises a fault for one that is not loaded yet.
    ReadDataFile("presets.json", [this](const Json& file) {
        for (const Json& record : file.at("presets")) presets.push_back(ReadPreset(*this, record));
    });
}

// The reference points into `garments`, so it holds only while that list is left alone. If two
// share a name, the first is found; if none has it, this raises a fault and does not return.
const Garment& Wardrobe::Named(std::string_view name) const {
    for (const Garment& garment : garments)
        if (garment.name == name) return garment;
    RaiseFault(fmt::format("there is no garment named \"{}\"", name));
}

// Hands out the shared preset and no copy, so a change made by one holder shows for the others.
std::shared_ptr<Vorn_CharacterObject> Wardrobe::Preset(std::string_view name) const {
    for (const auto& preset : presets)
        if (preset->name == name) return preset;
    RaiseFault(fmt::format("there is no look named \"{}\"", name));
}

// Puts every garment into the full list, then sorts it by whether it has a pickup model: one
// without counts as a default outfit, one with gets a pickup template of its own. It appends, so a
// second call on the same catalogue would list everything twice.
void Wardrobe::Stock(ClothManager& catalogue) const {
    catalogue.transparentMaterial = Service<Assets>().LoadMaterial("Materials/Preview");
    for (const Garment& garment : garments) {
        catalogue.allOutfits.push_back(garment.worn);
        if (garment.pickupModel.empty()) {
            catalogue.defaultOutfits.push_back(garment.worn);
        } else {
            Object& pickup = MakePickup(World::Current().NewTemplate(garment.name), garment).GetObject();
            catalogue.outfitsIntractablePrefabs.push_back(pickup.Get<Outfit>());
        }
    }
}

InteractableItem& MakePickup(Object& object, const Garment& garment) {
    InteractableItem& item = MakeItem(object, garment.pickupModel, kPickupKilograms);
    item.isOutfitItem = true;
    item.isDashboardItem = false;
    item.hitEffect = false;  // or each garment tossed aside for the next would start a fight
    item.itemPrice = garment.price;
    // Comes after `MakeItem`, because it measures the model that the item was given.
    HoldUp(item, garment.slot);
    // Carries only the slot, without the attach point, alternates or clashes of the worn template.
    // `Stock` fetches this component to list the pickup.
    object.Add<Outfit>().Type = garment.slot;
    PaintGarment(object, garment.colors);
    return item;
}

}  // namespace scenes
