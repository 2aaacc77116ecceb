/*
 * Turns analytics events and ad revenue into JSON lines. Both reporters build an entry, which
 * Stamped completes and prints for Journal::Append. The file is opened and closed again for each
 * line, so nothing stays buffered between calls.
 */
#include "platform/desktop/journals.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>
#include <utility>

#include "engine/core/log.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

/// Adds the time, in seconds since 1970.
std::string Stamped(Json entry) {
    entry["time"] = std::time(nullptr);
    // An indent of -1 keeps the entry on one line, and invalid UTF-8 is replaced instead of
    // throwing.
    return entry.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void Journal::Append(std::string_view line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    // The limit is 524288 bytes. With 524200 in the file a line of 87 still fits, its line break
    // filling the last byte, while one of 88 starts a new file.
    const bool full = !error && size + line.size() >= kMaxBytes;
    if (full) std::filesystem::rename(file_, std::filesystem::path(file_) += ".old", error);

    // Truncates even if the rename failed, so the file cannot grow without end.
    std::ofstream out(file_, full ? std::ios::trunc : std::ios::app);
    out << line << '\n' << std::flush;
    if (!out && !std::exchange(warned_, true)) engine::LogWarning("Cannot write to {}", file_.string());
}

void JournalAnalytics::Record(std::string_view name, std::span<const EventParameter> parameters) {
    Json entry{{"event", name}};
    for (const EventParameter& parameter : parameters)
        std::visit([&](auto value) { entry["parameters"][std::string(parameter.name)] = value; }, parameter.value);
    journal_.Append(Stamped(std::move(entry)));
}

void JournalRevenueReports::LogAdRevenue(const AdRevenue& revenue) {
    journal_.Append(Stamped({
        {"network", revenue.monetisationNetwork},
        {"mediation", static_cast<int>(revenue.mediation)},
        {"revenue", revenue.revenue},
        {"currency", revenue.currency},
        {"ad_unit", revenue.adUnit},
        {"ad_type", revenue.adType},
    }));
}

}  // namespace platform
