#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/desktop/background_file.h"
#include "platform/preferences.h"

namespace platform {

/// Preferences kept as one JSON object in the data folder.
class JsonPreferences final : public Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    /// Reads what was saved, if anything. A damaged file is set aside with a warning, and play starts afresh.
    explicit JsonPreferences(const std::filesystem::path& dataFolder);
    /// Commits, and waits for the disk.
    ~JsonPreferences() override;

    /// Waits until every commit so far has been written, or has failed to be.
    void Flush();

    /// Nothing unless `text` is an object whose values all fit an `int`.
    static std::optional<Values> Parse(std::string_view text);

private:
    /// False when the file is in the way: damaged, and not to be moved.
    bool Load(const std::filesystem::path& file);
    void Save(const Values& values) override;

    std::optional<BackgroundFile> file_;  ///< empty when saving would destroy a damaged file
};

}  // namespace platform
