// What the ad manager's formats have in common.
#pragma once

#include <string>

#include "engine/core/log.h"
#include "game/ads/ad_ids.h"
#include "game/ads/ads_manager.h"
#include "platform/admob_sdk.h"
#include "platform/max_sdk.h"

namespace game {

/// One format's share of the ad manager's work. It sits on the manager's object, and has timers of its own.
class AdFormatPart : public Component {
protected:
    using AdFormat = platform::AdFormat;

    explicit AdFormatPart(Ads_Manager& manager) : manager(manager) {}

    bool IsAdmobInitialized() const { return manager->isAdmobInitialized; }
    AppOpenAds& AppOpen() const;
    void SkipNextAppOpen() const { manager->OppenApp_Not_Shown = true; }
    /// MAX's events for a format, rid of this part's earlier listeners, so that setting up twice does no harm.
    platform::MaxEvents& FreshEvents(AdFormat format);
    /// A callback that only writes a line to the log.
    Callback<> Logs(std::string line);

    Ref<Ads_Manager> manager;
};

platform::MaxSdk& Max();
platform::AdMobSdk& AdMob();
const Zelkov_AdIDs& Switches();
bool IsOnline();
/// Lifts the audio pause and sets the time scale to 1, whoever had changed them.
void ResumePlay();
/// Lost while there is no analytics handler, or it has not started yet.
void SendDesignEvent(const std::string& name);
/// Seconds until the next try after so many failures in a row: 2, 4, 8... 64.
float RetryDelay(int failures);

}  // namespace game
