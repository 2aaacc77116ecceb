/*
 * Moves settings through separate maps: a good download replaces `fetched_`, `Activate` copies
 * that to `active_`, and reads search `active_` before `defaults_`. Fetching alone therefore
 * changes nothing that the game reads. Values stay text until a typed getter parses them, and each
 * such getter throws `BadConfigValue` for text it cannot read.
 */
#include "platform/remote_config.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/scene/world.h"
#include "platform/mailbox.h"
#include "platform/network.h"

namespace platform {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";
constexpr std::string_view kWordsForTrue[] = {"true", "1", "yes", "on"};
constexpr std::string_view kWordsForFalse[] = {"false", "0", "no", "off", ""};

/// The number that is the whole of `text`, but for blanks round it.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    // Text of blanks alone finds nothing, and `min` turns that into removing it all. " 42 "
    // becomes "42 " here and "42" on the next line.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // "+5" is read as "5", but "+-5" keeps its plus, or it would pass for -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return engine::ParseNumber<Number>(text);
}

// Never returns, so the getters can end on it without a value.
[[noreturn]] void Reject(std::string_view key, std::string_view wanted) {
    throw BadConfigValue(fmt::format("the remote value of {} is not {}", key, wanted));
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> number = Parse<double>(text);
    // Infinities and NaN count as no number.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

void RemoteConfig::SetDefaults(const Values& defaults, engine::Callback<> done) {
    for (const auto& [key, value] : defaults) defaults_[key] = value;
    engine::Service<Mailbox>().Post(std::move(done));
}

void RemoteConfig::Fetch(engine::Callback<FetchOutcome> done) {
    lastFetch_.status = FetchStatus::Pending;
    StartDownload([this, done = std::move(done)](Download download) {
        // Successes are recorded too, so a failure that repeats is logged once, but logged again
        // if a success came between.
        const bool isNews = std::exchange(lastProblem_, download.problem) != download.problem;
        if (download.values) {
            fetched_ = std::move(*download.values);
            lastFetch_ = {FetchStatus::Success, "", fmt::format("{:%F %T}", fmt::gmtime(std::time(nullptr)))};
        } else {
            if (isNews) engine::LogWarning("Cannot fetch the remote config: {}", download.problem);
            // Leaves `time` alone, which still tells of the last success.
            lastFetch_.status = FetchStatus::Failure;
            lastFetch_.failureReason = download.malformed ? "Invalid" : "Error";
        }
        // A malformed answer is still an answer, so the outcome is `Completed` although the status
        // says `Failure`.
        done(download.values || download.malformed ? FetchOutcome::Completed : FetchOutcome::Faulted);
    });
}

void RemoteConfig::StartDownload(std::function<void(Download)> done) {
    // Asked now rather than when the letter arrives, so the answer reflects the network at the
    // time of the request.
    const bool online = engine::Service<Network>().IsOnline();
    engine::Service<Mailbox>().Post([online, done = std::move(done)] {
        done(online ? Download{Values()} : Download{std::nullopt, "there is no network"});
    });
}

void RemoteConfig::Activate(engine::Callback<> done) {
    // Replaces the whole set: a key that the new one lacks falls back to its default.
    active_ = fetched_;
    engine::Service<Mailbox>().Post(std::move(done));
}

const std::string* RemoteConfig::Find(std::string_view key) const {
    for (const Values* values : {&active_, &defaults_})
        if (const auto found = values->find(key); found != values->end()) return &found->second;
    return nullptr;
}

std::string RemoteConfig::GetString(std::string_view key) const {
    const std::string* text = Find(key);
    return text ? *text : "";
}

bool RemoteConfig::GetBool(std::string_view key) const {
    std::string word = GetString(key);
    // "TRUE" and "Yes" match as well. Blanks are not trimmed as they are for numbers, so " true"
    // is rejected. The cast matters because `tolower` is undefined for negative values.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (std::ranges::count(kWordsForTrue, word) > 0) return true;
    if (std::ranges::count(kWordsForFalse, word) > 0) return false;
    Reject(key, "true or false");
}

std::int64_t RemoteConfig::GetLong(std::string_view key) const {
    const std::string* text = Find(key);
    // A key found nowhere gives 0, and only text that is there but unreadable throws.
    if (!text) return 0;
    if (const auto number = Parse<std::int64_t>(*text)) return *number;
    Reject(key, "a whole number");
}

double RemoteConfig::GetDouble(std::string_view key) const {
    const std::string* text = Find(key);
    if (!text) return 0;
    if (const auto number = ParseNumber(*text)) return *number;
    Reject(key, "a number");
}

}  // namespace platform
