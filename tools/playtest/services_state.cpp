// What can be asked about the ads and the analytics.
#include <nlohmann/json.hpp>

#include "platform/analytics.h"
#include "platform/desktop/ads/ad_stage.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

using platform::AdFormat;
using platform::AdStage;

Json FullScreenAd(Session& /*session*/) {
    const std::optional<AdFormat> format = Service<AdStage>().FullScreenFormat();
    if (!format) return {};
    return format == AdFormat::Rewarded ? "rewarded" : format == AdFormat::AppOpen ? "app-open" : "interstitial";
}

}  // namespace

void AddServicesState(Vocabulary& vocabulary) {
    vocabulary.state["ad"] = FullScreenAd;
    vocabulary.state["banners"] = [](Session&) { return Json(Service<AdStage>().CountVisible(AdFormat::Banner)); };
    vocabulary.state["rectangle"] = [](Session&) {
        return Json(Service<AdStage>().CountVisible(AdFormat::MediumRectangle) > 0);
    };
    vocabulary.state["events"] = [](Session&) { return Json(Service<platform::Analytics>().EventCounts()); };
}

}  // namespace playtest
