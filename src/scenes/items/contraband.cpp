/*
 * Turns a table of hidden goods into item templates, each with its model, price and hiding place,
 * and makes those with a fuse tip explosive.
 */
#include "scenes/items/contraband.h"

#include <fmt/core.h>

#include "scenes/items/hazards.h"
#include "scenes/items/prices.h"

namespace scenes {
namespace {

using enum InteractableHideType;

struct Smuggled {
    std::string_view name;
    std::string_view model;
    InteractableHideType place;
    std::optional<Vec3> fuseTip{};
};

// The order of the rows is the order of the result. Only a row with a fuse tip, here the dynamite,
// explodes.
constexpr Smuggled kContraband[] = {
    {"Penguin", "penguin", Chest},
    {"Kipper", "kipper", Hands},
    {"Dynamite", "dynamite", Chest, Vec3(-0.03f, 0.125f, 0)},
    {"Shampoo", "shampoo", Pockets},
    {"Lobster", "lobster", Chest},
    {"Cactus", "cactus", RightHand},
    {"Gold Bar", "gold_bar", Chest},
    {"Cheese", "cheese", Pockets},
    {"Crown", "crown", Chest},
};

}  // namespace

std::vector<BodyHidenInteractable> NewContraband(World& world) {
    constexpr Vec3 kFacingTheOfficer{0, 180, 0};
    std::vector<BodyHidenInteractable> all;
    for (const Smuggled& thing : kContraband) {
        Object& object = world.NewTemplate(std::string(thing.name));
        InteractableItem& item = MakeItem(object, fmt::format("models/contraband/{}.glb", thing.model));
        // The name is also the key to the price, so renaming a row means renaming its price too.
        item.sellPrice = Service<Prices>().Of(thing.name);
        item.pickedRotation = kFacingTheOfficer;
        if (thing.fuseTip) MakeExplosive(item, *thing.fuseTip);
        all.push_back({thing.place, object});
    }
    return all;
}

}  // namespace scenes
