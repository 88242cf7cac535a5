// The contact multiplier of each difficulty level, and an unknown stored level.
#include "aircraft/armor/Difficulty.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using Game::Fight::Armor::Difficulty;
using Game::Params::DifficultyType;

class DifficultyTest : public testing_support::EngineFixture {};

TEST_F(DifficultyTest, EasyCountsOneFifthOfNormalAndAnUnknownLevelCountsAsNormal) {
    EXPECT_FLOAT_EQ(Difficulty::GetDifficulty(DifficultyType::Easy).ContactMultiplier, 0.2f);
    EXPECT_FLOAT_EQ(Difficulty::GetDifficulty(DifficultyType::Normal).ContactMultiplier, 1.0f);
    EXPECT_EQ(Difficulty::Map().size(), 2u);
    // Lookups of known levels log nothing, so the error found below can only come from the unknown
    // level.
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
    // Level 7 is not among the two entries of the map. The lookup does not throw: it logs an error
    // that carries the number and falls back to the multiplier 1.0.
    EXPECT_FLOAT_EQ(Difficulty::GetDifficulty(static_cast<DifficultyType>(7)).ContactMultiplier, 1.0f);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Unknown difficulty 7"));
}

}  // namespace
