// Every paid impression goes to analytics and into the revenue reports, scaled by the remote multiplier.
#pragma once

#include <optional>
#include <string>

#include "platform/admob_sdk.h"
#include "platform/max_sdk.h"

namespace game {

void OnAdRevenuePaidEvent(platform::AdFormat format, const std::string& adUnitId,
                          const platform::MaxImpression& adInfo);

/// Reports nothing without an adapter or a unit id. `AdName` is the format's.
void OnAdmobAdRevenuePaidEvent(const platform::AdValue& adValue,
                               const std::optional<platform::AdapterResponse>& adapterInfo, const std::string& adUnitId,
                               const std::string& AdName);

/// Has the ad's payments logged under `label` and reported, for as long as `owner` lives.
void ReportPayments(engine::Entity& owner, platform::AdMobAd& ad, std::string label, std::string adUnitId,
                    std::string AdName);

}  // namespace game
