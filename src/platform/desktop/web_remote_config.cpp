/*
 * Downloads settings and flattens them to strings by key. StartDownload asks the Web service, and
 * the handler either reports the problem or passes the body to Parse. Each path through it calls
 * `done` once.
 */
#include "platform/desktop/web_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "platform/web.h"

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxBytes = 1 << 20;

}  // namespace

std::optional<RemoteConfig::Values> WebRemoteConfig::Parse(std::string_view text) {
    const Json document = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) return std::nullopt;
    Values values;
    for (const auto& entry : document.items()) {
        const Json& value = entry.value();
        if (value.is_structured()) return std::nullopt;
        // Strings are stored without their quotes and other values as JSON text, so "on" gives on
        // and true gives true.
        if (!value.is_null()) values[entry.key()] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

void WebRemoteConfig::StartDownload(std::function<void(Download)> done) {
    // The handler owns `done` and does not capture `this`, so it does not need this object to
    // outlive the request.
    engine::Service<Web>().Get(url_, kMaxBytes, [done = std::move(done)](const WebResponse& response) {
        if (!response.error.empty()) return done({.problem = response.error});
        std::optional<Values> values = Parse(response.body);
        if (!values) return done({.problem = "the answer is not a flat JSON object", .malformed = true});
        done({std::move(values)});
    });
}

}  // namespace platform
