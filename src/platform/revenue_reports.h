#pragma once

#include <string>

namespace platform {

enum class MediationNetwork { GoogleAdMob = 1, AppLovinMax = 3 };

/// What one impression earned.
struct AdRevenue {
    std::string monetisationNetwork;  ///< who supplied the ad
    MediationNetwork mediation;
    double revenue;
    std::string currency;
    std::string adUnit;
    std::string adType;
};

/// The books of what the ads earn. By itself it keeps none; a platform derives from it.
class RevenueReports {
public:
    virtual ~RevenueReports() = default;

    virtual void LogAdRevenue(const AdRevenue& /*revenue*/) {}
};

}  // namespace platform
