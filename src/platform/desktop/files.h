#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// The file's bytes. Nothing when it cannot be read or holds more than `maxBytes`.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::size_t maxBytes);

/// Writes aside, syncs, then renames, making the folder if need be: whatever happens meanwhile, `file` holds either
/// all of its old contents or all of the new. Waits for the disk, so keep it off the frame's thread.
std::error_code ReplaceFile(const std::filesystem::path& file, std::string_view contents);

/// Renames a damaged file to the first free one of NAME.damaged, NAME.damaged-2... Nothing when that fails.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

/// `$XDG_DATA_HOME/tarnwick`, else `~/.local/share/tarnwick`, `~` being `$HOME` or else the account's home.
std::filesystem::path UserDataFolder();

/// The baked assets: beside the running program, one folder above it, or where an installation puts them.
std::filesystem::path FindAssetsFolder();

/// A new, empty folder that goes, with all that it holds, when this does. A fatal error if none can be made.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace platform
