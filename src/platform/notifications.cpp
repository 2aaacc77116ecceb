/*
 * Holds the scheduled messages and the channels, and calls `Save` after each change but `Restore`,
 * which only takes over what was kept earlier.
 */
#include "platform/notifications.h"

namespace platform {

void Notifications::Schedule(Notification notification) {
    scheduled_.push_back(std::move(notification));
    // Comes after the push, so a new notification that is already past goes too. One due exactly
    // now stays.
    DropPast();
    Save();
}

void Notifications::RegisterChannel(NotificationChannel channel) {
    std::erase_if(channels_, [&](const NotificationChannel& old) { return old.id == channel.id; });
    channels_.push_back(std::move(channel));
    Save();
}

void Notifications::Restore(std::vector<Notification> scheduled, std::vector<NotificationChannel> channels) {
    scheduled_ = std::move(scheduled);
    channels_ = std::move(channels);
}

void Notifications::DropPast() {
    std::erase_if(scheduled_, [now = Now()](const Notification& old) { return old.fireTime < now; });
}

}  // namespace platform
