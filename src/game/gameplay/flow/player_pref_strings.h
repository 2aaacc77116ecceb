#pragma once

#include <string_view>

namespace game {

/// The names under which progress is saved.
struct PlayerPrefStrings {
    static constexpr std::string_view PlayerCash = "_plyercash";
    static constexpr std::string_view LevelNumber = "_levelNumber";  ///< 1 when there is none
};

}  // namespace game
