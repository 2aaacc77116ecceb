/*
 * Reads a table of whole-number prices once, on construction, and answers lookups from it.
 */
#include "scenes/items/prices.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "scenes/common/data_file.h"
#include "scenes/scenes.h"

namespace scenes {
namespace {

constexpr std::string_view kPath = "prices.json";

}  // namespace

Prices::Prices() {
    ReadDataFile(kPath, [this](const nlohmann::json& file) { file.get_to(prices_); });
}

int Prices::Of(std::string_view thing) const {
    // The map's std::less<> compares a string_view directly, so no std::string is built for the
    // search.
    const auto found = prices_.find(thing);
    if (found == prices_.end())
        throw FatalError(fmt::format("{}: \"{}\" has no price", Service<Assets>().PathOf(kPath), thing));
    return found->second;
}

}  // namespace scenes
