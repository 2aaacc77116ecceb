#pragma once

#include <vector>

#include "game/game.h"

namespace game {

/// The return tray, where thrown things end up that have no place of their own.
class Dashboard final : public Component {
public:
    Ref<Object> dashboardCustomerItemPosition;
    Vec3 dashboardCusmoterItemMinPosOffset;
    Vec3 dashboardCusmoterItemMaxPosOffset;

    Ref<Object> DashboardCustomerItemPosition() const { return dashboardCustomerItemPosition; }

    /// A new random spot on the tray each time.
    Vec3 DashBoardCustomerPosOffSet() const {
        const float x = Dice().Range(dashboardCusmoterItemMinPosOffset.x, dashboardCusmoterItemMaxPosOffset.x);
        const float z = Dice().Range(dashboardCusmoterItemMinPosOffset.z, dashboardCusmoterItemMaxPosOffset.z);
        return {x, 0, z};
    }

    /// Puts an item on the tray. When it overflows, what has lain there longest is thrown away.
    void Receive(Object& item);

private:
    std::vector<Ref<Object>> received;  ///< oldest first
};

}  // namespace game
