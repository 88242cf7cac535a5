/*
 * Checks free functions that build vectors from angles and float lists, combine and clamp numbers,
 * and make colours. Most tests walk a table of inputs and expected results, and stream the input
 * into the failure message so that the failing row can be found. Results of trigonometry are
 * compared with a tolerance, the rest exactly or with the float comparison.
 */
#include "foundation/common/VectorExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace Common::Extensions;

TEST(VectorExtensions, AnglesBecomeUnitVectors) {
    // The angle is pi/2 rounded to a float, so its cosine is tiny but not exactly zero; hence the
    // tolerance.
    const glm::vec2 up = RadianToVector(1.5707964f);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
    const glm::vec2 left = DegreeToVector(180.0f);
    EXPECT_NEAR(left.x, -1.0f, 1e-6f);
    EXPECT_NEAR(left.y, 0.0f, 1e-6f);
    const glm::vec2 diagonal = DegreeToVector(-45.0f);
    EXPECT_NEAR(diagonal.x, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(diagonal.y, -std::sqrt(0.5f), 1e-6f);
}

TEST(VectorExtensions, ArraysAndVectorsConvertByPosition) {
    // Missing components become 0 and values after the third are dropped: {1, 2} gives (1, 2, 0)
    // and {1, 2, 3, 4} gives (1, 2, 3).
    const struct {
        std::vector<float> values;
        glm::vec3 vector;
    } cases[] = {
        {{}, {0, 0, 0}}, {{1}, {1, 0, 0}}, {{1, 2}, {1, 2, 0}}, {{1, 2, 3}, {1, 2, 3}}, {{1, 2, 3, 4}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CreateVector(c.values), c.vector) << c.values.size();
        EXPECT_EQ(Cast(c.values), c.vector) << c.values.size();
    }
    EXPECT_EQ(CreateFromVector({4, 5, 6}), (std::vector<float>{4, 5, 6}));
    EXPECT_EQ(Scaler({1, 2, 3}, {4, -5, 0.5f}), glm::vec3(4, -10, 1.5f));
}

TEST(VectorExtensions, MultiIsTheProductAndZeroForNone) {
    // An empty list gives 0, not the 1 that a running product would start from.
    EXPECT_EQ(Multi(std::vector<float>{}), 0.0f);
    EXPECT_EQ(Multi(std::vector<float>{2, 3}), 6.0f);
    EXPECT_EQ(Multi(std::vector<float>{5}), 5.0f);
    EXPECT_EQ(Multi(std::vector<float>{2, 0, 7}), 0.0f);
}

TEST(VectorExtensions, LerpClampsTheRatio) {
    const struct {
        // Ratio 0.25 gives 10 + 0.25 * 20 = 15. Unclamped, -0.1 would give 8 and 1.5 would give
        // 40.
        float ratio, result;
    } cases[] = {{0.0f, 10.0f}, {0.25f, 15.0f}, {1.0f, 30.0f}, {-0.1f, 10.0f}, {1.5f, 30.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Lerp(10.0f, 30.0f, c.ratio), c.result) << c.ratio;
    EXPECT_FLOAT_EQ(Lerp(5.0f, -5.0f, 0.5f), 0.0f);
}

TEST(VectorExtensions, BetweenIncludesTheBordersOnlyWhenAsked) {
    const struct {
        float value;
        bool include, result;
    } cases[] = {
        {1.0f, true, true},  {1.0f, false, false}, {3.0f, true, true},  {3.0f, false, false},
        {2.0f, false, true}, {0.5f, true, false},  {3.5f, true, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Between(c.value, 1.0f, 3.0f, c.include), c.result) << c.value;
    EXPECT_TRUE(Between(2.0f, 1.0f, 3.0f)) << "borders are included by default";
}

TEST(VectorExtensions, ColoursKeepTheirChannels) {
    const engine::Color faded = ChangeAlpha(engine::Color(0.2f, 0.4f, 0.6f, 1.0f), 0.25f);
    EXPECT_EQ(faded, engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
}

TEST(VectorExtensions, RainbowRunsFromCyanToRed) {
    const struct {
        // Inputs outside 0 to 1 take the nearer end's colour, and NaN ends at red like the large
        // values. For 0.5, hue 0.25 lies midway between yellow and green, so red is 127.5, rounded
        // to 128.
        float value;
        engine::Color32 colour;
    } cases[] = {
        {-1.0f, {0, 255, 255}},
        {0.0f, {0, 255, 255}},
        {0.5f, {128, 255, 0}},  // hue 0.25
        {1.0f, {255, 0, 0}},
        {7.0f, {255, 0, 0}},
        {std::numeric_limits<float>::quiet_NaN(), {255, 0, 0}},
    };
    for (const auto& c : cases) {
        const engine::Color32 colour = RainbowColor(c.value);
        EXPECT_EQ(colour, c.colour) << c.value << ": " << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
    }
}

}  // namespace
