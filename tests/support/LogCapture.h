#pragma once
// Collects log messages while it lives; thread-safe, so messages from worker threads are seen too.
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace testing_support {

struct CapturedLog {
    std::string text;
    std::string stackTrace;
    engine::LogType type;
};

class LogCapture {
public:
    /// Also silences the console sink while it lives, unless `quiet` is false.
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<CapturedLog> Messages() const;
    std::vector<std::string> Texts(engine::LogType type) const;
    /// True when a message of the type contains `fragment`.
    bool Contains(engine::LogType type, const std::string& fragment) const;
    std::size_t Count(engine::LogType type) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<CapturedLog> messages_;
    std::uint64_t id_;
    bool quiet_;
};

}  // namespace testing_support
