#pragma once
// A whole-second countdown on game time (the air-fight clock, the mission wait panel).
//
// The remaining time is held as a date-time whose distance from the earliest date (year 1, January 1, 00:00:00)
// is the time left, so a display can format it as hours, minutes and seconds. It never goes below zero: any step
// that would (a tick at zero, a negative increment or start value) sets it to zero, and every change that reaches
// zero raises `onTimeEnd`. Running means the repeating "Tick" is scheduled: the first tick at once (on the next
// timer pass), then one every second of game time, none while the time scale is 0. Without `stopOnTimeEnd` a
// timer at zero keeps ticking (and raising all three events) once a second until a user stops it.
//
// The tick is the component's timer, so it ends when the component is disabled or its object deactivated;
// `IsRunning` then reads false, and setting it true again restarts the countdown from the value it had.
#include <chrono>
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/base/Signal.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/DateText.h"

namespace Common {

class Timer : public engine::Behaviour {
public:
    /// After each tick (after `onValueUpdate` of that tick).
    engine::Signal<> onTimeTick;
    /// After every change of the value.
    engine::Signal<> onValueUpdate;
    /// Whenever a change leaves the value at zero.
    engine::Signal<> onTimeEnd;

    /// Stop ticking when the value reaches zero (designer-set; code may change it).
    bool stopOnTimeEnd = false;

    /// The remaining time as a date-time: Extensions::EarliestDateTime() is zero.
    DateTime Value() const { return _value; }
    /// The remaining time in whole seconds.
    std::int64_t RemainingSeconds() const;

    bool IsRunning() const { return _isRunning; }
    /// True schedules the tick (first at once, then every second); false cancels it; the current state does nothing.
    void SetIsRunning(bool value);

    /// Value = `startValue` seconds; does not start the timer.
    void Initialize(std::int64_t startValue);
    /// Value = Value + `incrementValue` seconds.
    void AddTime(std::int64_t incrementValue);
    /// The repeating step: Value = Value - 1 s, then `onTimeTick`.
    void Tick();

    WL_FIELDS(Timer)
    WL_METHODS(Timer, engine::Behaviour, WL_METHOD(Timer, Tick))

protected:
    void OnDisable() override;

private:
    static constexpr std::string_view _tickFunctionName = "Tick";
    static constexpr std::chrono::seconds _tickValue{1};

    void SetValue(std::int64_t remainingSeconds);

    bool _isRunning = false;
    DateTime _value = Extensions::EarliestDateTime();
};

}  // namespace Common
