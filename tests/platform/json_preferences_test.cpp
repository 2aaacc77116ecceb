/*
 * Keeps integer preferences in a JSON file, written only after Commit and Flush or when the object
 * is destroyed. The tests open the preferences in inner scopes, so that leaving one stands for the
 * end of a launch, and then read the file or open it again.
 */
#include "platform/desktop/json_preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "platform/desktop/files.h"
#include "support/world_test.h"

namespace platform {
namespace {

using engine::LogLevel;
using Values = Preferences::Values;

/// While it lives, writes fail part of the way through, as they do on a full disk.
class FullDisk {
public:
    FullDisk() {
        // Going over the size limit raises this signal, which would end the process by default.
        // Ignored, it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops. The hard one stays, so the destructor may raise the soft
        // limit again.
        const rlimit fourBytes{4, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &fourBytes);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class JsonPreferencesTest : public testing::Test {
protected:
    static std::string Contents(const std::filesystem::path& path) { return ReadSmallFile(path, 1000).value_or(""); }
    std::optional<Values> OnDisk() const { return JsonPreferences::Parse(Contents(file)); }

    // The order matters: the folder is built from this member and the file from the folder. The
    // folder itself does not exist yet.
    TemporaryFolder temporary;
    std::filesystem::path folder = temporary.Path() / "made on demand";
    std::filesystem::path file = folder / JsonPreferences::kFileName;
    test::LogSpy log;
};

TEST_F(JsonPreferencesTest, ChangesReachTheDiskTogetherAndOutliveTheLaunch) {
    {
        JsonPreferences preferences(folder);
        EXPECT_EQ(preferences.GetInt("level", 1), 1);
        preferences.SetInt("cash", -5);
        preferences.SetInt("owned", 1);
        preferences.Flush();
        EXPECT_FALSE(exists(file)) << "nothing is written in the middle of a frame";

        preferences.Commit();
        preferences.Flush();
        EXPECT_EQ(OnDisk(), (Values{{"cash", -5}, {"owned", 1}}));

        // With the file gone, any write would show by bringing it back.
        remove(file);
        preferences.SetInt("cash", -5);
        preferences.Commit();
        preferences.Flush();
        EXPECT_FALSE(exists(file)) << "a frame that changes nothing writes nothing";

        // Neither committed nor flushed, so it reaches the disk only through the destructor.
        preferences.SetInt("level", 7);
    }
    EXPECT_EQ(JsonPreferences(folder).All(), (Values{{"cash", -5}, {"level", 7}, {"owned", 1}}));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(JsonPreferencesTest, EachDamagedFileIsKeptAsideWithAWarning) {
    // Empty, cut short, not an object, a string, a fraction, 2^32, which is too big for a 32-bit
    // int, and bytes that are not UTF-8.
    const std::vector<std::string> damaged = {
        "", R"({"cash": 1)", "[1]", R"({"cash": "1"})", R"({"cash": 1.5})", R"({"cash": 4294967296})", "\xFF\xFE"};
    create_directories(folder);
    for (const std::string& text : damaged) {
        // The temporary stream closes at the end of this statement, before the file is read. It
        // replaces the good file that the previous round's destructor wrote.
        std::ofstream(file) << text;
        JsonPreferences preferences(folder);
        EXPECT_FALSE(preferences.Has("cash")) << text;
        preferences.SetInt("cash", 3);
    }

    EXPECT_EQ(OnDisk(), (Values{{"cash", 3}}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "damaged"), std::ssize(damaged));
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path() != file) kept.push_back(Contents(entry.path()));
    }
    // All the texts are still there, so no kept file has overwritten an earlier one.
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(JsonPreferencesTest, FailedWritesKeepTheOldFileLogOnceAndAreMadeGoodAtExit) {
    JsonPreferences(folder).SetInt("cash", 1);
    {
        JsonPreferences preferences(folder);
        {
            // Its scope ends before that of the preferences, so their destructor finds room again
            // and writes the 4. Until then the file must still hold the old 1, though three writes
            // were cut off after four bytes.
            const FullDisk fullDisk;
            for (int cash = 2; cash <= 4; ++cash) {
                preferences.SetInt("cash", cash);
                preferences.Commit();
                preferences.Flush();
            }
        }
        EXPECT_EQ(OnDisk(), (Values{{"cash", 1}}));
        EXPECT_EQ(preferences.GetInt("cash"), 4);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    EXPECT_EQ(OnDisk(), (Values{{"cash", 4}}));
}

}  // namespace
}  // namespace platform
