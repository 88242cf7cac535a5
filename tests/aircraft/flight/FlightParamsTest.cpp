/*
 * Pins how air density depends on one static ratio, height over maximum height, that outlives a
 * single flight. Writers set the ratio first and readers then derive the density from it.
 */
#include "aircraft/flight/FlightParams.h"

#include <gtest/gtest.h>

#include "engine/base/StaticState.h"

namespace {

using Game::Airplane::Params::Air;

class FlightParamsTest : public ::testing::Test {
protected:
    // The ratio is static state, so it is reset on both sides of a test; otherwise one test's
    // height would thin the next one's air.
    void SetUp() override { engine::StaticState::ResetAll(); }
    void TearDown() override { engine::StaticState::ResetAll(); }
};

struct DensityCase {
    float height;
    float density;
};

class AirDensityTest : public FlightParamsTest, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(AirDensityTest, FallsLinearlyToZeroAtHeight600) {
    // The expected values fit 0.04 x (1 - height / 600): 150 gives 0.04 x 0.75 = 0.03. Below 0 and
    // above 600 the density stays at the end values.
    Air::SetAttenuateRatio(GetParam().height / Air::maxHeight);
    EXPECT_NEAR(Air::Dencity(), GetParam().density, 1e-7f);
}

INSTANTIATE_TEST_SUITE_P(Heights, AirDensityTest,
                         ::testing::Values(DensityCase{-50.0f, 0.04f}, DensityCase{0.0f, 0.04f},
                                           DensityCase{150.0f, 0.03f}, DensityCase{300.0f, 0.02f},
                                           DensityCase{600.0f, 0.0f}, DensityCase{900.0f, 0.0f}));

TEST_F(FlightParamsTest, TheRatioOutlivesAFlightUntilASceneWithoutAPlayerAirplaneResetsIt) {
    EXPECT_FLOAT_EQ(Air::AttenuateRatio(), 0.0f);
    Air::SetAttenuateRatio(700.0f / Air::maxHeight);
    // The next flight's first thrust still reads the height where the last one ended.
    EXPECT_FLOAT_EQ(Air::Dencity(), 0.0f);
    Air::ResetAttenuateRatio();
    EXPECT_FLOAT_EQ(Air::AttenuateRatio(), 0.0f);
    EXPECT_FLOAT_EQ(Air::Dencity(), Air::baseDencity);
}

}  // namespace
