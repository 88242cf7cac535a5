/*
 * Supplies UTC and local time from the system unless a source or an offset has been set.
 */
#include "engine/platform/Clock.h"

#include <ctime>
#include <optional>

#include "engine/base/StaticState.h"

namespace engine {
namespace {
struct ClockState {
    std::function<Clock::TimePoint()> source;
    // Optional because zero minutes is a real offset; once set, it holds until the state is reset.
    std::optional<std::chrono::minutes> offset;
};
ClockState& State() {
    static ClockState state;
    return state;
}
StaticReset reset{[] { State() = ClockState{}; }};
}  // namespace

Clock::TimePoint Clock::UtcNow() {
    auto& s = State();
    return s.source ? s.source() : std::chrono::system_clock::now();
}

std::chrono::minutes Clock::LocalOffset() {
    auto& s = State();
    if (s.offset) return *s.offset;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC: 19800 becomes 330 minutes.
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

// Adds the offset to the time point itself, so the result reads as local time but is no longer the
// true instant.
Clock::TimePoint Clock::LocalNow() { return UtcNow() + LocalOffset(); }
void Clock::SetSource(std::function<TimePoint()> source) { State().source = std::move(source); }
void Clock::SetLocalOffset(std::chrono::minutes offset) { State().offset = offset; }

}  // namespace engine
