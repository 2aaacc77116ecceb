#include "game/gameplay/items/dashboard.h"

namespace game {
namespace {

constexpr std::size_t kCapacity = 10;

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
    received.front()->Destroy();
    received.erase(received.begin());
}

}  // namespace game
