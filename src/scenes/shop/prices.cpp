/*
 * Looks up prices by name in a table read once from a JSON asset, and stops with a fatal error on
 * bad data or an unlisted name.
 */
#include "scenes/shop/prices.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

constexpr std::string_view kPath = "prices.json";

}  // namespace

Prices::Prices() {
    try {
        nlohmann::json::parse(Service<Assets>().ReadText(kPath)).get_to(prices_);
    } catch (const nlohmann::json::exception& error) {
        // Syntax errors and values of the wrong type both end up here.
        throw FatalError(fmt::format("{}: {}", kPath, error.what()));
    }
}

int Prices::Of(std::string_view thing) const {
    const auto found = prices_.find(thing);
    if (found == prices_.end()) throw FatalError(fmt::format("{}: \"{}\" has no price", kPath, thing));
    return found->second;
}

}  // namespace scenes
