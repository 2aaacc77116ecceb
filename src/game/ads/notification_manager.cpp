/*
 * On start, asks for the notification permission if it is missing, schedules reminders one, two,
 * three and seven days ahead, and registers their channel. Scheduling goes on without looking at
 * the answer to the request.
 */
#include "game/ads/notification_manager.h"

#include "platform/notifications.h"

namespace game {
namespace {

constexpr std::string_view kPermission = "android.permission.POST_NOTIFICATIONS";
// The reminders and the registered channel must carry the same id, so both take it from here.
constexpr const char* kChannel = "Notif1";

}  // namespace

void NotificationManager::OnStart() {
    auto& notifications = Service<platform::Notifications>();
    if (!notifications.HasPermission(kPermission)) notifications.RequestPermission(kPermission);
    SendNotification();
    SendNotification1();
    SendNotification2();
    SendNotification3();
    CreateNoficationChannel();
}

void NotificationManager::RemindIn(std::chrono::hours delay) {
    if (titles.empty() || messages.empty()) return;
    auto& notifications = Service<platform::Notifications>();
    // Title and text are drawn separately, so the lists may differ in length and any title can
    // meet any message.
    notifications.Schedule({
        .title = At(titles, Dice().Index(titles.size())),
        .text = At(messages, Dice().Index(messages.size())),
        .smallIcon = "icon_0",
        .largeIcon = "icon_1",
        .fireTime = notifications.Now() + delay,
        .channel = kChannel,
    });
}

void NotificationManager::CreateNoficationChannel() {
    Service<platform::Notifications>().RegisterChannel(
        {kChannel, "playreminder", "Reminds the player to play this game.", platform::Importance::High});
}

}  // namespace game
