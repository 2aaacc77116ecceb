#include "game/gameplay/items/dashboard.h"

#include "engine/core/log.h"

namespace game {
namespace {

constexpr std::size_t kCapacity = 10;  ///< or a long game would bury the tray, and slow the physics down

/// Not in the player's hand, nor put away while its garment is worn.
bool IsLyingAbout(const Ref<Object>& item) {
    return item && item->IsActive() && !item->Parent();
}

}  // namespace

void Dashboard::Receive(Object& item) {
    item.SetPosition(dashboardCustomerItemPosition->Position() + DashBoardCustomerPosOffSet());
    std::erase_if(received, [&item](const Ref<Object>& old) { return old == item || !IsLyingAbout(old); });
    received.emplace_back(item);
    if (received.size() <= kCapacity) return;
    Object& oldest = *received.front();
    LogInfo("The return tray holds {} things at most, so {} is cleared away", kCapacity, oldest.Name());
    oldest.Destroy();
    received.erase(received.begin());
}

}  // namespace game
