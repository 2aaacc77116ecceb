#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/scene/callback.h"

namespace platform {

/// A value that cannot be read as the type that was asked for. The message names its key.
class BadConfigValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a request ended. A completed one has had an answer, which may still be a bad one.
enum class FetchOutcome { Completed, Faulted, Canceled };

enum class FetchStatus { Success, Failure, Pending };

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    std::string failureReason;  ///< "Invalid" for an answer that makes no sense, else "Error"
    std::string time;           ///< of the last success, in UTC
};

/// Settings that can change without a new build. A read finds the activated value, else the default, else zero.
/// By itself it fetches an empty set; a platform derives from it to ask a server. Every `done` runs in a later frame.
class RemoteConfig {
public:
    /// Every value is text until it is read.
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~RemoteConfig() = default;

    /// Adds to the defaults that there are.
    void SetDefaults(const Values& defaults, engine::Callback<> done);
    /// Always asks afresh. `LastFetch` tells `done` more. A failure changes no value, and logs one line unless the
    /// fetch before failed in the same way.
    void Fetch(engine::Callback<FetchOutcome> done);
    /// Makes what was last fetched readable.
    void Activate(engine::Callback<> done);
    const FetchInfo& LastFetch() const { return lastFetch_; }

    std::string GetString(std::string_view key) const;
    // These three throw `BadConfigValue`.
    bool GetBool(std::string_view key) const;
    std::int64_t GetLong(std::string_view key) const;
    double GetDouble(std::string_view key) const;

protected:
    struct Download {
        std::optional<Values> values;
        std::string problem{};  ///< why there are none
        bool malformed = false;
    };

private:
    virtual void StartDownload(std::function<void(Download)> done);
    const std::string* Find(std::string_view key) const;

    Values defaults_;
    Values fetched_;
    Values active_;
    FetchInfo lastFetch_;
    std::string lastProblem_;
};

/// The finite number in `text`, which may have blanks round it, a sign, a decimal point and an exponent.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace platform
