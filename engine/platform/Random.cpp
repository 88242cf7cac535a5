/*
 * Draws numbers from one shared Mersenne Twister, which InitState or a static reset reseeds. The
 * same seed and calls repeat the same results on one standard library. No lock guards the engine,
 * so calls must not overlap across threads.
 */
#include "engine/platform/Random.h"

#include <random>

#include "engine/base/StaticState.h"

namespace engine {
namespace {
constexpr std::uint64_t kDefaultSeed = 0x5eed;
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(kDefaultSeed);
    return engine;
}
StaticReset reset{[] { Engine().seed(kDefaultSeed); }};
}  // namespace

void Random::InitState(std::uint64_t seed) { Engine().seed(seed); }

int Random::Range(int min, int max) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (max <= min) return min;
    std::uniform_int_distribution<long long> dist(min, static_cast<long long>(max) - 1);
    return static_cast<int>(dist(Engine()));
}

float Random::Range(float min, float max) {
    // 24 random bits over [0, 2^24] give a closed interval with both ends reachable.
    constexpr std::uint64_t kSteps = 1u << 24;
    const auto bits = std::uniform_int_distribution<std::uint64_t>(0, kSteps)(Engine());
    const double t = static_cast<double>(bits) / static_cast<double>(kSteps);
    // With bounds 0 and 10, a draw of 2^22 gives t = 0.25 and a result of 2.5.
    return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
