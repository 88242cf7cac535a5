/*
 * Feeds kills and simulated time to the destroy score manager and checks its two separate results.
 * One is the running pop-up total, which the fixture's display callback collects in a list; the
 * other is the end total with the kill counts, returned by GetDestroyScores. Kills arrive through
 * the static armor hook or directly on the manager, and both ways lead to the same totals.
 * Initialize has to run before the first kill, and running it again empties the counts.
 */
#include "gameplay/scenario/DestroyScoreManager.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "aircraft/armor/ArmorSources.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

using namespace scenario_test;
using Game::Scenario::DestroyScoreManager;
using EnemyTags = ::Game::Params::EnemyTags;

class DestroyScoreManagerTest : public ScenarioFixture {
public:
    void SetUp() override {
        ScenarioFixture::SetUp();
        MakeServices();
        score = Make("Services")->AddComponent<DestroyScoreManager>();
        // The display is set on the class, not on the instance, so each SetUp replaces the
        // callback with one that fills this test's own list.
        DestroyScoreManager::SetScoreDisplay([this](int value) { shown.push_back(value); });
    }
    DestroyScoreManager* score = nullptr;
    std::vector<int> shown;
};

TEST_F(DestroyScoreManagerTest, TheEndTotalWeighsEachKindsScoreByItsCountWhileThePopUpAddsPlainScores) {
    score->Initialize();
    // Kills reach the manager the way an enemy armor reports them.
    Game::Fight::Armor::ArmorSources::IncreaseDestroyScore(EnemyTags::Antiaircraft, 10);
    // One second is shorter than the pop-up's 3 s life, so the next kill adds to the shown total.
    Advance(1.0f);
    Game::Fight::Armor::ArmorSources::IncreaseDestroyScore(EnemyTags::Antiaircraft, 10);
    Advance(1.0f);
    score->IncreaseDestroyScore(EnemyTags::GunMachine, 5);
    EXPECT_EQ(shown, (std::vector<int>{10, 20, 25}));

    std::map<EnemyTags, int> counts;
    // Each kind's summed score is multiplied by its kill count: 2 x (10 + 10) + 1 x 5 = 45, while
    // the pop-up stopped at 25.
    EXPECT_EQ(score->GetDestroyScores(counts), 45) << "2 x 20 + 1 x 5";
    // The size is checked before the lookups below, because operator[] on a map inserts a missing
    // key.
    EXPECT_EQ(counts.size(), 6u) << "every kind is listed";
    EXPECT_EQ(counts[EnemyTags::Antiaircraft], 2);
    EXPECT_EQ(counts[EnemyTags::GunMachine], 1);
    EXPECT_EQ(counts[EnemyTags::Soldier], 0);
    EXPECT_EQ(Statistics().GetKillsCount(EnemyTags::Antiaircraft), 2);
    EXPECT_EQ(Statistics().GetKillsCount(EnemyTags::GunMachine), 1);
    score->GetDestroyScores(counts);
    EXPECT_EQ(Statistics().GetKillsCount(EnemyTags::Antiaircraft), 4) << "each call adds the kills again";
}

TEST_F(DestroyScoreManagerTest, ThePopUpClearsThreeSecondsAfterTheLastKillAndThenStartsAfresh) {
    score->Initialize();
    score->IncreaseDestroyScore(EnemyTags::Soldier, 10);
    Advance(2.9f);
    score->IncreaseDestroyScore(EnemyTags::Soldier, 10);
    // The clock is now at 5.8 s. Counted from the first kill, the pop-up would have cleared at 3.0
    // s.
    Advance(2.9f);
    EXPECT_EQ(shown, (std::vector<int>{10, 20})) << "the second kill restarted the 3 s";
    Advance(0.2f);
    // The display receives -1 as its signal to clear, while the manager's own running total goes
    // back to 0. That is why the next kill shows 5 and not 25.
    EXPECT_EQ(shown.back(), -1);
    EXPECT_EQ(score->LastScoreShown(), 0);
    score->IncreaseDestroyScore(EnemyTags::Device, 5);
    EXPECT_EQ(shown.back(), 5);
}

TEST_F(DestroyScoreManagerTest, AKillBeforeTheStartUpIsAnErrorNamingTheKind) {
    try {
        Game::Fight::Armor::ArmorSources::IncreaseDestroyScore(EnemyTags::Soldier, 10);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "There is no EnemyTag with name [Soldier] in dictionary");
    }
    // The error comes before anything reaches the display.
    EXPECT_TRUE(shown.empty());
}

TEST_F(DestroyScoreManagerTest, AStartUpForgetsEarlierKills) {
    score->Initialize();
    score->IncreaseDestroyScore(EnemyTags::Citizen, 7);
    score->Initialize();
    std::map<EnemyTags, int> counts;
    EXPECT_EQ(score->GetDestroyScores(counts), 0);
    EXPECT_EQ(Statistics().GetKillsCount(EnemyTags::Citizen), 0);
}

}  // namespace
