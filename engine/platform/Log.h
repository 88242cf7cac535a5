#pragma once
// The log: levels, a console sink, and a message event that other subsystems (diagnostics) listen to.
//
// Thread rule: any thread may log. Listeners run on the logging thread, outside the log's lock, on a snapshot of
// the listener list; a listener may add or remove listeners.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Info = 0, Warning = 1, Error = 2, Exception = 3 };

const char* ToString(LogType type);

class Log {
public:
    /// text, stack text, level
    using Listener = std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text, std::string_view stackTrace = {});
    static void Write(LogType type, std::string_view text, std::string_view stackTrace = {});

    /// The message event; returns an id for RemoveListener (never 0).
    static std::uint64_t AddListener(Listener listener);
    static void RemoveListener(std::uint64_t id);

    /// Console sink (stderr): messages below this level are not printed. Default Info.
    static void SetConsoleLevel(LogType minimum);
    static void SetConsoleEnabled(bool enabled);
};

}  // namespace engine
