/*
 * Finds the folder for saves from the environment, trying an absolute XDG_DATA_HOME first, then
 * HOME, then the home in the user database. Each case sets both variables, asks for the folder and
 * puts the old values back.
 */
#include "platform/desktop/files.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace platform {
namespace {

/// Sets or clears a variable of the environment while it lives.
class Setting {
public:
    Setting(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied into a string, because the pointer from getenv may not survive the setenv that
        // follows.
        if (const char* before = std::getenv(name)) before_ = before;
        Set(value);
    }
    ~Setting() { Set(before_); }
    // A copy would restore the variable a second time.
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    void Set(const std::optional<std::string>& value) const {
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> before_;
};

TEST(FilesTest, SavesGoToTheUsersOwnDataFolderWhereverTheGameIsStarted) {
    const std::string account = getpwuid(getuid())->pw_dir;
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        std::string folder;
    };
    // A relative data home is ignored, and an empty HOME counts as none.
    const Case cases[] = {
        {"/data", "/home/ann", "/data/tarnwick"},
        {"relative", "/home/ann", "/home/ann/.local/share/tarnwick"},
        {std::nullopt, "/home/ann", "/home/ann/.local/share/tarnwick"},
        {std::nullopt, std::nullopt, account + "/.local/share/tarnwick"},
        {std::nullopt, "", account + "/.local/share/tarnwick"},
    };
    for (const Case& each : cases) {
        const Setting dataHome("XDG_DATA_HOME", each.dataHome);
        const Setting home("HOME", each.home);
        EXPECT_EQ(UserDataFolder(), each.folder)
            << "XDG_DATA_HOME=" << each.dataHome.value_or("(none)") << " HOME=" << each.home.value_or("(none)");
    }
}

}  // namespace
}  // namespace platform
