#pragma once

#include "game/ads/formats/ad_format_part.h"

namespace game {

/// MAX's 300 x 250 ad in the bottom left corner. It loads once, and shows only when asked after that.
class MediumRectangle final : public AdFormatPart {
public:
    explicit MediumRectangle(Ads_Manager& manager) : AdFormatPart(manager) {}

    void InitializeMediumBanner();
    void LoadMediumBanner();
    void ShowMediumBanner();
    void HideMediumBanner();
    void ResetMediumBannerPos(platform::AdViewPosition position);

private:
    void OnMRecAdLoadedEvent(const std::string& unit);
    void OnMRecAdFailedEvent(const std::string& unit, const std::string& error);
    void OnMRecAdClickedEvent(const std::string& unit);

    bool isMRecShowing = false;  ///< it has loaded
};

}  // namespace game
