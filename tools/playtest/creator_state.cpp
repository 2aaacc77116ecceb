// What can be asked about a character's looks. All of it is read from what is drawn.
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/animation/animator.h"
#include "engine/assets/mesh.h"
#include "engine/assets/texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/outfits/system/naming.h"
#include "game/outfits/system/outfit.h"
#include "game/outfits/system/outfit_system.h"
#include "playtest/state.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

/// Colours as "#RRGGBBAA", textures by name.
Json Described(const Material& material) {
    // Starts as an object, so a material without entries gives {} and not null.
    Json values = Json::object();
    for (const Properties::Entry& entry : material.Entries()) {
        const Pixel pixel = ToPixel(entry.value);
        // Indexing creates the key with null, and the switch then fills it. If two entries share a
        // name, the later one stays.
        Json& value = values[entry.name];
        switch (entry.type) {
            case Properties::Type::Float: value = Rounded(entry.value.x); break;
            case Properties::Type::Vector: value = Rounded(Vec3(entry.value)); break;
            // A texture entry with nothing in it keeps its key, with an empty name.
            case Properties::Type::Texture: value = entry.texture ? entry.texture->name : ""; break;
            case Properties::Type::Color:
                // Two hex digits a channel, alpha last: 255, 128, 0, 255 becomes #FF8000FF.
                value = fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
        }
    }
    return values;
}

/// `shapes`, `skin`, `eyes`, and by slot the `name` and `material` of each garment in sight.
Json Look(Object& object) {
    const Ref<game::OutfitSystem> character = object.Get<game::OutfitSystem>();
    // Null, which sets an object that wears no outfits apart from a character with nothing on.
    if (!character) return {};
    const SkinnedMeshRenderer& body = *character->GetCharacterBody();
    Json look{{"skin", Described(*body.SharedMaterial(game::kSkinSlot))},
              {"eyes", Described(*body.SharedMaterial(game::kEyeSlot))}};
    // `shapes` comes into being with the first shape, so a body without any has no such key.
    for (int i = 0; i < body.BlendShapeCount(); ++i)
        look["shapes"][body.mesh->blendShapes[i].name] = Rounded(body.BlendShapeWeight(i));
    // Inactive garments are passed over, and so are those without a renderer. Only the first
    // renderer found describes a garment, and if two share a slot, the one visited later replaces
    // the other.
    object.ForEachInChildren<game::Outfit>(Among::Active, [&look](const game::Outfit& garment) {
        if (const Ref<Renderer> renderer = garment.GetObject().GetInChildren<Renderer>())
            look[std::string(game::OutfitTypeName(garment.Type))] = {
                {"name", game::WithoutClone(garment.GetObject().Name())},
                {"material", Described(*renderer->SharedMaterial())}};
    });
    return look;
}

// Null if the object has no animator, so a script can compare this on any object.
Json AnimatorState(Object& object) {
    const Ref<Animator> animator = object.Get<Animator>();
    return animator ? Json(animator->CurrentState()) : Json();
}

}  // namespace

void AddCreatorState(Vocabulary& vocabulary) {
    vocabulary.properties.insert({{"look", Look}, {"animation", AnimatorState}});
}

}  // namespace playtest
