/*
 * Checks the step from a body's world velocity to the airflow a surface feels. The inverse matrix
 * takes the velocity into the surface's frame, the sign is flipped, and the squares keep the sign
 * of their component.
 */
#include "aircraft/flight/WingVelocity.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

using Game::Airplane::Flight::WingVelocity;

struct AirflowCase {
    const char* name;
    glm::vec2 translation;
    float degrees;
    glm::vec3 scale;
    glm::vec2 bodyVelocity;
    glm::vec2 air;
    glm::vec2 airSquad;
};

class WingVelocityTest : public ::testing::TestWithParam<AirflowCase> {};

TEST_P(WingVelocityTest, IsMinusTheBodyVelocityInTheSurfaceFrameWithRotationAndScale) {
    const auto& c = GetParam();
    glm::mat4 localToWorld = glm::translate(glm::mat4(1.0f), glm::vec3(c.translation, 0.0f));
    localToWorld = glm::rotate(localToWorld, glm::radians(c.degrees), glm::vec3(0.0f, 0.0f, 1.0f));
    localToWorld = glm::scale(localToWorld, c.scale);
    // FromBody expects the world-to-local matrix, hence the inverse. In Scaled, (10, -4) shrinks
    // by 2 to (5, -2), the air is (-5, 2) and its signed squares are (-25, 4). In Rotated, motion
    // along world x is (0, -10) locally, so the air is (0, 10).
    const WingVelocity v = WingVelocity::FromBody(glm::inverse(localToWorld), c.bodyVelocity);
    EXPECT_NEAR(v.air.x, c.air.x, 1e-4f);
    EXPECT_NEAR(v.air.y, c.air.y, 1e-4f);
    EXPECT_NEAR(v.air_squad.x, c.airSquad.x, 1e-3f);
    EXPECT_NEAR(v.air_squad.y, c.airSquad.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, WingVelocityTest,
    ::testing::Values(AirflowCase{"Level", {0, 0}, 0, {1, 1, 1}, {10, 0}, {-10, 0}, {-100, 0}},
                      AirflowCase{"Moved", {100, 50}, 0, {1, 1, 1}, {3, 4}, {-3, -4}, {-9, -16}},
                      AirflowCase{"Rotated", {0, 0}, 90, {1, 1, 1}, {10, 0}, {0, 10}, {0, 100}},
                      AirflowCase{"Mirrored", {0, 0}, 0, {-1, 1, 1}, {-10, 0}, {-10, 0}, {-100, 0}},
                      AirflowCase{"Scaled", {0, 0}, 0, {2, 2, 1}, {10, -4}, {-5, 2}, {-25, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
