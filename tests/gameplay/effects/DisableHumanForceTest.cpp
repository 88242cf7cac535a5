/*
 * Gives an object a constant force and checks that the component zeroes it on the first Step.
 */
#include "gameplay/effects/DisableHumanForce.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

class DisableHumanForceTest : public testing_support::EngineFixture {};

TEST_F(DisableHumanForceTest, StopsTheForceWhenItStarts) {
    auto* crew = Make("Crew");
    auto* force = crew->AddComponent<engine::ConstantForce2D>();
    force->force = {3.0f, 9.0f};
    crew->AddComponent<Game::Effects::DisableHumanForce>()->Force = engine::Ref<engine::ConstantForce2D>(force);
    // Adding the component leaves the force alone; the change comes only once the step runs.
    EXPECT_EQ(force->force, glm::vec2(3.0f, 9.0f));
    Step();
    EXPECT_EQ(force->force, glm::vec2(0.0f));
}

}  // namespace
