/*
 * Implements MaxSdk with two maps keyed by unit, one for the banners and rectangles on the ad
 * stage and one for the progress of full-screen ads. Initialize must have been given a key by the
 * time a load ends, or that load fails.
 */
#pragma once

#include <map>
#include <memory>

#include "platform/max_sdk.h"

namespace platform {

struct AdView;

/// The first network's part, played with the game's own test ads.
class HouseMax final : public MaxSdk {
public:
    explicit HouseMax(bool hasInventory) : hasInventory(hasInventory) {}

    bool hasInventory;  ///< without it every load fails

    /// House ads learn nothing about the player, whatever was agreed to.
    void SetHasUserConsent(bool /*consent*/) override {}
    void Initialize(const std::string& sdkKey, engine::Callback<> done) override;

    void CreateView(AdFormat format, const std::string& unit, AdViewPosition position) override;
    void SetViewBackground(const std::string& unit, engine::Color color) override;
    void MoveView(const std::string& unit, AdViewPosition position) override;
    void ShowView(const std::string& unit) override;
    void HideView(const std::string& unit) override;
    // Dropping the pointer is enough: the stage holds the view only weakly and destroys its
    // element after an update.
    void DestroyView(const std::string& unit) override { views_.erase(unit); }

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;

private:
    // Empty has to stay the zero value, since `stock_[unit]` creates new entries with it.
    enum class Stock { Empty, Loading, Ready };

    AdView* FindView(const std::string& unit) const;
    std::string FillError(const std::string& unit) const;
    void AnnounceLoad(AdFormat format, const std::string& unit, const std::string& error);
    void Pay(AdFormat format, const std::string& unit);
    void FailToShow(AdFormat format, const std::string& unit, std::string error);

    bool hasKey_ = false;
    // The lasting owner of each view, so erasing or replacing an entry takes the ad off the
    // screen.
    std::map<std::string, std::shared_ptr<AdView>> views_;
    std::map<std::string, Stock> stock_;
};

}  // namespace platform
