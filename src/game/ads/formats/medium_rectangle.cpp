/*
 * Creates one MAX view for the medium rectangle, then shows, hides or moves it by its unit id.
 * Load events set `isMRecShowing`, which ShowMediumBanner checks, so a request made before the ad
 * has loaded does nothing and is not remembered: the caller has to ask again.
 */
#include "game/ads/formats/medium_rectangle.h"

#include "game/ads/formats/revenue.h"

namespace game {

void MediumRectangle::InitializeMediumBanner() {
    platform::MaxEvents& events = FreshEvents(AdFormat::MediumRectangle);
    events.loaded.Listen(this, &MediumRectangle::OnMRecAdLoadedEvent);
    events.loadFailed.Listen(this, &MediumRectangle::OnMRecAdFailedEvent);
    events.clicked.Listen(this, &MediumRectangle::OnMRecAdClickedEvent);
    events.revenuePaid.Listen(this, std::bind_front(OnAdRevenuePaidEvent, AdFormat::MediumRectangle));
}

void MediumRectangle::LoadMediumBanner() {
    LogInfo("Initial MRec AppLovin");
    Max().CreateView(AdFormat::MediumRectangle, manager->LovinMRec, platform::AdViewPosition::BottomLeft);
}

void MediumRectangle::ShowMediumBanner() {
    if (!Switches().IfUseMRec || !IsOnline() || !isMRecShowing) return;
    LogInfo("Show MRec AppLovin");
    Max().ShowView(manager->LovinMRec);
}

void MediumRectangle::HideMediumBanner() {
    LogInfo("Hide MRec AppLovin");
    Max().HideView(manager->LovinMRec);
}

void MediumRectangle::ResetMediumBannerPos(platform::AdViewPosition position) {
    // These calls go straight to MAX without the checks in ShowMediumBanner, so the view ends up
    // shown even if it was hidden before.
    Max().HideView(manager->LovinMRec);
    Max().MoveView(manager->LovinMRec, position);
    Max().ShowView(manager->LovinMRec);
    LogInfo("Show MRec on New Position");
}

void MediumRectangle::OnMRecAdLoadedEvent(const std::string& /*unit*/) {
    LogInfo("MRec ad loaded");
    isMRecShowing = true;
    SendDesignEvent("medium_banner_shown_dw");
}

void MediumRectangle::OnMRecAdFailedEvent(const std::string& /*unit*/, const std::string& error) {
    LogInfo("MRec ad failed to load with error code: {}", error);
    // Blocks ShowMediumBanner until another load succeeds; a view already on the screen is not
    // hidden here.
    isMRecShowing = false;
}

void MediumRectangle::OnMRecAdClickedEvent(const std::string& /*unit*/) {
    LogInfo("MRec ad clicked");
    SkipNextAppOpen();
}

}  // namespace game
