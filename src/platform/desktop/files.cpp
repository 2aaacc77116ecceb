/*
 * Reads, replaces and sets aside files, and finds the folders that the game uses. ReplaceFile goes
 * through WriteAndSync for a draft, a rename to put it in place, and SyncFolder to make the rename
 * last. Failures of these file operations come back as an error code or an empty optional, whereas
 * TemporaryFolder throws.
 */
#include "platform/desktop/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/core/fault.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;
constexpr const char* kFolderName = "tarnwick";

// Call it straight after the failure, before another call can change `errno`.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

// One write may take only part of the bytes: if it takes 4 of 10, the loop goes on with the other
// 6. An interrupted write is simply tried again.
std::error_code WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code WriteAndSync(const fs::path& file, std::string_view contents) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (descriptor < 0) return LastError();
    std::error_code error = WriteAll(descriptor, contents);
    // Without the sync, the later rename could reach the disk before the contents do, and a power
    // cut would leave a broken file under the real name.
    if (!error && fsync(descriptor) != 0) error = LastError();
    // Closing can also report a failed write, but an earlier error is kept, as it is nearer the
    // cause.
    if (close(descriptor) != 0 && !error) error = LastError();
    return error;
}

/// Makes a rename outlast a power cut, on the file systems that can.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

// Callers use the result only if it is absolute, as a relative one would depend on the working
// folder.
fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

/// `$HOME`, or else the account's own, so that a game started without it does not save into whatever folder it was
/// started in.
fs::path HomeFolder() {
    if (fs::path home = PathFromEnvironment("HOME"); home.is_absolute()) return home;
    const passwd* account = getpwuid(getuid());
    return account && account->pw_dir ? account->pw_dir : "/";
}

}  // namespace

std::optional<std::string> ReadSmallFile(const fs::path& file, std::size_t maxBytes) {
    std::error_code error;
    // The size is checked before any memory is taken. A file that has shrunk by the time it is
    // read fails the read and gives nothing.
    const auto size = fs::file_size(file, error);
    if (error || size > maxBytes) return std::nullopt;
    std::string contents(static_cast<std::size_t>(size), '\0');
    if (!std::ifstream(file, std::ios::binary).read(contents.data(), std::ssize(contents))) return std::nullopt;
    return contents;
}

std::error_code ReplaceFile(const fs::path& file, std::string_view contents) {
    std::error_code error;
    // Made absolute first, since a bare file name has no parent folder to create or sync.
    const fs::path folder = fs::absolute(file, error).parent_path();
    if (!error) fs::create_directories(folder, error);
    if (error) return error;

    // Beside the target, because a rename replaces a file in one step only within a file system.
    // The name is fixed, so two replacements of the same file must not overlap.
    const fs::path draft = fs::path(file) += ".new";
    error = WriteAndSync(draft, contents);
    if (!error) fs::rename(draft, file, error);
    if (error) {
        unlink(draft.c_str());
    } else {
        SyncFolder(folder);
    }
    return error;
}

std::optional<fs::path> SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = fs::path(file) += ".damaged";
    // An error from `exists` counts as a free name, which ends the loop. The rename then sets
    // `error` anew and alone decides the result.
    for (int copy = 2; fs::exists(aside, error); ++copy) aside = fs::path(file) += fmt::format(".damaged-{}", copy);
    fs::rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

fs::path UserDataFolder() {
    const fs::path data = PathFromEnvironment("XDG_DATA_HOME");
    return (data.is_absolute() ? data : HomeFolder() / ".local" / "share") / kFolderName;
}

fs::path FindAssetsFolder() {
    std::error_code error;
    // For a program in /opt/game/bin this tries /opt/game/bin/assets,
    // /opt/game/share/tarnwick/assets and /opt/game/assets, in that order. If none is a folder the
    // first is returned all the same, so callers must be ready for one that does not exist.
    const fs::path here = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path above = here.parent_path();
    for (const fs::path& folder : {here / "assets", above / "share" / kFolderName / "assets", above / "assets"}) {
        if (fs::is_directory(folder, error)) return folder;
    }
    return here / "assets";
}

TemporaryFolder::TemporaryFolder() {
    std::error_code error;
    std::string pattern = fs::temp_directory_path(error) / fmt::format("{}-XXXXXX", kFolderName);
    // Writes the chosen name over the X's in place, so `pattern` holds the real path afterwards.
    if (!error && !mkdtemp(pattern.data())) error = LastError();
    if (error) throw engine::FatalError(fmt::format("cannot make a temporary folder: {}", error.message()));
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace platform
