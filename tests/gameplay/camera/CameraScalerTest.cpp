/*
 * Checks the camera depth and speed ratio that a default CameraScaler gives for a single speed.
 */
#include "gameplay/camera/CameraScaler.h"

#include <gtest/gtest.h>

namespace {

using Game::Camera::CameraScaler;

struct ZoomCase {
    float speed;
    float depth;
    float ratio;
};

class CameraZoom : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(CameraZoom, PullsBackWithSpeedUpToTheFullZoom) {
    CameraScaler scaler;
    EXPECT_FLOAT_EQ(scaler.Depth(GetParam().speed), GetParam().depth);
    EXPECT_FLOAT_EQ(scaler.RatioSpeed, GetParam().ratio);
}

// Speed 16 is half of 32, so the depth is -13 - 7 * 0.5 = -16.5. A speed of 0.09 counts as rest,
// and 64 doubles the ratio but not the zoom.
INSTANTIATE_TEST_SUITE_P(Cases, CameraZoom,
                         ::testing::Values(ZoomCase{0.0f, -13.0f, 0.0f}, ZoomCase{0.09f, -13.0f, 0.0f},
                                           ZoomCase{16.0f, -16.5f, 0.5f}, ZoomCase{32.0f, -20.0f, 1.0f},
                                           ZoomCase{64.0f, -20.0f, 2.0f}));

}  // namespace
