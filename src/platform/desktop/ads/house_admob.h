#pragma once

#include "platform/admob_sdk.h"

namespace platform {

/// The second network's part, played with the game's own test ads.
class HouseAdMob final : public AdMobSdk {
public:
    explicit HouseAdMob(bool hasInventory) : hasInventory(hasInventory) {}

    bool hasInventory;  ///< without it every load fails

    void Initialize(engine::Callback<const std::vector<AdapterStatus>&> done) override;
    std::shared_ptr<AdMobBanner> CreateBanner(const std::string& unit, AdMobSize size, AdMobPosition position) override;
    void Load(AdFormat format, const std::string& unit, LoadHandler done) override;
};

}  // namespace platform
