#pragma once
// The one seedable random source of the game.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    /// An integer in [min, max); `min` when max <= min.
    static int Range(int min, int max);
    /// A float in [min, max], both ends included (the order of the bounds does not matter).
    static float Range(float min, float max);
    /// A float in [0, 1].
    static float Value();
};

}  // namespace engine
