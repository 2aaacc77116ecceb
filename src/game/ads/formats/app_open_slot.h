#pragma once

#include <memory>

#include "game/ads/formats/ad_format_part.h"

namespace game {

/// Holds one of AdMob's app-open ads, and fetches the next when that has been shown.
class AppOpenSlot final : public AdFormatPart {
public:
    /// `suffix` tells this slot's lines in the log from the others'.
    AppOpenSlot(Ads_Manager& manager, std::string suffix, std::string unit)
        : AdFormatPart(manager), suffix(std::move(suffix)), unit(std::move(unit)) {}

    bool IsAppOpenAdAvailable() const;
    /// Loads one instead when none is available.
    void ShowAdmobAppOpenAd();
    /// Unless one is available, or none may be had.
    void LoadAdmobAppOpenAd();
    void LoadAdmobOpenAd(const std::string& adUnit);
    void DestroyAppOpenAd() { appOpenAd = nullptr; }

private:
    void OnLoaded(const std::string& adUnit, std::shared_ptr<platform::AdMobFullScreenAd> loaded,
                  const std::string& error);
    void OnClosed();
    void OnShowFailed(const std::string& error);

    std::string suffix;
    std::string unit;
    std::shared_ptr<platform::AdMobFullScreenAd> appOpenAd;
};

}  // namespace game
