// Analytics and revenue reports that never leave the machine: one JSON object a line, in the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/analytics.h"
#include "platform/revenue_reports.h"

namespace platform {

/// A file of lines that, when it is full, becomes NAME.old and starts afresh. Warns once if it cannot be written.
class Journal {
public:
    static constexpr std::uintmax_t kMaxBytes = std::uintmax_t{512} << 10;

    explicit Journal(std::filesystem::path file) : file_(std::move(file)) {}

    void Append(std::string_view line);

private:
    std::filesystem::path file_;
    bool warned_ = false;
};

class JournalAnalytics final : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit JournalAnalytics(const std::filesystem::path& dataFolder) : journal_(dataFolder / kFileName) {}

private:
    void Record(std::string_view name, std::span<const EventParameter> parameters) override;

    Journal journal_;
};

class JournalRevenueReports final : public RevenueReports {
public:
    static constexpr const char* kFileName = "revenue.jsonl";

    explicit JournalRevenueReports(const std::filesystem::path& dataFolder) : journal_(dataFolder / kFileName) {}

    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    Journal journal_;
};

}  // namespace platform
