#pragma once

#include <string_view>

namespace engine {

class Entity;

/// Logs and counts a fault without ending the caller. `culprit` may be null.
void ReportFault(const Entity* culprit, std::string_view during, std::string_view what);

/// For a catch block: reports the exception as a fault, unless it is a `FatalError`, which flies on.
void ReportCaughtFault(const Entity* culprit, std::string_view during);

/// Runs one callback. A fault ends that callback and nothing else.
template <class Body>
void Guard(const Entity* culprit, std::string_view during, Body&& body) {
    try {
        body();
    } catch (...) {
        ReportCaughtFault(culprit, during);
    }
}

}  // namespace engine
