/*
 * Eight bombs are parented to a rack, one Step lets the placer run, and the local positions are
 * then read back. Only x may change: it has to land in 255 to 335, while y and z keep the values
 * given before the step.
 */
#include "gameplay/effects/BombRandomPlacer.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Effects::BombRandomPlacer;

class BombRandomPlacerTest : public testing_support::EngineFixture {};

TEST_F(BombRandomPlacerTest, ScattersEachBombBetween255And335KeepingItsHeight) {
    engine::Random::InitState(9);
    auto* rack = Make("Rack");
    // The rack sits at x 1000, so a placer that wrote world instead of local x would miss the
    // range.
    rack->transform().set_position({1000.0f, 0.0f, 0.0f});
    auto* placer = rack->AddComponent<BombRandomPlacer>();
    std::vector<engine::GameObject*> bombs;
    for (int i = 0; i < 8; ++i) {
        auto* bomb = Make("Bomb", rack);
        bomb->transform().set_localPosition({0.0f, 10.0f + i, 1.0f});
        placer->bombs.emplace_back(bomb);
        bombs.push_back(bomb);
    }
    Step();
    // Both starting values lie outside 255 to 335, so the first bomb replaces them.
    float spread[2] = {400.0f, 0.0f};
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local = bombs[i]->transform().localPosition();
        EXPECT_GE(local.x, 255.0f);
        EXPECT_LE(local.x, 335.0f);
        EXPECT_FLOAT_EQ(local.y, 10.0f + i);
        EXPECT_FLOAT_EQ(local.z, 1.0f);
        spread[0] = std::min(spread[0], local.x);
        spread[1] = std::max(spread[1], local.x);
    }
    EXPECT_GT(spread[1] - spread[0], 10.0f) << "the bombs are scattered, not stacked";
}

}  // namespace
