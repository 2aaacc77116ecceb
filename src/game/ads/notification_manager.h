#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "game/game.h"

namespace game {

/// Each time it starts, schedules four more reminders to come back and play. With an empty list, none.
class NotificationManager final : public Component {
public:
    std::vector<std::string> messages;
    std::vector<std::string> titles;

    void SendNotification() { RemindIn(std::chrono::days(1)); }
    void SendNotification1() { RemindIn(std::chrono::days(2)); }
    void SendNotification2() { RemindIn(std::chrono::days(3)); }
    void SendNotification3() { RemindIn(std::chrono::weeks(1)); }
    void CreateNoficationChannel();

private:
    void OnStart() override;
    void RemindIn(std::chrono::hours delay);
};

}  // namespace game
