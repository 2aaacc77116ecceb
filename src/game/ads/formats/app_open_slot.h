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

    bool IsAvailable() const;
    /// Loads one instead when none is available.
    void Show();
    /// Unless one is available, or none may be had.
    void Load();
    void Request(const std::string& adUnit);
    void DestroyAd() { ad = nullptr; }

private:
    void OnLoaded(const std::string& adUnit, std::shared_ptr<platform::AdMobFullScreenAd> loaded,
                  const std::string& error);
    void OnClosed();
    void OnShowFailed(const std::string& error);

    std::string suffix;
    std::string unit;
    std::shared_ptr<platform::AdMobFullScreenAd> ad;
};

}  // namespace game
