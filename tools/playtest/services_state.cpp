// What can be asked about the ads and the analytics, and a way past the ads.
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/analytics.h"
#include "platform/desktop/ads/ad_stage.h"
#include "playtest/touches.h"
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

using platform::AdFormat;
using platform::AdStage;

constexpr float kLongestGapBetweenAds = 1;  ///< seconds

// Null while no full-screen ad is up, which equals none of the kinds that `close` waits for.
Json FullScreenAd(Session& /*session*/) {
    const std::optional<AdFormat> format = Service<AdStage>().FullScreenFormat();
    if (!format) return {};
    return format == AdFormat::Rewarded ? "rewarded" : format == AdFormat::AppOpen ? "app-open" : "interstitial";
}

// Kinds are not checked here, so a misspelt one fails only on playing, as an ad that has not come.
// The action keeps its own copy of the list, since it runs after this call has returned.
Action ParseClose(Words& words) {
    std::vector<std::string> kinds{words.Text("KIND")};
    while (!words.AtEnd()) kinds.push_back(words.Text("KIND"));
    return [kinds](Session& session) {
        for (const std::string& kind : kinds) {
            // Each kind gets 60 frames of its own. An ad that is up already costs none, as
            // `RunUntil` asks before its first frame.
            if (!session.RunUntil(kLongestGapBetweenAds, [&] { return FullScreenAd(session) == kind; }))
                throw Failure(fmt::format("no {} ad has come", kind));
            Click(session, "Close Ad");
        }
    };
}

}  // namespace

// The state entries look up their service at each reading, so they tell of the present, not of the
// time they were added.
void AddServicesState(Vocabulary& vocabulary) {
    vocabulary.commands.insert(
        {"close", {"KIND...", "Awaits each of these ads for a second at most, and closes it", ParseClose}});
    vocabulary.state["ad"] = FullScreenAd;
    vocabulary.state["banners"] = [](Session&) { return Json(Service<AdStage>().CountVisible(AdFormat::Banner)); };
    vocabulary.state["rectangle"] = [](Session&) {
        return Json(Service<AdStage>().CountVisible(AdFormat::MediumRectangle) > 0);
    };
    vocabulary.state["events"] = [](Session&) { return Json(Service<platform::Analytics>().EventCounts()); };
}

}  // namespace playtest
