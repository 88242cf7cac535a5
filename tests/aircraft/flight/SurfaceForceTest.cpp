/*
 * Follows the aerodynamic force of one plate from airflow to world space. The body's velocity is
 * turned into air in the surface's frame, the fixed or the rotatable law makes a local force from
 * it, and the full matrix carries that force back to the world. The laws are first checked by
 * number in an unrotated frame, then the way back alone, and last the whole chain on a mirrored
 * airplane.
 */
#include "aircraft/flight/SurfaceForce.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

using namespace Game::Airplane::Flight;

WingData::Space Plate(glm::vec3 size) {
    WingData::Space space;
    space.size = size;
    // The areas are derived from the size, so they have to be computed again after the size is
    // set.
    space.ComputeAreas();
    return space;
}

// The air is minus the body's velocity, so passing -air through an identity frame gives the wanted
// airflow back.
WingVelocity Air(glm::vec2 air) { return WingVelocity::FromBody(glm::mat4(1.0f), -air); }

TEST(WingDataSpaceTest, AreasComeFromTheSizeAndAnIndexOutsideThemIsZero) {
    // The negative side shows that areas are absolute: yz is |-1 x 3| = 3, not -3. Valid indices
    // run from 0 to 2.
    const auto space = Plate({2.0f, -1.0f, 3.0f});
    EXPECT_FLOAT_EQ(space.yz(), 3.0f);
    EXPECT_FLOAT_EQ(space.xz(), 6.0f);
    EXPECT_FLOAT_EQ(space.xy(), 2.0f);
    EXPECT_FLOAT_EQ(space[-1], 0.0f);
    EXPECT_FLOAT_EQ(space[3], 0.0f);
}

struct ForceCase {
    const char* name;
    glm::vec2 air;
    float density;
    float forceAspect;
    bool profileLift;
    glm::vec3 fixed;
    glm::vec3 rotatable;
};

class SurfaceForceTest : public ::testing::TestWithParam<ForceCase> {};

// Areas yz 3 (frontal) and xz 6 (plate).
TEST_P(SurfaceForceTest, FixedAndRotatableLaws) {
    const auto& c = GetParam();
    const auto space = Plate({2.0f, 1.0f, 3.0f});
    const glm::vec3 fixed = FixedSurfaceForce(Air(c.air), space, c.density, c.forceAspect, c.profileLift);
    const glm::vec3 rotatable = RotatableSurfaceForce(Air(c.air), space, c.density, c.forceAspect);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(fixed[i], c.fixed[i], 1e-4f) << "fixed " << i;
        EXPECT_NEAR(rotatable[i], c.rotatable[i], 1e-4f) << "rotatable " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SurfaceForceTest,
    ::testing::Values(
        ForceCase{"SeaLevel", {-10, 2}, 0.04f, 1.0f, true, {-2.616f, 2.352f, 0}, {-2.4f, 0.192f, 0}},
        // Damage scales lift and profile lift, never the drag.
        ForceCase{"Damaged", {-10, 2}, 0.04f, 0.5f, true, {-1.416f, 1.176f, 0}, {-1.2f, 0.096f, 0}},
        ForceCase{"GravitationModifier", {-10, 2}, 0.04f, 1.0f, false, {-2.616f, 0.192f, 0}, {-2.4f, 0.192f, 0}},
        // Flying backwards: the drag still opposes the motion, the profile lift still points to the canopy.
        ForceCase{"Backwards", {10, 0}, 0.04f, 1.0f, true, {2.616f, 2.16f, 0}, {2.4f, 0, 0}},
        ForceCase{"HalfDensity", {-10, 0}, 0.02f, 1.0f, true, {-1.308f, 1.08f, 0}, {-1.2f, 0, 0}},
        ForceCase{"NoAir", {-10, 2}, 0.0f, 1.0f, true, {0, 0, 0}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WorldCase {
    const char* name;
    float degrees;
    glm::vec3 scale;
    glm::vec2 local;
    glm::vec2 world;
};

class SurfaceForceToWorldTest : public ::testing::TestWithParam<WorldCase> {};

TEST_P(SurfaceForceToWorldTest, UsesTheFullMatrixWithoutTranslation) {
    const auto& c = GetParam();
    // The translation is deliberately large against the forces: had it leaked into the result,
    // each case would fail.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(40.0f, -7.0f, 3.0f));
    m = glm::rotate(m, glm::radians(c.degrees), glm::vec3(0.0f, 0.0f, 1.0f));
    // Scale is multiplied in last and so acts first. In MirroredRotated the force (1, 0) is
    // flipped to (-1, 0) and then turned by 90 degrees to (0, -1).
    m = glm::scale(m, c.scale);
    const glm::vec2 world = SurfaceForceToWorld(m, c.local);
    EXPECT_NEAR(world.x, c.world.x, 1e-5f);
    EXPECT_NEAR(world.y, c.world.y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Frames, SurfaceForceToWorldTest,
                         ::testing::Values(WorldCase{"Level", 0, {1, 1, 1}, {1, 2}, {1, 2}},
                                           WorldCase{"Rotated", 90, {1, 1, 1}, {1, 0}, {0, 1}},
                                           WorldCase{"Mirrored", 0, {-1, 1, 1}, {1, 2}, {-1, 2}},
                                           WorldCase{"MirroredRotated", 90, {-1, 1, 1}, {1, 0}, {0, -1}},
                                           WorldCase{"Scaled", 0, {2, 2, 1}, {1, 0}, {2, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BodyCase {
    const char* name;
    float scaleX;
    glm::vec2 velocity;
};

class MirroredBodyTest : public ::testing::TestWithParam<BodyCase> {};

// An airplane flying toward its own nose, unmirrored to the right or mirrored to the left: the wing's drag opposes
// the motion and its lift points up.
TEST_P(MirroredBodyTest, AFixedSurfaceDragsAgainstTheMotionAndLiftsUp) {
    const auto& c = GetParam();
    const glm::mat4 localToWorld = glm::scale(glm::mat4(1.0f), glm::vec3(c.scaleX, 1.0f, 1.0f));
    // Mirrored, the velocity (-10, 0) becomes (10, 0) in the surface's frame, the same as for the
    // unmirrored airplane. Both cases thus get the local force (-2.616, 2.16), and only the way
    // back to the world flips its x.
    const auto velocity = WingVelocity::FromBody(glm::inverse(localToWorld), c.velocity);
    const glm::vec3 local = FixedSurfaceForce(velocity, Plate({2.0f, 1.0f, 3.0f}), 0.04f, 1.0f, true);
    const glm::vec2 world = SurfaceForceToWorld(localToWorld, {local.x, local.y});
    // A negative product means that the force points against the motion, whichever way the
    // airplane flies.
    EXPECT_LT(world.x * c.velocity.x, 0.0f);
    EXPECT_NEAR(std::abs(world.x), 2.616f, 1e-4f);
    EXPECT_NEAR(world.y, 2.16f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Bodies, MirroredBodyTest,
                         ::testing::Values(BodyCase{"Unmirrored", 1.0f, {10, 0}},
                                           BodyCase{"Mirrored", -1.0f, {-10, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
