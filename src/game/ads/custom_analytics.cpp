/*
 * Rewrites an event name in its own by-value copy, then logs it to platform analytics.
 */
#include "game/ads/custom_analytics.h"

#include <algorithm>

#include "game/game.h"
#include "platform/analytics.h"

namespace game {

void CustomAnalytics::FirebaseEvent(std::string logEvent) {
    std::replace(logEvent.begin(), logEvent.end(), ' ', '_');
    Service<platform::Analytics>().LogEvent(logEvent);
}

}  // namespace game
