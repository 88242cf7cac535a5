/*
 * Checks the math helpers and the animation curve against values worked out by hand, with most
 * attention on edges: ties in rounding, angles that wrap, ranges of zero width, and curves with
 * infinite tangents or no keys.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/AnimationCurve.h"

namespace {
using namespace engine;

TEST(Mathf, RoundsHalvesToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The values 2.4999 and 2.5001
    // show that just exact halves are treated this way.
    const struct { float in; int out; } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2},
                                                   {-2.5f, -2}, {2.4999f, 2}, {2.5001f, 3}, {3.5f, 4}};
    for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(Mathf, AnglesAndSteps) {
    // The shorter way round counts: from 350 to 10 is +20 through zero, not -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::SignedAngle({1, 0}, {0, 1}), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::SignedAngle({1, 0}, {0, -1}), -90.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    // A full step would reach 1.15, so the result stops at the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // Equal bounds would mean dividing by zero; the result is 0 instead.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Mathf, PerlinNoiseIsSmoothAndBounded) {
    for (float x = -5.0f; x < 5.0f; x += 0.37f) {
        for (float y = -5.0f; y < 5.0f; y += 0.41f) {
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            // Samples 0.001 apart may differ by 0.01 at most, which a jump between noise cells
            // would exceed.
            EXPECT_NEAR(Mathf::PerlinNoise(x + 0.001f, y), n, 0.01f);
        }
    }
    // Gradient noise vanishes at whole coordinates, which lands on 0.5, the middle of the range.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, 7.0f), 0.5f);
}

TEST(AnimationCurve, HermiteSegmentsAndClampedEnds) {
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    const struct { float t, v; } table[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 2.0f}, {2.0f, 4.0f},
                                            {9.0f, 4.0f}};
    // Outside the keys the end values hold, so -1 gives 0 and 9 gives 4. Between them the slope is
    // 2, so 0.5 gives 1.
    for (const auto& c : table) EXPECT_NEAR(linear.Evaluate(c.t), c.v, 1e-5f) << c.t;

    // Flat tangents: an ease in and out, symmetric around the middle.
    const AnimationCurve ease({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // With flat tangents the segment is 3t^2 - 2t^3, and at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.25f) + ease.Evaluate(0.75f), 1.0f, 1e-6f);

    // Infinite tangents turn the segment into a step: the left value 1 holds until the time of the
    // next key, where 3 takes over.
    const AnimationCurve step({{0.0f, 1.0f, 0.0f, INFINITY}, {1.0f, 3.0f, INFINITY, 0.0f}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 3.0f);
    // A curve without keys evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

}  // namespace
