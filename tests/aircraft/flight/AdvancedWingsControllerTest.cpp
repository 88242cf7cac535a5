#include "aircraft/flight/AdvancedWingsController.h"

#include <gtest/gtest.h>

#include "aircraft/flight/WingData.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace {

using Game::Airplane::Flight::AdvancedWingsController;
using Game::Airplane::Flight::WingData;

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

/// The player's elevator on a static airplane whose nose is turned by hand; the control steps are called directly.
class ElevatorStep : public aircraft_test::AirplaneFixture {
public:
    void SetUp() override {
        AirplaneFixture::SetUp();
        airplane->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Static);
        auto* surface = Make("Elevator", airplane);
        surface->AddComponent<WingData>()->b_rotatable = true;
        wings = surface->AddComponent<AdvancedWingsController>();
        Step(1);
    }
    void Nose(float degrees) { airplane->transform().set_eulerAngles({0.0f, 0.0f, degrees}); }
    /// The surface's deflection in degrees, -180 to 180.
    float Deflection() const {
        const float z = wings->transform().localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    AdvancedWingsController* wings = nullptr;
};

struct StepCase {
    const char* name;
    float nose;  // degrees above the target direction (1, 0)
    int multiplier;
    float deflection;
    bool stepsTheRegulator;
};

class ElevatorStepTable : public ElevatorStep, public ::testing::WithParamInterface<StepCase> {};

// From a fresh regulator an error e (beyond the dead band) gives 0.8 e + 25 e, capped at 40; the trailing edge goes
// up for a nose below the held line (error >= 0) and down above it.
TEST_P(ElevatorStepTable, HoldsTheNoseFourDegreesAboveTheTargetWithADeadBandOfHalfADegree) {
    const StepCase& c = GetParam();
    wings->SetDirectionMultiplier(c.multiplier);
    Nose(c.nose);
    wings->Rotate(true, {1.0f, 0.0f});
    EXPECT_NEAR(Deflection(), c.deflection, 0.05f);
    EXPECT_EQ(wings->Regulator().Errors()[0] != 0.0f, c.stepsTheRegulator);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElevatorStepTable,
    ::testing::Values(StepCase{"OnTheTargetStillPullsUp", 0.0f, 1, -40.0f, true},
                      StepCase{"OneDegreeBelowTheHeldLine", 3.0f, 1, -25.8f, true},
                      StepCase{"OneDegreeAboveTheHeldLine", 5.0f, 1, 25.8f, true},
                      StepCase{"OnTheHeldLine", 4.0f, 1, 0.0f, false},
                      StepCase{"InsideTheBandAbove", 4.4f, 1, 0.0f, false},
                      StepCase{"InsideTheBandBelow", 3.6f, 1, 0.0f, false},
                      StepCase{"FarAboveIsCapped", 20.0f, 1, 40.0f, true},
                      StepCase{"AMirroredEnemyDeflectsTheOtherWay", 3.0f, -1, 25.8f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ElevatorStep, TheDeadBandCentresTheSurfaceAndKeepsTheRegulatorsHistory) {
    Nose(3.0f);
    wings->Rotate(true, {1.0f, 0.0f});
    ASSERT_NEAR(Deflection(), -25.8f, 0.05f);

    Nose(4.0f);
    wings->Rotate(true, {1.0f, 0.0f});
    EXPECT_NEAR(Deflection(), 0.0f, 1e-3f);
    EXPECT_NEAR(wings->Regulator().LastValue(), 25.8f, 0.05f);

    // The same error again continues from the stored history: only its change counts, 25.8 + 25 x (1 - 2) = 0.8.
    Nose(3.0f);
    wings->Rotate(true, {1.0f, 0.0f});
    EXPECT_NEAR(Deflection(), -0.8f, 0.05f);
}

TEST_F(ElevatorStep, AReleasedStickKeepsSteeringTowardItsLastDirection) {
    // Before the first touch the target is level flight to the right, whatever a released stick reports.
    Nose(3.0f);
    wings->Rotate(false, {0.0f, -1.0f});
    EXPECT_NEAR(Deflection(), -25.8f, 0.05f);
    // Still the level target: the held error of 1 degree only settles the output (25.8 - 25 = 0.8); toward the
    // reported direction the error would be -89 and the surface would go down by 40.
    wings->Rotate(false, {0.0f, -1.0f});
    EXPECT_NEAR(Deflection(), -0.8f, 0.05f);

    wings->Rotate(true, {0.0f, 1.0f});
    wings->Rotate(false, {0.0f, -1.0f});
    EXPECT_EQ(wings->OldDirection(), glm::vec2(0.0f, 1.0f));
}

}  // namespace
