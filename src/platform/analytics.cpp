/*
 * Counts each accepted event by name and then hands it to the platform's Record; while collection
 * is off, an event reaches neither.
 */
#include "platform/analytics.h"

#include "engine/scene/world.h"
#include "platform/mailbox.h"

namespace platform {

void Analytics::CheckDependencies(engine::Callback<DependencyStatus> done) {
    engine::Service<Mailbox>().Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void Analytics::LogEvent(std::string_view name, std::span<const EventParameter> parameters) {
    if (!collecting_) return;
    ++counts_[std::string(name)];
    Record(name, parameters);
}

}  // namespace platform
