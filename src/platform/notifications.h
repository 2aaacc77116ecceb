#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Date = std::chrono::sys_seconds;

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    Date fireTime;
    std::string channel;
};

enum class Importance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

/// Messages for the player while the game is closed. By itself it keeps them in memory, and its date never moves; a
/// platform derives from it to put them somewhere.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual Date Now() const { return {}; }
    virtual bool HasPermission(std::string_view /*permission*/) const { return true; }
    /// Asks the player, and does not wait for the answer.
    virtual void RequestPermission(std::string_view /*permission*/) {}

    /// Also drops those whose time has passed.
    void Schedule(Notification notification);
    /// Replaces the one with the same id.
    void RegisterChannel(NotificationChannel channel);

    const std::vector<Notification>& Scheduled() const { return scheduled_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

protected:
    /// Starts from what an earlier launch left.
    void Restore(std::vector<Notification> scheduled, std::vector<NotificationChannel> channels);

private:
    /// Must not wait for the storage.
    virtual void Save() {}
    void DropPast();

    std::vector<Notification> scheduled_;
    std::vector<NotificationChannel> channels_;
};

}  // namespace platform
