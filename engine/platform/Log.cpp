/*
 * Sends each message to stderr and to the registered listeners. The level helpers go through
 * Write, which copies what it needs from one mutex-guarded state, then prints and calls the
 * listeners with the lock released. AddListener and RemoveListener edit the list that the next
 * Write copies. The console settings affect printing only, so listeners receive messages of every
 * level.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/StaticState.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<Log::Listener>>> listeners;
    std::uint64_t lastId = 0;
    LogType consoleLevel = LogType::Info;
    bool consoleEnabled = true;
};

LogState& State() {
    static LogState state;
    return state;
}

// Drops the listeners but keeps lastId, so an id handed out before the reset cannot remove a
// listener added after it.
StaticReset reset{[] {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.clear();
}};

}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Info: return "Info";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    return "Unknown";
}

void Log::Info(std::string_view text) { Write(LogType::Info, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Exception(std::string_view text, std::string_view stackTrace) { Write(LogType::Exception, text, stackTrace); }

void Log::Write(LogType type, std::string_view text, std::string_view stackTrace) {
    auto& s = State();
    // The shared pointers keep a listener alive through its call even if it is removed meanwhile,
    // so one last message can still arrive after RemoveListener returns.
    std::vector<std::shared_ptr<Listener>> snapshot;
    bool print = false;
    {
        std::lock_guard lock(s.mutex);
        snapshot.reserve(s.listeners.size());
        for (auto& [id, listener] : s.listeners) snapshot.push_back(listener);
        // With consoleLevel at Warning (1), Info (0) is not printed and Error (2) is.
        print = s.consoleEnabled && static_cast<int>(type) >= static_cast<int>(s.consoleLevel);
    }
    // A string_view need not end in a null character, which %s requires.
    const std::string message(text);
    const std::string stack(stackTrace);
    if (print) {
        std::fprintf(stderr, "[%s] %s\n", ToString(type), message.c_str());
        if (!stack.empty()) std::fprintf(stderr, "%s\n", stack.c_str());
    }
    for (auto& listener : snapshot) (*listener)(message, stack, type);
}

std::uint64_t Log::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const auto id = ++s.lastId;
    s.listeners.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
    return id;
}

void Log::RemoveListener(std::uint64_t id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleLevel(LogType minimum) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = minimum;
}

void Log::SetConsoleEnabled(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleEnabled = enabled;
}

}  // namespace engine
