/*
 * Checks the names of an event, turns it into compact JSON and appends it as one line to the file.
 * Both LogEvent overloads end in Append, which keeps no stream between calls.
 */
#include "services/analytics/LocalAnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/Log.h"

namespace Services::Analytics {
namespace {

constexpr std::size_t kMaxNameLength = 40;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The limit of 40 counts the first letter too, so a 40-character name passes and one of 41 fails.
// The empty test comes first because front() and substr(1) need a character.
bool LocalAnalyticsService::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || !IsAsciiLetter(name.front())) return false;
    for (const char c : name.substr(1))
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') return false;
    return true;
}

void LocalAnalyticsService::Append(const std::string& line) const {
    // Binary mode keeps the line end a single byte on each platform; the stream closes on return,
    // which writes the line out.
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (!out) {
        engine::Log::Error("[Analytics]: cannot open " + file_.string() + "; an event is dropped");
        return;
    }
    out << line << '\n';
}

void LocalAnalyticsService::LogEvent(const std::string& name) {
    if (!IsValidName(name)) {
        engine::Log::Error("[Analytics]: invalid event name \"" + name + "\"; the event is dropped");
        return;
    }
    Append(nlohmann::json{{"event", name}}.dump());
}

void LocalAnalyticsService::LogEvent(const std::string& name, const std::string& paramName, const std::string& value) {
    if (!IsValidName(name) || !IsValidName(paramName)) {
        engine::Log::Error("[Analytics]: invalid event or parameter name \"" + name + "\" / \"" + paramName +
                           "\"; the event is dropped");
        return;
    }
    // The doubled braces make "params" an object:
    // {"event":"in_game_time","params":{"simulation_time":"m_5"}}.
    Append(nlohmann::json{{"event", name}, {"params", {{paramName, value}}}}.dump());
}

}  // namespace Services::Analytics
