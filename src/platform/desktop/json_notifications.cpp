/*
 * Keeps reminders and channels in one JSON document. The constructor loads an existing file and
 * passes its contents to Restore, while Save rebuilds the whole document from Channels and
 * Scheduled and leaves the writing to the BackgroundFile. ToJson and ReadNotification must agree
 * on the keys, or saved reminders will be taken for damage.
 */
#include "platform/desktop/json_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/desktop/files.h"

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;
constexpr int kIndent = 2;

Json ToJson(const Notification& reminder) {
    return {
        {"title", reminder.title},         {"text", reminder.text},
        {"smallIcon", reminder.smallIcon}, {"largeIcon", reminder.largeIcon},
        {"channel", reminder.channel},     {"fireTime", reminder.fireTime.time_since_epoch().count()},
    };
}

Notification ReadNotification(const Json& entry) {
    // `at` throws on a missing key, which Load treats as damage. The number is read as seconds, so
    // ToJson has to write it in the same unit.
    const Date fireTime(std::chrono::seconds(entry.at("fireTime").get<std::int64_t>()));
    // Filled by position, in an order that differs from ToJson's: the time comes before the
    // channel.
    return {entry.at("title"),     entry.at("text"), entry.at("smallIcon"),
            entry.at("largeIcon"), fireTime,         entry.at("channel")};
}

}  // namespace

// These stand outside the unnamed namespace, beside their types, where the JSON library looks them
// up. A name that is not in the table reads as the first entry, `Default`.
NLOHMANN_JSON_SERIALIZE_ENUM(Importance,
                             {{Importance::Default, "default"}, {Importance::Low, "low"}, {Importance::High, "high"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, description, importance)

JsonNotifications::JsonNotifications(const std::filesystem::path& dataFolder) : file_(dataFolder / kFileName) {
    std::error_code ignored;
    if (std::filesystem::exists(dataFolder / kFileName, ignored)) Load(dataFolder / kFileName);
}

Date JsonNotifications::Now() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

void JsonNotifications::Load(const std::filesystem::path& file) {
    // Syntax errors, missing keys and wrong types all derive from the one exception caught below.
    try {
        const Json document = Json::parse(ReadSmallFile(file, kMaxFileBytes).value_or(""));
        std::vector<Notification> reminders;
        for (const Json& entry : document.at("reminders")) reminders.push_back(ReadNotification(entry));
        // Both parts are converted before Restore runs, so damage in either leaves nothing half
        // loaded.
        Restore(std::move(reminders), document.at("channels"));
    } catch (const Json::exception&) {
        SetAside(file);
        engine::LogWarning("{} is damaged: starting afresh", file.string());
    }
}

void JsonNotifications::Save() {
    Json document{{"channels", Channels()}, {"reminders", Json::array()}};
    for (const Notification& reminder : Scheduled()) document["reminders"].push_back(ToJson(reminder));
    // Replacing invalid UTF-8 keeps a badly encoded title from throwing here.
    file_.Replace(document.dump(kIndent, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace platform
