/*
 * Finds a layer by its name in a fixed table, matching case and spaces exactly.
 */
#include "game/layers.h"

#include <utility>

namespace game::layers {

std::optional<engine::Layer> Named(std::string_view name) {
    using engine::Layer;
    constexpr std::pair<std::string_view, Layer> kNames[] = {
        {"Default", Layer::Default},
        {"Ignore Raycast", Layer::IgnoreRaycast},
        {"UI", Layer::UI},
        {"Ground", kGround},
        {"Player", kPlayer},
        {"Passenger", kPassenger},
        {"Fist", kFist},
        {"Held Item", kHeldItem},
        {"Garment", kGarment},
        {"X-Ray Only", kXRayOnly},
    };
    for (const auto& [known, layer] : kNames)
        if (known == name) return layer;
    // Default is a real answer, so an unknown name gives an empty optional that the caller can
    // tell apart from it.
    return std::nullopt;
}

}  // namespace game::layers
