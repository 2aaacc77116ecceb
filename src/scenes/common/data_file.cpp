/*
 * Parses a JSON asset for a callback, and turns ordinary exceptions from reading, parsing or the
 * callback itself into a FatalError that names the file.
 */
#include "scenes/common/data_file.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "scenes/scenes.h"

namespace scenes {

void ReadDataFile(std::string_view path, const std::function<void(const nlohmann::json&)>& read) {
    try {
        read(nlohmann::json::parse(Service<Assets>().ReadText(path)));
    } catch (const FatalError&) {
        // Already fatal, so it keeps its own message.
        throw;
    } catch (const std::exception& error) {
        throw FatalError(fmt::format("{}: {}", Service<Assets>().PathOf(path), error.what()));
    }
}

}  // namespace scenes
