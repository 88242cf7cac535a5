/*
 * Records log messages for tests by registering a listener with the engine log and answering
 * queries over the stored list. The listener and the queries take the same mutex, because messages
 * can come from other threads while a test reads. Queries return copies, flags or counts, so a
 * result stays valid when more messages arrive or the list is cleared.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
    id_ = engine::Log::AddListener([this](const std::string& text, const std::string& stack, engine::LogType type) {
        std::lock_guard lock(mutex_);
        messages_.push_back({text, stack, type});
    });
    if (quiet_) engine::Log::SetConsoleEnabled(false);
}

LogCapture::~LogCapture() {
    // The listener holds `this`, so it has to go before the members do.
    engine::Log::RemoveListener(id_);
    if (quiet_) engine::Log::SetConsoleEnabled(true);
}

std::vector<CapturedLog> LogCapture::Messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

std::vector<std::string> LogCapture::Texts(engine::LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& m : messages_)
        if (m.type == type) texts.push_back(m.text);
    return texts;
}

bool LogCapture::Contains(engine::LogType type, const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& m : messages_)
        if (m.type == type && m.text.find(fragment) != std::string::npos) return true;
    return false;
}

std::size_t LogCapture::Count(engine::LogType type) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& m : messages_) n += m.type == type;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
}

}  // namespace testing_support
