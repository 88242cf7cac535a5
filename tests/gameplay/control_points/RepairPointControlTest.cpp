/*
 * Lands on repair points and checks the relaunch, the saved progress and the moment when the
 * default losing rules take over. A landing starts a routine that runs over several steps and
 * waits until the airdrome pointer reports a target. StartWithRepair replaces that pointer and the
 * tutorial panel with counters, so a test can hold the routine back with arrowReady and watch what
 * has happened so far. No game end is raised by a repair.
 */
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/control_points/CheckPointControl.h"
#include "gameplay/control_points/RepairPointControl.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace levels_test {
namespace {

class RepairPointControlTest : public LevelsFixture {
public:
    /// A level with the start airdrome `start` at x 0 and a repair point `T` numbered `num` at x 500 whose
    /// completion relaunches 50 units behind its centre at 5 units per second.
    template <typename T>
    T* StartWithRepair(int start, int num, CompanyMode mode = CompanyMode::Base) {
        auto* level = MakeLevel("Level", {});
        MakePoint<CP::CheckPointControl>(level, start, 0.0f);
        auto* repair = MakePoint<T>(level, num, 500.0f);
        // The relaunch point is taken from the repair point: 500 - 50 = 450 at height 2, with
        // speed 5.
        repair->m_completion.autoLocate = true;
        repair->m_completion.shiftingPosition = {-50.0f, 2.0f};
        repair->m_completion.hasVelocity = true;
        repair->m_completion.startVelocity = {5.0f, 0.0f};
        auto* loader = MakeLoader();
        loader->levelsMap = {{100, engine::Ref<engine::GameObject>(level)}};
        loader->tutorialMap.lastTutorialCheckpoint = -100;
        LaunchCompany(mode, start);
        loader->Initialize();
        // Stopped 20 units short of the centre, so x tells a relaunch (450) from staying put
        // (480).
        LoadAirplane({480.0f, 1.0f});
        CP::ControlPointSources::SetAirdromePointerFindTarget([this] {
            // Counts the questions, which shows whether the routine keeps asking while the answer
            // is no.
            ++arrowAsked;
            return arrowReady;
        });
        CP::ControlPointSources::SetTutorialRepairPanelActivate([this] { ++panels; });
        return repair;
    }
    glm::vec2 Position() const { return glm::vec2(player->transform().position()); }

    bool arrowReady = true;
    int arrowAsked = 0;
    int panels = 0;
};

TEST_F(RepairPointControlTest, TheFirstLandingRefillsAndRelaunchesOnceThenTheDefaultRulesJudge) {
    auto* repair = StartWithRepair<CP::RepairPointControl>(1, 2);
    EXPECT_EQ(repair->RequireDefaultLoseCheck(), std::optional<bool>(false));
    const int boardings = Progress().statistics.SuccessfulBoarding();
    std::vector<int> landed;
    repair->onSuccessLanded.Connect([&landed](int num) { landed.push_back(num); });

    repair->SuccessLand(false);
    Step(2);
    EXPECT_EQ(landed, std::vector<int>{2});
    EXPECT_EQ(Progress().statistics.SuccessfulBoarding(), boardings + 1);
    EXPECT_NEAR(Position().x, 450.0f, 0.2f);
    EXPECT_NEAR(Position().y, 2.0f, 0.2f);
    EXPECT_NEAR(body_->velocity().x, 5.0f, 0.01f);
    // The rule turns from false to true once the routine is done: a later stop here is judged like
    // any other.
    EXPECT_EQ(repair->RequireDefaultLoseCheck(), std::optional<bool>(true));
    EXPECT_TRUE(ends.empty()) << "a repair does not end the flight";

    // The second landing must not refill, count or relaunch again, so both counters stay as they
    // were.
    repair->SuccessLand(false);
    Step(2);
    EXPECT_EQ(landed.size(), 1u);
    EXPECT_EQ(Progress().statistics.SuccessfulBoarding(), boardings + 1);
    EXPECT_EQ(panels, 0) << "no tutorial panel outside the tutorial";
}

TEST_F(RepairPointControlTest, AtOrBehindTheStartPointTheAirplaneStaysWhereItStopped) {
    // Point 2 lies behind start 3, so the airplane stays at 480 and the default rules apply.
    auto* repair = StartWithRepair<CP::RepairPointControl>(3, 2, CompanyMode::LevelSelection);
    repair->SuccessLand(false);
    Step(2);
    EXPECT_NEAR(Position().x, 480.0f, 0.2f);
    EXPECT_EQ(repair->RequireDefaultLoseCheck(), std::optional<bool>(true));
}

TEST_F(RepairPointControlTest, TheRoutineWaitsForTheArrowToFindItsTarget) {
    auto* repair = StartWithRepair<CP::RepairPointControl>(1, 2);
    arrowReady = false;
    repair->SuccessLand(false);
    Step(5);
    EXPECT_GT(arrowAsked, 1);
    // While the pointer has no target the routine is unfinished, so a stop is not judged by the
    // default rules yet.
    EXPECT_EQ(repair->RequireDefaultLoseCheck(), std::optional<bool>(false));
    arrowReady = true;
    Step(2);
    EXPECT_EQ(repair->RequireDefaultLoseCheck(), std::optional<bool>(true));
}

TEST_F(RepairPointControlTest, InTheTutorialTheCheckpointIsSavedThenTheRepairPanelOpens) {
    Company().SetTutorialCheckpointNumber(-4);
    auto* repair = StartWithRepair<CP::RepairPointControl>(-4, 0, CompanyMode::Tutorial);
    // Replaces the callback that StartWithRepair installed, so it must come after that call.
    // Reading the number inside it shows that saving came first.
    CP::ControlPointSources::SetTutorialRepairPanelActivate([this] {
        ++panels;
        EXPECT_EQ(Company().TutorialCheckpointNumber(), 0) << "saved before the panel";
    });
    repair->SuccessLand(false);
    Step(2);
    EXPECT_EQ(Company().TutorialCheckpointNumber(), 0);
    EXPECT_EQ(panels, 1);
}

TEST_F(RepairPointControlTest, TheSpecialRepairAlwaysRelaunchesAndCountsTheLandingAfterTheArrow) {
    // Same start and number as the case where a plain repair leaves the airplane at 480.
    auto* repair = StartWithRepair<CP::SpecialRepairPointControl>(3, 2, CompanyMode::LevelSelection);
    arrowReady = false;
    const int boardings = Progress().statistics.SuccessfulBoarding();
    repair->SuccessLand(false);
    Step(2);
    EXPECT_NEAR(Position().x, 450.0f, 0.2f) << "relaunched behind the start point too";
    // The relaunch does not wait for the pointer but the count does, so at this step one has
    // happened and the other has not.
    EXPECT_EQ(Progress().statistics.SuccessfulBoarding(), boardings);
    arrowReady = true;
    Step(2);
    EXPECT_EQ(Progress().statistics.SuccessfulBoarding(), boardings + 1);
}

}  // namespace
}  // namespace levels_test
