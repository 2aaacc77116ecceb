/*
 * Turns exceptions from callbacks into logged faults that the current world counts.
 */
#include "engine/scene/guard.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

void ReportFault(const Entity* culprit, std::string_view during, std::string_view what) {
    LogError("Fault in {}{}: {}", during, culprit ? " of " + culprit->Describe() : "", what);
    ++World::Current().faults_;
}

void ReportCaughtFault(const Entity* culprit, std::string_view during) {
    try {
        // Rethrows the exception being handled to learn its type, so a handler must be active.
        // Types outside `std::exception` fly on too.
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        ReportFault(culprit, during, error.what());
    }
}

}  // namespace engine
