#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "game/gameplay/flow/game_mode.h"
#include "platform/network.h"

namespace app {

enum class Ads {
    House,      ///< both networks fill
    AdMobOnly,  ///< only the second does
    NoFill,     ///< neither does
    None,       ///< there is no ad manager at all
};

/// How one launch is set up. What is left empty, each program fills in its own way.
struct Options {
    std::string scene;  ///< where to start; by default the first scene, or the gameplay scene if there is a `mode`
    std::optional<game::GameMode> mode;
    std::optional<std::uint64_t> seed;
    std::string dataFolder;
    std::string assetsFolder;
    engine::Int2 size{1280, 720};  ///< pixels
    bool fullScreen = false;
    Ads ads = Ads::House;
    std::string remoteConfigUrl;
    std::optional<platform::Reachability> network;  ///< empty for "auto"
};

/// The words for the options' values.
extern const std::map<std::string, game::GameMode> kModeNames;
extern const std::map<std::string, Ads> kAdsNames;
extern const std::map<std::string, std::optional<platform::Reachability>> kNetworkNames;

}  // namespace app
