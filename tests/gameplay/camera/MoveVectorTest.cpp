/*
 * Checks how MoveVector spreads an added movement over several steps and how a boost changes its
 * limit per step.
 */
#include "gameplay/camera/MoveVector.h"

#include <gtest/gtest.h>

namespace {

using Game::Camera::MoveVector;

TEST(MoveVector, PaysOutAJumpAtTheLimitPerStepAndDropsTheRestOfTheDepth) {
    MoveVector move;
    move.maxDistanceDelta = {2.5f, 1.0f, 0.1f};
    move.Reset();
    move.Add({10.0f, -2.5f, -0.5f});
    // x pays 10 as four steps of 2.5 and y pays -2.5 as -1, -1, -0.5. Depth pays one step of -0.1
    // and forgets the other -0.4.
    const glm::vec3 expected[] = {{2.5f, -1.0f, -0.1f}, {2.5f, -1.0f, 0.0f}, {2.5f, -0.5f, 0.0f}, {2.5f, 0.0f, 0.0f},
                                  {0.0f, 0.0f, 0.0f}};
    for (const glm::vec3& step : expected) {
        const glm::vec3 made = move.Step();
        EXPECT_FLOAT_EQ(made.x, step.x);
        EXPECT_FLOAT_EQ(made.y, step.y);
        EXPECT_FLOAT_EQ(made.z, step.z);
    }
}

TEST(MoveVector, ABoostWidensTheLimitByHalfItsFactorUntilItEnds) {
    MoveVector move;
    move.maxDistanceDelta = {2.0f, 2.0f, 0.2f};
    move.Reset();
    struct Case {
        float value;
        glm::vec3 limit;
    };
    // A factor of 5 gives 2 * 5 / 2 = 5. Factors of 1 and 0.5 restore the base limit, and 3 after
    // that gives 3, so boosts start from the base and do not pile up.
    for (const Case& c : {Case{5.0f, {5.0f, 5.0f, 0.5f}}, Case{1.0f, {2.0f, 2.0f, 0.2f}},
                          Case{3.0f, {3.0f, 3.0f, 0.3f}}, Case{0.5f, {2.0f, 2.0f, 0.2f}}}) {
        move.OnReactiveForceChanged(c.value);
        EXPECT_FLOAT_EQ(move.WorkLimit().x, c.limit.x) << c.value;
        EXPECT_FLOAT_EQ(move.WorkLimit().z, c.limit.z) << c.value;
    }
}

}  // namespace
