/*
 * Parses arbitrary bytes as a remote config, then reads every value as a bool, a long and a
 * double, whatever its type.
 */
#include <cstdint>

#include "engine/scene/world.h"
#include "platform/desktop/web_remote_config.h"

namespace {

template <class Value>
void TryToRead(const platform::RemoteConfig& config, Value (platform::RemoteConfig::*read)(std::string_view) const,
               std::string_view key) {
    // Another type of exception passes through and ends the fuzzing run as a finding.
    try {
        (config.*read)(key);
    } catch (const platform::BadConfigValue&) {  // the one failure that is allowed
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto values = platform::WebRemoteConfig::Parse({reinterpret_cast<const char*>(data), size});
    if (!values) return 0;

    const engine::World world;
    platform::RemoteConfig config;
    // The parsed values go in as defaults, so the getters find them without a fetch.
    config.SetDefaults(*values, {});
    for (const auto& [key, value] : *values) {
        TryToRead(config, &platform::RemoteConfig::GetBool, key);
        TryToRead(config, &platform::RemoteConfig::GetLong, key);
        TryToRead(config, &platform::RemoteConfig::GetDouble, key);
    }
    return 0;
}
