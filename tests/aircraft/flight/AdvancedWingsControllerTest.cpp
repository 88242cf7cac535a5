#include "aircraft/flight/AdvancedWingsController.h"

#include <gtest/gtest.h>

namespace {

using Game::Airplane::Flight::AdvancedWingsController;

struct AngleCase {
    glm::vec2 from;
    glm::vec2 to;
    float degrees;
};

class SignedAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(SignedAngleTest, CounterClockwiseIsPositiveAndAZeroVectorGivesZero) {
    EXPECT_NEAR(AdvancedWingsController::SignedAngle(GetParam().from, GetParam().to), GetParam().degrees, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SignedAngleTest,
                         ::testing::Values(AngleCase{{1, 0}, {1, 0}, 0.0f}, AngleCase{{1, 0}, {0, 2}, 90.0f},
                                           AngleCase{{1, 0}, {0, -1}, -90.0f}, AngleCase{{1, 0}, {-1, 0}, 180.0f},
                                           AngleCase{{0, 1}, {1, 1}, -45.0f}, AngleCase{{1, 0}, {0, 0}, 0.0f}));

}  // namespace
