/*
 * Shows the medium banner when enabled and hides it when disabled, provided there is an
 * Ads_Manager instance.
 */
#include "game/ads/show_medium_banner.h"

#include "game/ads/ads_manager.h"

namespace game {

void ShowMediumBanner::OnEnable() {
    if (const auto ads = Ads_Manager::Instance()) ads->ShowMediumBanner();
}

void ShowMediumBanner::OnDisable() {
    if (const auto ads = Ads_Manager::Instance()) ads->HideMediumBanner();
}

}  // namespace game
