#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

/// A file that is replaced whole (see `ReplaceFile`) on a thread of its own, so that no frame waits for the disk.
/// A run of failed writes logs one error and leaves the old file as it was.
class BackgroundFile {
public:
    explicit BackgroundFile(std::filesystem::path file);
    /// Waits until the latest contents are on the disk, trying once more if their write had failed.
    ~BackgroundFile();

    /// Returns at once. Contents that are still waiting for their turn are superseded.
    void Replace(std::string contents);
    /// Waits until everything handed over so far has been written, or has failed to be.
    void Flush();

private:
    void WriteUntilStopped(const std::stop_token& stop);
    void Write(std::string contents);

    std::filesystem::path file_;
    std::optional<std::string> unsaved_;  ///< the contents of the last write, if it failed; the writer's own

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::optional<std::string> waiting_;
    bool writing_ = false;

    std::jthread writer_;
};

}  // namespace platform
