/*
 * Holds the tables that tie the words for option values to the values themselves.
 */
#include "app/options.h"

namespace app {

using platform::Reachability;

const std::map<std::string, game::GameMode> kModeNames = {{"checkpoint", game::GameMode::Checkpoint},
                                                          {"aircraft", game::GameMode::Aircraft}};

const std::map<std::string, Ads> kAdsNames = {
    {"house", Ads::House}, {"admob-only", Ads::AdMobOnly}, {"no-fill", Ads::NoFill}, {"none", Ads::None}};

// "auto" maps to an empty optional, the same as leaving the option out, whereas "none" is a value
// of its own that forces the network to be unreachable.
const std::map<std::string, std::optional<Reachability>> kNetworkNames = {{"auto", std::nullopt},
                                                                          {"lan", Reachability::Lan},
                                                                          {"carrier", Reachability::Carrier},
                                                                          {"none", Reachability::None}};

}  // namespace app
