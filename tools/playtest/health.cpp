// What a long run must keep true, whatever is played.
#include <fmt/core.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include "engine/physics/rigidbody.h"
#include "playtest/gameplay.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

constexpr float kEdgeOfTheWorld = 150;  ///< metres from its middle
constexpr float kQuietSeconds = 2;      ///< longer than the pause between two ads in a row

Json Strays(Session& session) {
    Json names = Json::array();
    for (const Ref<Rigidbody>& body : session.GetWorld().FindComponents<Rigidbody>())
        if (glm::length(body->GetObject().Position()) > kEdgeOfTheWorld) names.push_back(body->GetObject().Describe());
    return names;
}

Json HeapMegabytes(Session& /*session*/) {
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) >> 20U;
}

Action ParseClear(Words& /*words*/) {
    return [](Session& session) {
        for (double quietFrom = Time().realNow; Time().realNow < quietFrom + kQuietSeconds; session.RunFrames()) {
            if (session.GetWorld().IsSuspended()) quietFrom = Time().realNow;
            ClearTheScreen(session);
        }
    };
}

}  // namespace

void AddHealth(Vocabulary& vocabulary) {
    vocabulary.commands.insert({"clear", {"", "Closes ads and skips cut-scenes until no more come", ParseClear}});
    vocabulary.probes.insert({{"strays", Strays}, {"heapMb", HeapMegabytes}});
}

}  // namespace playtest
