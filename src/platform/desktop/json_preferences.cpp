/*
 * Loads integer preferences at the start and writes them back whole on each Save. The constructor
 * creates `file_` only if Load finds the path free to write to; without it, Save and Flush do
 * nothing. Parse takes all or nothing, so one bad value makes the whole file count as damaged.
 */
#include "platform/desktop/json_preferences.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/core/log.h"
#include "platform/desktop/files.h"

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr int kIndent = 2;

// Unsigned numbers are tested apart, because a huge one could turn negative as an `int64_t`.
// 2147483647 fits and 2147483648 does not, while 1.0 is refused as it is no integer.
bool FitsInt(const Json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

JsonPreferences::JsonPreferences(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kFileName;
    if (Load(file)) file_.emplace(file);
}

JsonPreferences::~JsonPreferences() {
    // Has to happen here: in the base's destructor this class's Save could no longer be reached.
    // `file_` is destroyed afterwards and waits for the write.
    Commit();
}

void JsonPreferences::Flush() {
    if (file_) file_->Flush();
}

std::optional<Preferences::Values> JsonPreferences::Parse(std::string_view text) {
    // Broken text gives a discarded value, which is not an object and so fails the next check.
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;
    Values values;
    for (const auto& entry : document.items()) {
        if (!FitsInt(entry.value())) return std::nullopt;
        values.emplace(entry.key(), entry.value().get<int>());
    }
    return values;
}

bool JsonPreferences::Load(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return true;

    if (auto values = Parse(ReadSmallFile(file, kMaxFileBytes).value_or(""))) {
        Restore(std::move(*values));
        return true;
    }
    if (const auto aside = SetAside(file)) {
        engine::LogWarning("{} is damaged: kept as {}, starting afresh", file.string(), aside->filename().string());
        return true;
    }
    engine::LogError("{} is damaged and cannot be set aside: nothing will be saved", file.string());
    return false;
}

void JsonPreferences::Save(const Values& values) {
    if (file_) file_->Replace(Json(values).dump(kIndent, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace platform
