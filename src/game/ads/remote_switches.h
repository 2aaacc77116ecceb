// Which remote-config key fills which of the ad switches.
#pragma once

#include "game/ads/ad_ids.h"
#include "platform/remote_config.h"

namespace game {

/// Every key, with what its switch becomes when the server does not mention it.
platform::RemoteConfig::Values RemoteSwitchDefaults();

/// Stops at the first value of the wrong type, with a `platform::BadConfigValue`; those before it stay copied.
void CopyRemoteSwitches(const platform::RemoteConfig& config, Zelkov_AdIDs& switches);

void LogSwitches(const Zelkov_AdIDs& switches);

}  // namespace game
