/*
 * Starts a level loader on small levels built in the scene and checks which level and start point
 * it picks, what it reports as started, and how a new checkpoint is stored. A test fills the
 * loader's level and tutorial maps, sets the launch's company mode and checkpoint, and then calls
 * Initialize, which reads all of these. The launch and the saved progress are shared state, so a
 * second Initialize in one test works on what the first one left behind. Saving a checkpoint goes
 * through a static call that acts on the progress and the launch, and does so when a loader
 * exists.
 */
#include <stdexcept>

#include "gameplay/control_points/CheckPointControl.h"
#include "gameplay/control_points/NullPointControl.h"
#include "gameplay/levels/LevelLoadController.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace levels_test {
namespace {

// Holds the levels and the loader that the tests below share. Both are empty until a test calls
// MakeCompany or assigns a loader itself.
class LevelLoadControllerTest : public LevelsFixture {
public:
    /// Three company levels ending at checkpoints 4, 7 and 10, each holding its own checkpoints (the last one also
    /// those beyond every end number), and a loader with that map.
    void MakeCompany() {
        // A boundary checkpoint lives in the level it starts, not in the one it ends: 4 ends
        // Level1 but is a point of Level2. Picking the wrong neighbour therefore leaves the start
        // point missing.
        levels = {MakeLevel("Level1", {1, 2, 3}), MakeLevel("Level2", {4, 5, 6}),
                  MakeLevel("Level3", {7, 8, 9, 10, 22})};
        loader = MakeLoader();
        const int ends[] = {4, 7, 10};
        // The order of the entries matters: the level number is the position plus one, and the
        // first fitting end number wins.
        for (int i = 0; i < 3; ++i) loader->levelsMap.push_back({ends[i], engine::Ref<engine::GameObject>(levels[i])});
    }
    std::vector<engine::GameObject*> levels;
    Levels::LevelLoadController* loader = nullptr;
};

// One start checkpoint and the level number it must lead to, counted from 1.
struct ChoiceCase {
    int checkpoint;
    int level;
};

class LevelChoice : public LevelLoadControllerTest, public ::testing::WithParamInterface<ChoiceCase> {};

// The end number itself is excluded. Checkpoint 4 is not below Level1's end 4, so the search goes
// on to Level2, whose end is 7. Checkpoints 10 and 22 are below none of the ends and fall to the
// last level.
TEST_P(LevelChoice, TakesTheFirstLevelEndingAfterTheCheckpointOrTheLast) {
    const auto [checkpoint, level] = GetParam();
    MakeCompany();
    LaunchCompany(CompanyMode::LevelSelection, checkpoint);
    loader->Initialize();
    EXPECT_EQ(loader->LvlNumber(), level);
    // Checks the unchosen levels too, since a second active level would add its own points to the
    // scene.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(levels[i]->activeSelf(), i + 1 == level) << "level " << i + 1;
    ASSERT_NE(loader->InitialCheckPoint(), nullptr);
    EXPECT_EQ(loader->InitialCheckPoint()->PointNum(), checkpoint);
    EXPECT_EQ(loader->CheckPointNum(), checkpoint);
    // The level's points registered when it was switched on.
    EXPECT_EQ(CP::ControlPointAggregator::GetControlPoints<CP::IControlPoint>().size(), loader->ControlPoints().size());
}

// Covers the inside of a level (1, 6, 9), the boundaries 4 and 7, the last end number 10, and 22
// beyond all of them.
INSTANTIATE_TEST_SUITE_P(Checkpoints, LevelChoice,
                         ::testing::Values(ChoiceCase{1, 1}, ChoiceCase{3, 1}, ChoiceCase{4, 2}, ChoiceCase{6, 2},
                                           ChoiceCase{7, 3}, ChoiceCase{9, 3}, ChoiceCase{10, 3}, ChoiceCase{22, 3}));

// By end numbers alone, -2 is below 4 and would take Level1. The tutorial map has to win over
// that, and a tutorial reports level number 0.
TEST_F(LevelLoadControllerTest, ATutorialCheckpointTakesTheSavedVariantsLevelWhateverTheLevelsSay) {
    MakeCompany();
    auto* tutorialA = MakeLevel("TutorialA", {});
    auto* tutorialB = MakeLevel("TutorialB", {});
    MakePoint<CP::CheckPointControl>(tutorialB, -2);
    loader->tutorialMap.lastTutorialCheckpoint = 1;
    loader->tutorialMap.pairs = {{CompanyTutorialType::TutorialA, engine::Ref<engine::GameObject>(tutorialA)},
                                 {CompanyTutorialType::TutorialB, engine::Ref<engine::GameObject>(tutorialB)}};
    SetVariant(CompanyTutorialType::TutorialB);
    LaunchCompany(CompanyMode::Tutorial, -2);
    loader->Initialize();
    EXPECT_EQ(loader->LvlNumber(), 0);
    EXPECT_TRUE(tutorialB->activeSelf());
    EXPECT_FALSE(tutorialA->activeSelf());
    EXPECT_FALSE(levels[0]->activeSelf());
    EXPECT_EQ(loader->InitialCheckPoint()->PointNum(), -2);
}

TEST_F(LevelLoadControllerTest, StartUpErrors) {
    MakeCompany();
    loader->tutorialMap.lastTutorialCheckpoint = 1;
    // The map lacks the saved variant B, while A does hold point -4. The error thus comes from the
    // variant lookup and not from a missing start point.
    loader->tutorialMap.pairs = {
        {CompanyTutorialType::TutorialA, engine::Ref<engine::GameObject>(MakeLevel("TutorialA", {-4}))}};
    SetVariant(CompanyTutorialType::TutorialB);
    LaunchCompany(CompanyMode::Tutorial, -4);
    try {
        loader->Initialize();
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid type of Tutorial: 'TutorialB'");
    }

    // The last level has no point numbered 11.
    LaunchCompany(CompanyMode::LevelSelection, 11);
    // 11 lies past the end numbers 4, 7 and 10, so Level3 is taken, but its points are 7, 8, 9, 10
    // and 22.
    EXPECT_THROW(loader->Initialize(), std::runtime_error);
    EXPECT_EQ(loader->InitialCheckPoint(), nullptr);
}

TEST_F(LevelLoadControllerTest, ALevelWithCompanyCheckpointsDoesNotStartWithoutACompanyMode) {
    MakeCompany();
    LaunchCompany(CompanyMode::Null, 1);
    try {
        loader->Initialize();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Company mode is not set!");
    }
    // The refusal must come before a level is switched on, as an active level would already have
    // registered its points.
    for (auto* level : levels) EXPECT_FALSE(level->activeSelf());
    EXPECT_TRUE(CP::ControlPointAggregator::GetControlPoints<CP::IControlPoint>().empty());

    // The start area of the other modes is no company checkpoint.
    auto* area = MakeLevel("FreeFlight", {});
    MakePoint<CP::NullPointControl>(area, -4);
    // The end number 0 is above -4, so this single entry is chosen.
    loader->levelsMap = {{0, engine::Ref<engine::GameObject>(area)}};
    LaunchCompany(CompanyMode::Null, -4);
    // Puts -4 above the tutorial range, so the start area is looked up among the levels.
    loader->tutorialMap.lastTutorialCheckpoint = -100;
    loader->Initialize();
    EXPECT_TRUE(area->activeSelf());
    EXPECT_EQ(loader->InitialCheckPoint()->PointNum(), -4);
}

// Checkpoint 6 belongs to the same level as 5, so its check shows that the start point is
// registered and not the whole level.
TEST_F(LevelLoadControllerTest, RegistersTheStartCheckpointsAnalyticsEventsOnce) {
    MakeCompany();
    LaunchCompany(CompanyMode::LevelSelection, 5);
    loader->Initialize();
    auto started = Progress().firstRunInfo.firebaseEventsInfo.CheckPointStarted();
    EXPECT_TRUE(started.HasBeenAlreadyStarted(5));
    EXPECT_FALSE(started.HasBeenAlreadyStarted(6));
}

// The other modes fly from the start area (-4, no company sub-mode): that is no tutorial checkpoint, so it is not
// reported, and a tutorial B started later still reports its -4.
TEST_F(LevelLoadControllerTest, OnlyACompanyFlightRegistersItsStartCheckpoint) {
    auto* area = MakeLevel("FreeFlight", {});
    MakePoint<CP::NullPointControl>(area, -4);
    auto* tutorialB = MakeLevel("TutorialB", {});
    MakePoint<CP::CheckPointControl>(tutorialB, -4);
    loader = MakeLoader();
    loader->levelsMap = {{0, engine::Ref<engine::GameObject>(area)}};
    loader->tutorialMap.lastTutorialCheckpoint = 1;
    loader->tutorialMap.pairs = {{CompanyTutorialType::TutorialB, engine::Ref<engine::GameObject>(tutorialB)}};
    SetVariant(CompanyTutorialType::TutorialB);
    // Reads the progress anew at each call, because the checks stand on both sides of the second
    // start.
    auto started = [this] { return Progress().firstRunInfo.firebaseEventsInfo.CheckPointStarted(); };

    LaunchCompany(CompanyMode::Null, -4);
    loader->tutorialMap.lastTutorialCheckpoint = -100;  // the start area is taken from the levels
    loader->Initialize();
    ASSERT_TRUE(area->activeSelf());
    EXPECT_FALSE(started().HasBeenAlreadyStarted(-4)) << "the start area was reported as a tutorial checkpoint";

    // The same loader starts again, so the first level is switched off by hand, and the limit of 1
    // sends -4 to the tutorial map this time.
    area->SetActive(false);
    loader->tutorialMap.lastTutorialCheckpoint = 1;
    LaunchCompany(CompanyMode::Tutorial, -4);
    loader->Initialize();
    ASSERT_TRUE(tutorialB->activeSelf());
    EXPECT_TRUE(started().HasBeenAlreadyStarted(-4));
}

struct SaveCase {
    CompanyMode mode;
    int value;
    int company;       // the company record's checkpoint afterwards
    int tutorial;      // its tutorial checkpoint afterwards
    int hard;          // the hard record's checkpoint afterwards
    int launchNumber;  // the launch's start checkpoint afterwards
};

class SaveNewCheckPoint : public LevelLoadControllerTest, public ::testing::WithParamInterface<SaveCase> {};

// The four starting numbers 4, -3, 2 and 1 differ, so a write to the wrong record shows up. The
// tutorial number is set after the company checkpoint, since moving that checkpoint completes the
// tutorial and would replace the -3.
TEST_P(SaveNewCheckPoint, StoresByCompanyModeAndMovesTheLaunchsStart) {
    const auto c = GetParam();
    Company().SetCheckpointNumber(4);
    Company().SetTutorialCheckpointNumber(-3);
    Hard().SetCheckpointNumber(2);
    LaunchCompany(c.mode, 1);
    // The result is not needed, but the static save does nothing unless a loader exists.
    MakeLoader();
    Levels::LevelLoadController::SaveNewCheckPoint(c.value);
    EXPECT_EQ(Company().CheckpointNumber(), c.company);
    EXPECT_EQ(Company().TutorialCheckpointNumber(), c.tutorial);
    EXPECT_EQ(Hard().CheckpointNumber(), c.hard);
    EXPECT_EQ(Launch().GetStoryMode().LevelNum(), c.launchNumber);
}

// The launch receives the clamped number, not the raw one: Base with 25 leaves 21 in both the
// record and the launch.
INSTANTIATE_TEST_SUITE_P(
    Modes, SaveNewCheckPoint,
    // (The company record completes the tutorial when its checkpoint moves.)
    ::testing::Values(SaveCase{CompanyMode::Base, 5, 5, 1, 2, 5},             // a new checkpoint
                      SaveCase{CompanyMode::Base, 25, 21, 1, 2, 21},          // clamped to the last one
                      SaveCase{CompanyMode::Hardmode, 0, 4, -3, 1, 1},        // clamped to the first one
                      SaveCase{CompanyMode::Tutorial, 0, 4, 0, 2, 0},         // unclamped, as the tutorial's
                      SaveCase{CompanyMode::LevelSelection, 9, 4, -3, 2, 9},  // nothing stored
                      SaveCase{CompanyMode::Null, 9, 4, -3, 2, 1}));          // nothing stored, start refused

// Saves one more than the current number, so that a write would be visible whatever the record
// starts with.
TEST_F(LevelLoadControllerTest, SaveNewCheckPointWithoutALoaderDoesNothing) {
    LaunchCompany(CompanyMode::Base, 1);
    const int before = Company().CheckpointNumber();
    Levels::LevelLoadController::SaveNewCheckPoint(before + 1);
    EXPECT_EQ(Company().CheckpointNumber(), before);
    EXPECT_EQ(Launch().GetStoryMode().LevelNum(), 1);
}

// From 0 the flags are 100, 300 and 300 ahead, so the first is nearest. From 150 that one is 50
// behind, and the other two tie at 150. From 300 the tied flags are at distance 0, and the point
// at 500 has no flag to offer, which leaves null.
TEST_F(LevelLoadControllerTest, NextAirdromeFlagIsTheNearestAheadFirstOnATie) {
    auto* level = MakeLevel("Level", {});
    auto flagAt = [this](float x) {
        auto* flag = Make("Flag");
        flag->transform().set_position({x, 0.0f, 0.0f});
        return engine::Ref<engine::Transform>(&flag->transform());
    };
    auto* start = MakePoint<CP::CheckPointControl>(level, 1, 0.0f);
    auto* near = MakePoint<CP::CheckPointControl>(level, 2, 100.0f);
    auto* tieFirst = MakePoint<CP::CheckPointControl>(level, 3, 300.0f);
    auto* tieSecond = MakePoint<CP::CheckPointControl>(level, 4, 300.0f);
    MakePoint<CP::CheckPointControl>(level, 5, 500.0f);  // no flag
    near->airdromeFlag = flagAt(100.0f);
    tieFirst->airdromeFlag = flagAt(300.0f);
    tieSecond->airdromeFlag = flagAt(300.0f);
    (void)start;
    loader = MakeLoader();
    // An end number of 100 is far above checkpoint 1, so this one level is taken.
    loader->levelsMap = {{100, engine::Ref<engine::GameObject>(level)}};
    LaunchCompany(CompanyMode::LevelSelection, 1);
    loader->Initialize();
    EXPECT_EQ(loader->GetNextAirdromeFlag(0.0f), near->airdromeFlag.Get());
    EXPECT_EQ(loader->GetNextAirdromeFlag(150.0f), tieFirst->airdromeFlag.Get());
    EXPECT_EQ(loader->GetNextAirdromeFlag(300.0f), nullptr);  // only distances above 0 count
    EXPECT_EQ(loader->GetNextAirdromeFlag(1000.0f), nullptr);
}

}  // namespace
}  // namespace levels_test
