/*
 * Turns a paid impression from either network into one AdRevenue record, with its amount
 * multiplied by the remote factor, and passes it on. MAX payments arrive through the listeners
 * that the ad formats register, AdMob payments through the handler that ReportPayments installs.
 * The AdMob path sends its analytics event only if a switch allows it, while the revenue report
 * goes out regardless.
 */
#include "game/ads/formats/revenue.h"

#include <cmath>
#include <limits>

#include "game/ads/formats/ad_format_part.h"
#include "platform/analytics.h"
#include "platform/remote_config.h"
#include "platform/revenue_reports.h"

namespace game {
namespace {

using platform::AdFormat;
using platform::AdRevenue;
using platform::MediationNetwork;

constexpr double kMicrosToAUnit = 1e6;

/// In single precision; 1 for anything but a finite number.
double Multiplier() {
    // Parsed again for each payment, so a changed setting applies from the next one.
    const std::optional<double> number = platform::ParseNumber(Switches().revenue_multiplier);
    // The range test comes before the cast because a double beyond float's range has no defined
    // conversion. NaN fails the comparison too. "0.5" gives 0.5, while "1e39" gives 1.
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : 1.0;
}

void LogImpression(std::string_view adPlatform, const AdRevenue& earned) {
    const platform::EventParameter parameters[] = {
        {"ad_platform", adPlatform},     {"ad_source", earned.monetisationNetwork},
        {"ad_unit_name", earned.adUnit}, {"ad_format", earned.adType},
        {"value", earned.revenue},       {"currency", earned.currency},
    };
    Service<platform::Analytics>().LogEvent("ad_impression", parameters);
}

}  // namespace

void OnAdRevenuePaidEvent(AdFormat format, const std::string& adUnitId, const platform::MaxImpression& adInfo) {
    const AdRevenue earned{
        .monetisationNetwork = adInfo.networkName,
        .mediation = MediationNetwork::AppLovinMax,
        .revenue = Multiplier() * adInfo.revenue,
        .currency = "USD",
        .adUnit = adInfo.adUnit,
        .adType = adInfo.adFormat,
    };
    // The amount logged here is the network's own, before the multiplier.
    if (format == AdFormat::MediumRectangle || format == AdFormat::AppOpen)
        LogError("Format:{} Netwok:{} rev:{} ID:{}", adInfo.adFormat, adInfo.networkName, adInfo.revenue,
                 adInfo.adUnit);
    LogImpression("AppLovin", earned);
    if (format == AdFormat::Interstitial) SendDesignEvent("Max:" + adUnitId);
    Service<platform::RevenueReports>().LogAdRevenue(earned);
}

void OnAdmobAdRevenuePaidEvent(const platform::AdValue& adValue,
                               const std::optional<platform::AdapterResponse>& adapterInfo, const std::string& adUnitId,
                               const std::string& AdName) {
    if (!adapterInfo || adUnitId.empty()) return LogInfo("AdValue or AdapterResponseInfo is null");
    // With 2,500,000 micros and a multiplier of 0.5, the revenue is 0.5 * 2.5 = 1.25, in the
    // currency that came with the payment.
    const AdRevenue earned{
        .monetisationNetwork = adapterInfo->adSourceName,
        .mediation = MediationNetwork::GoogleAdMob,
        .revenue = Multiplier() * (static_cast<double>(adValue.micros) / kMicrosToAUnit),
        .currency = adValue.currency,
        .adUnit = adUnitId,
        .adType = AdName,
    };
    if (Switches().Ifsend_admob_duplicate_revenue) LogImpression("AdMob", earned);
    Service<platform::RevenueReports>().LogAdRevenue(earned);
}

void ReportPayments(Entity& owner, platform::AdMobAd& ad, std::string label, std::string adUnitId, std::string AdName) {
    // The handler is stored in the ad itself, so it holds the ad by reference; the strings are
    // moved in because they must outlast this call.
    ad.onPaid = {owner, [&ad, label = std::move(label), unit = std::move(adUnitId),
                         name = std::move(AdName)](const platform::AdValue& value) {
                     LogInfo("{} ad received a paid event. (currency: {}, value: {}", label, value.currency,
                             value.micros);
                     OnAdmobAdRevenuePaidEvent(value, ad.LoadedAdapter(), unit, name);
                 }};
}

}  // namespace game
