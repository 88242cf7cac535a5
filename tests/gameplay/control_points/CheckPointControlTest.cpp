/*
 * Lands on checkpoints in different company modes and checks which game end is raised and what is
 * saved. A landing marks the point used, raises onSuccessLanded and then requests a game end,
 * which the fixture records in ends without running it. The tests call the steps of that recorded
 * end by number, so they can look at the stored progress between two steps. Whether a checkpoint
 * counts as new depends on the number stored before the landing, so each test sets that number
 * first.
 */
#include <stdexcept>

#include "gameplay/control_points/CheckPointControl.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace levels_test {
namespace {

class CheckPointControlTest : public LevelsFixture {
public:
    /// A level starting at `start` with checkpoints `start` and `point`, loaded by a loader.
    CP::CheckPointControl* StartAt(int start, int point, CompanyMode mode = CompanyMode::LevelSelection) {
        auto* level = MakeLevel("Level", {start});
        // A point equal to the start is not built again; the loader's initial checkpoint is
        // returned in its place.
        auto* target = point == start ? nullptr : MakePoint<CP::CheckPointControl>(level, point, 500.0f);
        auto* loader = MakeLoader();
        loader->levelsMap = {{100, engine::Ref<engine::GameObject>(level)}};
        // The mode and start are chosen first, so that Initialize already runs with them.
        LaunchCompany(mode, start);
        loader->Initialize();
        return target ? target : dynamic_cast<CP::CheckPointControl*>(loader->InitialCheckPoint());
    }
    std::vector<int> landed;
};

struct LossRuleCase {
    int start;
    int point;
    bool defaultCheck;
};
class DefaultLossRule : public CheckPointControlTest, public ::testing::WithParamInterface<LossRuleCase> {};

TEST_P(DefaultLossRule, AtAndBehindTheStartAStopIsJudgedByTheDefaultRules) {
    const auto [start, point, defaultCheck] = GetParam();
    auto* checkpoint = StartAt(start, point);
    EXPECT_EQ(checkpoint->RequireDefaultLoseCheck(), std::optional<bool>(defaultCheck));
}

// With start 4, points 3 and 4 use the default rules and point 5 does not: the test is point <=
// start.
INSTANTIATE_TEST_SUITE_P(Points, DefaultLossRule,
                         ::testing::Values(LossRuleCase{4, 3, true}, LossRuleCase{4, 4, true},
                                           LossRuleCase{4, 5, false}, LossRuleCase{1, 22, false}));

TEST_F(CheckPointControlTest, WithoutALevelLoaderTheRuleIsEmptyAndNotCached) {
    auto* point = MakePoint<CP::CheckPointControl>(nullptr, 5);
    // The same point is asked again once a loader exists. Had the empty answer been kept, the
    // second call could not return false, which is right for 5 lying past start 2.
    EXPECT_EQ(point->RequireDefaultLoseCheck(), std::nullopt);
    auto* level = MakeLevel("Level", {2});
    auto* loader = MakeLoader();
    loader->levelsMap = {{100, engine::Ref<engine::GameObject>(level)}};
    LaunchCompany(CompanyMode::LevelSelection, 2);
    loader->Initialize();
    EXPECT_EQ(point->RequireDefaultLoseCheck(), std::optional<bool>(false));
}

TEST_F(CheckPointControlTest, ACheckpointAlreadyReachedEndsTheFlightAsAWinAndStoresNothing) {
    // 7 is already stored, so landing on 5 is an old achievement and must not lower it.
    Company().SetCheckpointNumber(7);
    auto* point = StartAt(1, 5, CompanyMode::Base);
    point->onSuccessLanded.Connect([this](int num) {
        landed.push_back(num);
        // Runs during the landing, which is the one moment when the order of the two events can be
        // seen.
        EXPECT_TRUE(ends.empty()) << "the point raises its landing before the game end";
    });
    const int boardings = Progress().statistics.SuccessfulBoarding();
    point->SuccessLand(true);
    point->SuccessLand(true);  // a used point does nothing

    EXPECT_EQ(landed, std::vector<int>{5});
    EXPECT_TRUE(point->IsUsed());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].type, "win");
    EXPECT_TRUE(ends[0].success);
    EXPECT_FALSE(CP::ControlPointAggregator::NewCheckPointAchieved());
    EXPECT_FALSE(point->WasDestroyedOnLanding);
    EXPECT_FALSE(ends[0].Has(4));
    // Step 2 counts the boarding and step 3 is where progress would be stored; here it leaves
    // checkpoint 7 and level 1 alone.
    ends[0].Run(2);
    EXPECT_EQ(Progress().statistics.SuccessfulBoarding(), boardings + 1);
    ends[0].Run(3);
    EXPECT_EQ(Company().CheckpointNumber(), 7);
    EXPECT_EQ(Launch().GetStoryMode().LevelNum(), 1);
}

TEST_F(CheckPointControlTest, ANewCheckpointIsMarkedAndStoredAfterThePanelOpened) {
    // With 4 stored, point 5 is one further and counts as new.
    Company().SetCheckpointNumber(4);
    auto* point = StartAt(4, 5, CompanyMode::Base);
    point->SuccessLand(true);

    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].type, "win");
    EXPECT_TRUE(CP::ControlPointAggregator::NewCheckPointAchieved());
    EXPECT_TRUE(point->WasDestroyedOnLanding);
    ends[0].Run(2);
    EXPECT_EQ(Company().CheckpointNumber(), 4) << "nothing is stored before the panel opened";
    ends[0].Run(3);
    EXPECT_EQ(Company().CheckpointNumber(), 5);
    EXPECT_EQ(Launch().GetStoryMode().LevelNum(), 5);
}

TEST_F(CheckPointControlTest, TheLastCheckpointOpensTheCompletedCompany) {
    Company().SetCheckpointNumber(21);
    auto* point = StartAt(21, 22, CompanyMode::Base);
    point->SuccessLand(false);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].type, "last");
    // Checkpoint 22 finishes the company but the stored number stays at 21, so completion has to
    // be read from CompanyCompleted and not from the number.
    ends[0].Run(3);
    EXPECT_EQ(Company().CheckpointNumber(), 21);  // stored clamped
    EXPECT_TRUE(Company().CompanyCompleted());
}

TEST_F(CheckPointControlTest, TheTutorialComparesWithTheTutorialCheckpoint) {
    Company().SetTutorialCheckpointNumber(-3);
    auto* level = MakeLevel("Tutorial", {-3});
    auto* point = MakePoint<CP::CheckPointControl>(level, -2);
    auto* loader = MakeLoader();
    // Tutorial levels are found by tutorial type in a map of their own, not in levelsMap.
    loader->tutorialMap.pairs = {{Company().TutorialType(), engine::Ref<engine::GameObject>(level)}};
    LaunchCompany(CompanyMode::Tutorial, -3);
    loader->Initialize();
    point->SuccessLand(false);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(CP::ControlPointAggregator::NewCheckPointAchieved());
    // -2 is greater than the stored -3, so it is new and goes into the tutorial number, apart from
    // the company checkpoint.
    ends[0].Run(3);
    EXPECT_EQ(Company().TutorialCheckpointNumber(), -2);
}

TEST_F(CheckPointControlTest, WithoutACompanyModeTheLandingThrowsAfterMarkingItselfUsed) {
    auto* point = MakePoint<CP::CheckPointControl>(nullptr, 5);
    LaunchCompany(CompanyMode::Null, -4);
    point->onSuccessLanded.Connect([this](int num) { landed.push_back(num); });
    try {
        point->SuccessLand(false);
        // FAIL returns from the test and does not throw by default, so the handler below does not
        // swallow it.
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Company mode is not set!");
    }
    // The throw comes after the point is marked and its event raised, so neither is undone; just
    // the game end is missing.
    EXPECT_TRUE(point->IsUsed());
    EXPECT_EQ(landed, std::vector<int>{5});
    EXPECT_TRUE(ends.empty());
}

}  // namespace
}  // namespace levels_test
