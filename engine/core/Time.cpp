/*
 * Reads the current runtime's microsecond clock and converts it to seconds; it keeps no state of
 * its own, and a call without a runtime throws `std::logic_error`.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
    auto& rt = Runtime::Current();
    return static_cast<double>(rt.InFixedStep() ? rt.FixedTimeMicros() : rt.GameTimeMicros()) * 1e-6;
}
float Time::deltaTime() { return Runtime::Current().DeltaTime(); }
// Scaled in double before narrowing, since a float holds whole numbers exactly only up to
// 16777216, about 16.8 s in microseconds.
float Time::unscaledTime() { return static_cast<float>(static_cast<double>(Runtime::Current().UnscaledTimeMicros()) * 1e-6); }
float Time::unscaledDeltaTime() { return Runtime::Current().UnscaledDeltaTime(); }
float Time::fixedDeltaTime() { return Runtime::Current().FixedDeltaTime(); }
float Time::fixedTime() { return static_cast<float>(static_cast<double>(Runtime::Current().FixedTimeMicros()) * 1e-6); }
float Time::timeScale() { return Runtime::Current().TimeScale(); }
void Time::set_timeScale(float scale) { Runtime::Current().SetTimeScale(scale); }
std::int64_t Time::frameCount() { return Runtime::Current().FrameCount(); }

}  // namespace engine
