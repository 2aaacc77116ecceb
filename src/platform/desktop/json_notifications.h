#pragma once

#include <filesystem>

#include "platform/desktop/background_file.h"
#include "platform/notifications.h"

namespace platform {

/// Keeps the reminders and their channels in the data folder. A damaged file is set aside, with a warning.
class JsonNotifications final : public Notifications {
public:
    static constexpr const char* kFileName = "reminders.json";

    explicit JsonNotifications(const std::filesystem::path& dataFolder);

    Date Now() const override;

private:
    void Load(const std::filesystem::path& file);
    void Save() override;

    BackgroundFile file_;
};

}  // namespace platform
