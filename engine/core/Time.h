#pragma once
// The game clock as the game code reads it. Seconds; game time is scaled by `timeScale`.
#include <cstdint>

namespace engine {

class Time {
public:
    /// Game time at the start of this frame (in a fixed step: the time of that step).
    static float time();
    static double timeAsDouble();
    /// Scaled seconds of this frame (in a fixed step: `fixedDeltaTime`).
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float timeScale();
    static void set_timeScale(float scale);
    static std::int64_t frameCount();
};

}  // namespace engine
