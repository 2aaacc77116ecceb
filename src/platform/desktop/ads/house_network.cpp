/*
 * Decides why a request fails and what an impression earns; an empty unit is reported before a
 * lost connection, and that before missing inventory.
 */
#include "platform/desktop/ads/house_network.h"

#include "engine/scene/world.h"
#include "platform/network.h"

namespace platform::house {

std::string_view FillError(bool hasInventory, std::string_view unit) {
    if (unit.empty()) return "InvalidAdUnitId";
    if (!engine::Service<Network>().IsOnline()) return "NoNetwork";
    return hasInventory ? "" : "NoFill";
}

int PriceInMicros(AdFormat format) {
    // By `AdFormat`, in the order of its enumerators.
    constexpr int kPrices[] = {400, 900, 8'000, 15'000, 5'000};
    return engine::At(kPrices, format);
}

}  // namespace platform::house
