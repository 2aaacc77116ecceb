/*
 * Saves a file on its own thread, where only the newest contents matter: Replace overwrites
 * whatever the writer has not yet taken.
 */
#include "platform/desktop/background_file.h"

#include <utility>

#include "engine/core/log.h"
#include "platform/desktop/files.h"

namespace platform {

BackgroundFile::BackgroundFile(std::filesystem::path file)
    : file_(std::move(file)), writer_([this](const std::stop_token& stop) { WriteUntilStopped(stop); }) {}

BackgroundFile::~BackgroundFile() {
    // Once this returns the writer is idle, so `unsaved_` can be read without the lock and a
    // failed save gets one last try.
    Flush();
    if (unsaved_) Write(*unsaved_);
}

void BackgroundFile::Replace(std::string contents) {
    const std::scoped_lock lock(mutex_);
    waiting_ = std::move(contents);
    changed_.notify_all();
}

void BackgroundFile::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void BackgroundFile::WriteUntilStopped(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return waiting_.has_value(); })) {
        std::string contents = *std::exchange(waiting_, std::nullopt);
        // Tells Flush that contents already taken from `waiting_` are not written yet. The lock is
        // released meanwhile, so Replace need not wait for the disk.
        writing_ = true;
        lock.unlock();
        Write(std::move(contents));
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

void BackgroundFile::Write(std::string contents) {
    const std::error_code error = ReplaceFile(file_, contents);
    // Logs only the first of several failures in a row.
    if (error && !unsaved_) engine::LogError("Cannot save {}: {}", file_.string(), error.message());
    unsaved_ = error ? std::optional(std::move(contents)) : std::nullopt;
}

}  // namespace platform
