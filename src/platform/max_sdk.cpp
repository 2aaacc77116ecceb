/*
 * Lets one owner go from all seven events of a format in one call.
 */
#include "platform/max_sdk.h"

namespace platform {

void MaxEvents::Forget(const engine::Entity* owner) {
    const auto forget = [owner](auto&... events) { (events.Forget(owner), ...); };
    forget(loaded, loadFailed, displayFailed, revenuePaid, clicked, rewardEarned, hidden);
}

}  // namespace platform
