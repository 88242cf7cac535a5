/*
 * Runs the flight tick of the player airplane and checks what it samples, which thrust it applies
 * and what it shows. A tick first computes thrust from the density ratio left by the previous tick
 * and then writes the ratio for the current height, so height affects thrust one tick late. That
 * ratio is static and outlives an airplane, which is why some tests set it first. Most tests stop
 * the scheduled ticks and call them by hand, while the display tests with a static body let game
 * time drive them.
 */
#include "aircraft/controllers/MainAirplaneController.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "aircraft/armor/CrashSources.h"
#include "aircraft/controllers/HubSources.h"
#include "aircraft/flight/FlightParams.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/aircraft/controllers/HubFixture.h"

namespace hub_test {
namespace {

using Controllers::AliveStatus;
using Controllers::MainAirplaneController;
using Game::Airplane::Params::Air;

class ControllerTest : public HubFixture {
public:
    /// A started airplane whose ticks the test runs by hand.
    void BuildStopped() {
        // These counts are never reached, so the airplane stays unloaded and keeps the mass of its
        // template. The step starts the controller; stopping it afterwards leaves the hand-made
        // ticks as the only ones.
        BuildPlayer(9, 9, 9);
        Step();
        controller->IStopUpdate();
        display = StubDisplay{};
    }
    void Place(glm::vec2 position, glm::vec2 velocity) {
        // The transform and the body are moved together, so a tick sees the same place whichever
        // of them it reads.
        player->transform().set_position({position.x, position.y, 0.0f});
        body_->set_position(position);
        body_->set_velocity(velocity);
    }
};

TEST_F(ControllerTest, RegistersAsTheSingletonAndRegistersTheHub) {
    BuildPlayer(9, 9, 9);
    EXPECT_EQ(MainAirplaneController::Instance(), controller);
    EXPECT_EQ(controller->Helper(), helper);
    EXPECT_EQ(Controllers::MainAirplaneControlHelper::Instance(), helper);
    EXPECT_EQ(controller->GetAliveStatus(), AliveStatus::Ok);
}

TEST_F(ControllerTest, TheTickSamplesHeightsAndSpeedAndWritesTheDensityRatioAfterTheThrust) {
    BuildStopped();
    throttle = 1.0f;
    // Below zero the internal height keeps its sign while the radar height stops at 0.
    Place({3.0f, -5.0f}, {4.0f, -3.0f});
    controller->InternalUpdate();
    EXPECT_FLOAT_EQ(controller->InternalHeight(), -5.0f);
    EXPECT_FLOAT_EQ(controller->RadarHeight(), 0.0f);
    EXPECT_EQ(controller->Speed(), glm::vec3(4.0f, -3.0f, 0.0f));
    EXPECT_FLOAT_EQ(controller->DivingSpeed(), -3.0f);
    EXPECT_FLOAT_EQ(Air::AttenuateRatio(), -5.0f / 600.0f);

    // Height 300: this tick's thrust still flies with the density at height -5 (0.04); the next one at 300 (0.02).
    Place({3.0f, 300.0f}, {4.0f, -3.0f});
    controller->InternalUpdate();
    // The stored ratio is negative here, yet the density stays at its full 0.04, giving a thrust
    // of 8. Half the density follows one tick later and gives 4.
    EXPECT_NEAR(controller->LastThrust().x, 200.0f * 0.04f, 1e-4f);
    EXPECT_NEAR(controller->LastThrust().y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Air::AttenuateRatio(), 0.5f);
    EXPECT_FLOAT_EQ(controller->RadarHeight(), 300.0f);
    controller->InternalUpdate();
    EXPECT_NEAR(controller->LastThrust().x, 200.0f * 0.02f, 1e-4f);
}

// A ratio above 1 means no air and no thrust. The first tick still uses it and then stores 50 /
// 600, so the second tick gets 8 * 11 / 12, about 7.33. The ratio set here survives BuildStopped
// because no tick runs in its single step.
TEST_F(ControllerTest, TheFirstThrustAfterAFlightThatEndedAbove600IsZero) {
    Air::SetAttenuateRatio(700.0f / 600.0f);
    BuildStopped();
    throttle = 1.0f;
    Place({0.0f, 50.0f}, {10.0f, 0.0f});
    controller->InternalUpdate();
    EXPECT_EQ(controller->LastThrust(), glm::vec2(0.0f));
    controller->InternalUpdate();
    EXPECT_NEAR(controller->LastThrust().x, 200.0f * 0.04f * (1.0f - 50.0f / 600.0f), 1e-4f);
}

TEST_F(ControllerTest, TheThrustPointsAlongTheNoseAndMovesTheBody) {
    // This test needs a loaded airplane, since the wiring is what sets the mass of 3.5 used in the
    // last check.
    BuildPlayer(0, 0, 0);
    controller->Initialize({0.0f, 0.0f}, 90.0f);
    Step();
    controller->IStopUpdate();
    throttle = 1.0f;
    // Gives the next tick full density, whatever the earlier step stored: 200 * 0.04 = 8, pointing
    // up at 90 degrees.
    Air::SetAttenuateRatio(0.0f);
    const glm::vec2 before = body_->velocity();
    controller->InternalUpdate();
    EXPECT_NEAR(controller->LastThrust().x, 0.0f, 1e-4f);
    EXPECT_NEAR(controller->LastThrust().y, 8.0f, 1e-4f);
    runtime->Frame(0.02f);
    // 8 N on the wired mass of 3.5 kg for one step.
    EXPECT_NEAR(body_->velocity().y - before.y, 8.0f / kMass * 0.02f, 1e-4f);
}

TEST_F(ControllerTest, ADamagedOrCrashedAirplaneHasNoThrustUntilTheRepair) {
    BuildStopped();
    throttle = 1.0f;
    controller->InternalUpdate();
    // Without a thrust to lose, the zero checks below would prove nothing.
    ASSERT_GT(glm::length(controller->LastThrust()), 0.0f);

    controller->DamageAirplane();
    EXPECT_EQ(controller->GetAliveStatus(), AliveStatus::Damaged);
    EXPECT_FLOAT_EQ(controller->AirplaneStateValue(), 0.0f);
    // The last thrust is only refreshed by a tick, so each change of status is followed by one
    // before it is read.
    controller->InternalUpdate();
    EXPECT_EQ(controller->LastThrust(), glm::vec2(0.0f));

    controller->CrashAirplane();
    EXPECT_EQ(controller->GetAliveStatus(), AliveStatus::Crashed);
    // A crash outranks damage: a later damage report must not turn a wreck back into a damaged
    // airplane. Only the reset leads back to Ok.
    controller->DamageAirplane();
    EXPECT_EQ(controller->GetAliveStatus(), AliveStatus::Crashed);

    EXPECT_TRUE(controller->ResetState());
    EXPECT_EQ(controller->GetAliveStatus(), AliveStatus::Ok);
    EXPECT_FLOAT_EQ(controller->AirplaneStateValue(), 1.0f);
    controller->InternalUpdate();
    EXPECT_GT(glm::length(controller->LastThrust()), 0.0f);
}

// The armor code reports through static functions and holds no controller. Building the airplane
// is enough to connect them, as no frame runs here.
TEST_F(ControllerTest, TheArmorsCrashReportsReachTheRegisteredController) {
    BuildPlayer(9, 9, 9);
    Game::Fight::Armor::CrashSources::DamageAirplane();
    EXPECT_EQ(controller->GetAliveStatus(), AliveStatus::Damaged);
    Game::Fight::Armor::CrashSources::CrashAirplane();
    EXPECT_EQ(controller->GetAliveStatus(), AliveStatus::Crashed);
}

TEST_F(ControllerTest, ACrashShowsTheWreckTexture) {
    BuildPlayer(9, 9, 9, {R"({"name": "Textures"})"});
    // Added after the airplane was built and with no step in between, so the switcher has to be
    // found when the crash happens.
    auto* textures = player->transform().Find("Textures")->gameObject().AddComponent<StubTextures>();
    controller->CrashAirplane();
    EXPECT_EQ(textures->destroyed, 1);
}

// A placed airplane and the read-outs it should give; speed and height are in displayed units,
// position and velocity in world units.
struct UnitCase {
    glm::vec2 position;
    glm::vec2 velocity;
    float speed;
    float height;
};

class DisplayUnits : public ControllerTest, public ::testing::WithParamInterface<UnitCase> {};

// One world unit of speed shows as 9.72 and one of height as 11, so 10 gives 97.2 and 100 gives
// 1100. The velocity (6, -8) has length 10 and reads the same as level flight at 10. Below zero
// both heights show 0.
TEST_P(DisplayUnits, TheReadOutsShowDisplayedUnitsAndTheDialsWorldUnits) {
    const UnitCase& c = GetParam();
    BuildStopped();
    Place(c.position, c.velocity);
    controller->InternalUpdate();
    controller->IrUpdateShowUi();
    ASSERT_EQ(display.speed.size(), 1u);
    EXPECT_NEAR(display.speed[0], c.speed, 1e-3f);
    EXPECT_NEAR(display.height[0], c.height, 1e-3f);
    EXPECT_NEAR(display.speedRound[0], glm::length(c.velocity), 1e-4f);
    EXPECT_NEAR(display.heightIndicator[0], std::max(0.0f, c.position.y), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayUnits,
                         ::testing::Values(UnitCase{{0.0f, 0.0f}, {10.0f, 0.0f}, 97.2f, 0.0f},
                                           UnitCase{{0.0f, 100.0f}, {6.0f, -8.0f}, 97.2f, 1100.0f},
                                           UnitCase{{0.0f, -5.0f}, {0.0f, 0.0f}, 0.0f, 0.0f}));

TEST_F(ControllerTest, TheDialsFollowEveryFlightTickAndTheReadOutsEvery03Seconds) {
    BuildPlayer(9, 9, 9, {}, R"("bodyType": "Static")");
    Step();
    display = StubDisplay{};
    // 0.6 s holds 30 ticks of 0.02 s, each moving the dials, and two read-out periods of 0.3 s.
    Advance(0.6f);
    EXPECT_EQ(display.speedRound.size(), 30u);
    EXPECT_EQ(display.heightIndicator.size(), 30u);
    EXPECT_EQ(display.speed.size(), 2u);
    EXPECT_EQ(display.height.size(), 2u);

    controller->IStopUpdate();
    Advance(0.6f);
    EXPECT_EQ(display.speedRound.size(), 30u);
}

TEST_F(ControllerTest, WithoutADisplayTheTicksRunAndShowNothing) {
    Controllers::FlightDisplay::SetDisplay(nullptr);
    BuildPlayer(9, 9, 9, {}, R"("bodyType": "Static")");
    Advance(0.5f);
    EXPECT_TRUE(display.speedRound.empty());
    // The ratio for the starting height of 10 proves that the ticks went on without a display.
    EXPECT_FLOAT_EQ(Air::AttenuateRatio(), 10.0f / 600.0f);
}

TEST_F(ControllerTest, TheStartPositionHandlerFollowsTheLoadedAirplaneWhileTheControllerIsEnabled) {
    int starts = 0;
    Controllers::HubSources::SetStartPositionHandler([&starts] { ++starts; });
    BuildPlayer(0, 0, 0);
    Step();
    controller->Initialize({0.0f, 10.0f}, 0.0f);
    EXPECT_EQ(starts, 1);

    // The handler is disconnected with the controller. Clearing the flag also drops the hub, so it
    // is registered again before the flag is set, and the second load then reaches no handler.
    controller->set_enabled(false);
    Controllers::MainAirplaneControlHelper::SetIsLoaded(false);
    helper->Initialize();
    Controllers::MainAirplaneControlHelper::SetIsLoaded(true);
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace hub_test
