#pragma once
// The local analytics service: each event becomes one JSON line appended to its file (FILE_NAME in the data folder
// for the executable), {"event": name} or {"event": name, "params": {paramName: value}}.
//
// Names are checked as an analytics service checks them: a letter, then at most 39 letters, digits or
// underscores. An event or parameter with another name is refused with an error log and nothing is written; a
// file that cannot be opened is logged and the event dropped.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "services/analytics/IAnalyticsService.h"

namespace Services::Analytics {

class LocalAnalyticsService final : public IAnalyticsService {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";

    /// True for a letter followed by at most 39 letters, digits or underscores.
    static bool IsValidName(std::string_view name);
    explicit LocalAnalyticsService(std::filesystem::path file) : file_(std::move(file)) {}
    const std::filesystem::path& FilePath() const { return file_; }

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& paramName, const std::string& value) override;

private:
    void Append(const std::string& line) const;

    std::filesystem::path file_;
};

}  // namespace Services::Analytics
