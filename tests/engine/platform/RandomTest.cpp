/*
 * Checks the random ranges, repeatable seeding and the replaceable clock. Both tests begin with a
 * reset of the engine's static state, so a seed or time source set elsewhere cannot reach them.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/StaticState.h"
#include "engine/platform/Clock.h"

namespace {
using engine::Random;

TEST(Random, RangeRulesAndSeeding) {
    engine::StaticState::ResetAll();
    std::set<int> ints;
    float low = 1.0f, high = 0.0f;
    // With evenly spread values, the chance that 20000 draws all miss the lowest thousandth is
    // 0.999^20000, about 2e-9, so the limits on low and high below hold in practice.
    for (int i = 0; i < 20000; ++i) {
        ints.insert(Random::Range(0, 3));
        const float f = Random::Range(2.0f, 2.5f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 2.5f);
        const float v = Random::Value();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2}));  // the maximum is excluded
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives the minimum and is not an error.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);

    Random::InitState(42);
    const int a = Random::Range(0, 1000000);
    // The same seed must restart the sequence, so the first draw after it repeats.
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(Clock, InjectedSourceAndOffset) {
    engine::StaticState::ResetAll();
    const auto fixed = engine::Clock::TimePoint(std::chrono::seconds(1'700'000'000));
    engine::Clock::SetSource([fixed] { return fixed; });
    engine::Clock::SetLocalOffset(std::chrono::minutes(180));
    EXPECT_EQ(engine::Clock::UtcNow(), fixed);
    EXPECT_EQ(engine::Clock::LocalNow(), fixed + std::chrono::hours(3));
    // The reset also drops the injected source, so time moves again for whatever runs next.
    engine::StaticState::ResetAll();
    EXPECT_NE(engine::Clock::UtcNow(), fixed);
}

}  // namespace
