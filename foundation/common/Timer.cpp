#include "foundation/common/Timer.h"

#include <algorithm>

#include "engine/scene/FieldCodec.h"

namespace Common {

namespace {

// The last second a date-time can hold (9999-12-31 23:59:59): a countdown never runs past it.
std::int64_t MaxRemainingSeconds() {
    using namespace std::chrono;
    static const std::int64_t max =
        duration_cast<seconds>(sys_days(year(9999) / December / 31) + hours(23) + minutes(59) + seconds(59) -
                               Extensions::EarliestDateTime())
            .count();
    return max;
}

}  // namespace

std::int64_t Timer::RemainingSeconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(_value - Extensions::EarliestDateTime()).count();
}

void Timer::SetIsRunning(bool value) {
    if (value == _isRunning) return;
    if (value) {
        InvokeRepeating(_tickFunctionName, 0.0f, std::chrono::duration<float>(_tickValue).count());
        // An inactive or disabled timer cannot schedule its tick; it stays stopped rather than claim to run.
        _isRunning = IsInvoking(_tickFunctionName);
    } else {
        CancelInvoke(_tickFunctionName);
        _isRunning = false;
    }
}

void Timer::Initialize(std::int64_t startValue) { SetValue(startValue); }

void Timer::AddTime(std::int64_t incrementValue) {
    const std::int64_t current = RemainingSeconds();
    // Saturate instead of overflowing; the result is clamped to the date range anyway.
    const std::int64_t max = MaxRemainingSeconds();
    const std::int64_t next = incrementValue > max - current ? max
                              : incrementValue < -current   ? 0
                                                            : current + incrementValue;
    SetValue(next);
}

void Timer::Tick() {
    SetValue(RemainingSeconds() - _tickValue.count());
    onTimeTick();
}

void Timer::SetValue(std::int64_t remainingSeconds) {
    remainingSeconds = std::clamp<std::int64_t>(remainingSeconds, 0, MaxRemainingSeconds());
    _value = Extensions::EarliestDateTime() + std::chrono::seconds(remainingSeconds);
    onValueUpdate();
    if (remainingSeconds == 0) {
        onTimeEnd();
        if (stopOnTimeEnd && _isRunning) SetIsRunning(false);
    }
}

void Timer::OnDisable() {
    // The engine ended the tick with the component's activity.
    _isRunning = false;
}

}  // namespace Common

WL_DEFINE_FIELDS(Common::Timer, engine::Behaviour, stopOnTimeEnd)
