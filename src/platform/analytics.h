#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/callback.h"

namespace platform {

struct EventParameter {
    std::string_view name;
    std::variant<std::string_view, double> value;
};

enum class DependencyStatus { Available, UnavailableOther };

/// Hears what the player does. By itself it only counts; a platform derives from it to keep the events somewhere.
class Analytics {
public:
    using Counts = std::map<std::string, int, std::less<>>;

    virtual ~Analytics() = default;

    /// Finds out whether analytics and remote config can work on this device, and says so in a later frame.
    virtual void CheckDependencies(engine::Callback<DependencyStatus> done);
    /// While it is off, events are dropped. It starts on.
    void SetCollectionEnabled(bool enabled) { collecting_ = enabled; }

    void LogEvent(std::string_view name, std::span<const EventParameter> parameters = {});
    /// This launch's events, by name.
    const Counts& EventCounts() const { return counts_; }

private:
    virtual void Record(std::string_view /*name*/, std::span<const EventParameter> /*parameters*/) {}

    Counts counts_;
    bool collecting_ = true;
};

}  // namespace platform
