#pragma once
// The current time, injectable for tests.
#include <chrono>
#include <functional>

namespace engine {

class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// UTC now (from the injected source when one is set).
    static TimePoint UtcNow();
    /// The local time zone's offset from UTC.
    static std::chrono::minutes LocalOffset();
    /// Local now: UtcNow() + LocalOffset().
    static TimePoint LocalNow();

    /// Replaces the source of UtcNow; an empty function restores the system clock.
    static void SetSource(std::function<TimePoint()> source);
    static void SetLocalOffset(std::chrono::minutes offset);
};

}  // namespace engine
