/*
 * Shares one spelling of each scene name among its users.
 */
#pragma once

#include <string_view>

namespace game::scene_names {

inline constexpr std::string_view kMainMenu = "MainMenu";
inline constexpr std::string_view kGameplay = "Quorvant update";

}  // namespace game::scene_names
