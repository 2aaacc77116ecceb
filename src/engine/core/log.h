#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error, and to the log file if one is open. Safe on any thread.
void Log(LogLevel level, std::string_view message);

/// From now on also writes to this file, replacing it. False if it cannot be opened.
bool OpenLogFile(std::string_view path);

/// Hears every line from now on, until replaced by another listener or by none.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine
