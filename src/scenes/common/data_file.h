#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string_view>

namespace scenes {

/// Hands `read` a JSON file of the assets. Whatever is wrong with it ends the game, with the file's name.
void ReadDataFile(std::string_view path, const std::function<void(const nlohmann::json&)>& read);

}  // namespace scenes
