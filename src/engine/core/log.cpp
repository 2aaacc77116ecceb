/*
 * Sends each line to standard error, to a log file if one is open, and to a listener if one is
 * set. All of them belong to one journal, and every function here takes its mutex first.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kLogFileBytes = 1 << 20;
constexpr const char* kPattern = "[%l] %v";

struct Journal {
    Journal() {
        logger.set_pattern(kPattern);
        // Less severe lines may wait in the file's buffer.
        logger.flush_on(spdlog::level::warn);
        logger.set_error_handler([](const std::string&) {});  // a full disk must not flood the terminal
    }

    std::mutex mutex;
    // The `_st` sinks do no locking of their own and rely on `mutex`.
    spdlog::logger logger{"tarnwick", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::function<void(LogLevel, std::string_view)> listener;
};

Journal& TheJournal() {
    // Built on first use, so logging works even while other statics are being set up.
    static Journal journal;
    return journal;
}

spdlog::level::level_enum Severity(LogLevel level) {
    return level == LogLevel::Info      ? spdlog::level::info
           : level == LogLevel::Warning ? spdlog::level::warn
                                        : spdlog::level::err;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    Journal& journal = TheJournal();
    const std::scoped_lock lock(journal.mutex);
    journal.logger.log(Severity(level), message);
    // The lock is still held, so a listener must not log or set a listener: it would wait for
    // itself.
    if (journal.listener) journal.listener(level, message);
}

bool OpenLogFile(std::string_view path) {
    Journal& journal = TheJournal();
    const std::scoped_lock lock(journal.mutex);
    try {
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(std::string(path), kLogFileBytes, 1, true);
        file->set_pattern("%T [%l] %v");
        // Keeps standard error and drops an earlier log file. The new file is open by now, so a
        // failure leaves the old sinks in place.
        journal.logger.sinks().resize(1);
        journal.logger.sinks().push_back(std::move(file));
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
    Journal& journal = TheJournal();
    const std::scoped_lock lock(journal.mutex);
    journal.listener = std::move(listener);
}

}  // namespace engine
