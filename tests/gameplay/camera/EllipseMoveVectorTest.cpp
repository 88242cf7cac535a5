/*
 * Feeds a constant speed and direction into EllipseMoveVector and checks the look-ahead offset it
 * settles on. Step returns the change since the step before, so the test adds the steps up to get
 * the offset itself. Prepare must come after the axes and window sizes are set, and it refuses an
 * axis of zero.
 */
#include "gameplay/camera/EllipseMoveVector.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Game::Camera::EllipseMoveVector;

struct LookAheadCase {
    float speed;
    float degrees;
    glm::vec2 offset;
};

class LookAhead : public ::testing::TestWithParam<LookAheadCase> {};

TEST_P(LookAhead, SettlesOnTheEllipseScaledBySpeed) {
    EllipseMoveVector ellipse;
    ellipse.m_a = 6.0f;
    ellipse.m_b = 3.0f;
    // Ten steps fill windows of 4 completely, so the averages equal the constant input.
    ellipse.avrSpeed.size = ellipse.avrAngle_cos.size = ellipse.avrAngle_sin.size = 4;
    ellipse.Prepare();
    glm::vec3 applied{0.0f};
    for (int i = 0; i < 10; ++i) applied += ellipse.Step(GetParam().speed, GetParam().degrees, 32.0f);
    EXPECT_NEAR(applied.x, GetParam().offset.x, 1e-4f);
    EXPECT_NEAR(applied.y, GetParam().offset.y, 1e-4f);
    EXPECT_FLOAT_EQ(applied.z, 0.0f);
    // LastChange is the whole offset reached, not the size of the last step.
    EXPECT_NEAR(ellipse.LastChange().x, applied.x, 1e-4f);
}

// Speed 64 at 180 degrees gives 6 * cos(180) * 64 / 32 = -12: the offset is not capped at the
// reference speed of 32.
INSTANTIATE_TEST_SUITE_P(Cases, LookAhead,
                         ::testing::Values(LookAheadCase{32.0f, 0.0f, {6.0f, 0.0f}},
                                           LookAheadCase{16.0f, 0.0f, {3.0f, 0.0f}},
                                           LookAheadCase{32.0f, 90.0f, {0.0f, 3.0f}},
                                           LookAheadCase{64.0f, 180.0f, {-12.0f, 0.0f}},
                                           LookAheadCase{32.0f, -90.0f, {0.0f, -3.0f}},
                                           LookAheadCase{0.0f, 45.0f, {0.0f, 0.0f}}));

TEST(EllipseMoveVector, AnAxisOfZeroIsRefused) {
    for (const auto axes : {glm::vec2{0.0f, 3.0f}, glm::vec2{6.0f, 0.0f}}) {
        EllipseMoveVector ellipse;
        ellipse.m_a = axes.x;
        ellipse.m_b = axes.y;
        EXPECT_THROW(ellipse.Prepare(), std::invalid_argument);
    }
}

}  // namespace
