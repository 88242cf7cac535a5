/*
 * Traces the elevator's regulator error by error. Each push adds a change to the previous output,
 * computed from the last three errors, and the capped value is kept apart from the raw one.
 */
#include "aircraft/flight/PID.h"

#include <gtest/gtest.h>

#include "aircraft/flight/IPIDSaturatedValue.h"

namespace {

using namespace Game::Airplane::Flight;

PID Elevator(float capScale = 1.0f) {
    auto scale = std::make_shared<NullPIDSaturatedValue>();
    scale->value = capScale;
    PID pid;
    pid.Create(PIDSettings{true, 0.8f, 0.0f, 0.5f, 40.0f, scale});
    return pid;
}

TEST(PIDTest, AHeldErrorOf10Gives258CappedAt40ThenSettlesAt8) {
    PID pid = Elevator();
    // The first push gives 0.8 x 10 + 25 x 10 = 258. The second adds 25 x (10 - 2 x 10) = -250,
    // leaving 8, and from the third on nothing changes.
    const float expected[][2] = {{258.0f, 40.0f}, {8.0f, 8.0f}, {8.0f, 8.0f}};
    for (const auto& step : expected) {
        pid.PushError(10.0f);
        EXPECT_NEAR(pid.LastValue(), step[0], 1e-3f);
        EXPECT_NEAR(pid.SaturatedValue(), step[1], 1e-3f);
    }
}

TEST(PIDTest, HasNoLowerCapAndAZeroCapScaleStopsOnlyPositiveOutputs) {
    PID pid = Elevator(0.0f);
    pid.PushError(10.0f);
    EXPECT_FLOAT_EQ(pid.SaturatedValue(), 0.0f);
    pid.PushError(0.0f);  // 258 - 8 - 500
    EXPECT_NEAR(pid.LastValue(), -250.0f, 1e-3f);
    EXPECT_NEAR(pid.SaturatedValue(), -250.0f, 1e-3f);
}

TEST(PIDTest, CreateFixesTheDiscreteGainsAndClearKeepsTheCappedOutput) {
    PID pid = Elevator();
    EXPECT_NEAR(pid.Kd_discr(), 25.0f, 1e-4f);
    EXPECT_FLOAT_EQ(pid.Ki_discr(), 0.0f);
    pid.PushError(10.0f);
    pid.Clear();
    EXPECT_FLOAT_EQ(pid.LastValue(), 0.0f);
    // Clear wipes the errors and the raw output only, so a reader of the capped value still sees
    // 40 until the next push.
    EXPECT_FLOAT_EQ(pid.SaturatedValue(), 40.0f);
    EXPECT_EQ(pid.Errors(), (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
}

}  // namespace
