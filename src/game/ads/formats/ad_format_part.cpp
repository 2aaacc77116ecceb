/*
 * Gives the ad formats shared access to the ad SDKs, the switches and the network state, along
 * with helpers for listeners, logging, resuming play and retry timing.
 */
#include "game/ads/formats/ad_format_part.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "game/ads/firebase_handler.h"
#include "game/ads/formats/app_open_ads.h"
#include "platform/network.h"

namespace game {

AppOpenAds& AdFormatPart::AppOpen() const {
    return *manager->appOpen;
}

platform::MaxEvents& AdFormatPart::FreshEvents(AdFormat format) {
    platform::MaxEvents& events = Max().Events(format);
    // Drops the listeners registered under this part, so the caller must add all of its own again
    // afterwards.
    events.Forget(this);
    return events;
}

Callback<> AdFormatPart::Logs(std::string line) {
    // The line is moved into the lambda, so the callback owns its text and can run long after the
    // caller's string is gone.
    return {this, [line = std::move(line)] { Log(LogLevel::Info, line); }};
}

platform::MaxSdk& Max() {
    return Service<platform::MaxSdk>();
}

platform::AdMobSdk& AdMob() {
    return Service<platform::AdMobSdk>();
}

const Zelkov_AdIDs& Switches() {
    return Service<Zelkov_AdIDs>();
}

bool IsOnline() {
    return Service<platform::Network>().IsOnline();
}

void ResumePlay() {
    Service<AudioSystem>().paused = false;
    Time().scale = 1;
}

void SendDesignEvent(const std::string& name) {
    if (const auto handler = Firebase::Sample::Analytics::Zelkov_FirebaseHandler::Instance())
        handler->DesignEvent(name);
}

float RetryDelay(int failures) {
    constexpr int kMostDoublings = 6;
    // Capping the exponent bounds the shift: 3 failures give 1 << 3 = 8 seconds, while 6 and 60
    // both give 64.
    return static_cast<float>(1 << std::min(failures, kMostDoublings));
}

}  // namespace game
