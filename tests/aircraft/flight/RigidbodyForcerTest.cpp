/*
 * Covers the airplane's thrust as a plain product: one call gathers the factors and another
 * multiplies them and points the result along the nose. A single zero factor is therefore enough
 * to stop the engine.
 */
#include "aircraft/flight/RigidbodyForcer.h"

#include <gtest/gtest.h>

#include <array>

#include "aircraft/flight/FlightParams.h"
#include "engine/core/Transform.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace {

using Game::Airplane::Flight::RigidbodyForcer;

class RigidbodyForcerTest : public aircraft_test::AirplaneFixture {};

TEST_F(RigidbodyForcerTest, ThrustIsTheProductOfTheFactorsAlongTheNose) {
    airplane->transform().set_localEulerAngles({0.0f, 0.0f, 90.0f});
    auto* forcer = airplane->AddComponent<RigidbodyForcer>();
    const std::array<float, 3> factors{200.0f, 0.5f, 0.04f};
    const glm::vec2 thrust = forcer->Module(factors);
    // 200 x 0.5 x 0.04 = 4, and a nose turned by 90 degrees puts all of it on y.
    EXPECT_NEAR(thrust.x, 0.0f, 1e-5f);
    EXPECT_NEAR(thrust.y, 4.0f, 1e-5f);
    // An empty list gives no thrust, although an empty product would normally be 1.
    EXPECT_EQ(forcer->Module({}), glm::vec2(0.0f));
}

TEST_F(RigidbodyForcerTest, ADeadAirplaneZeroThrottleOrThinAirGiveNoThrust) {
    auto* forcer = airplane->AddComponent<RigidbodyForcer>();
    throttle = 1.0f;
    bool alive = true;
    // Captured by reference, so flipping the local changes the next BaseModifiers call.
    forcer->SetAliveSource([&alive] { return alive; });
    auto modifiers = forcer->BaseModifiers();
    ASSERT_EQ(modifiers.size(), 7u);
    EXPECT_FLOAT_EQ(modifiers[0], 200.0f);
    EXPECT_FLOAT_EQ(modifiers[5], 0.04f);
    EXPECT_FLOAT_EQ(modifiers[6], 1.0f);
    alive = false;
    EXPECT_EQ(forcer->Module(forcer->BaseModifiers()), glm::vec2(0.0f));
    alive = true;
    throttle = 0.0f;
    EXPECT_EQ(forcer->Module(forcer->BaseModifiers()), glm::vec2(0.0f));
    throttle = 1.0f;
    Game::Airplane::Params::Air::SetAttenuateRatio(1.2f);
    EXPECT_EQ(forcer->Module(forcer->BaseModifiers()), glm::vec2(0.0f));
}

}  // namespace
