/*
 * Checks tutorial B's air gates inside a launched tutorial: when a gate counts, which lose rules
 * it follows and where passing it puts the airplane. StartTutorial has to run first in each test,
 * because it builds the numbered gates, maps the level to the tutorial, launches the company and
 * loads the airplane. The tests then call the gates directly through the gates map. The start
 * number is both the stored checkpoint and the launch point, so it decides which gates lie ahead.
 */
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/control_points/CheckPointControl.h"
#include "gameplay/control_points/TutorialBAirControlPoint.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace levels_test {
namespace {

class TutorialBAirControlPointTest : public LevelsFixture {
public:
    /// Tutorial B from `start` with the gates -3 to 1 at x 1000 per number above -4, height 80.
    void StartTutorial(int start) {
        SetVariant(CompanyTutorialType::TutorialB);
        Company().SetTutorialCheckpointNumber(start);
        auto* level = MakeLevel("TutorialB", {-4});
        for (int num = -3; num <= 1; ++num) {
            // Gate -1 lands at 1000 * (-1 + 4) = 3000, the x the relaunch test expects.
            auto* gate = MakePoint<CP::TutorialBAirControlPoint>(level, num, 1000.0f * (num + 4));
            gate->transform().set_position({1000.0f * (num + 4), 80.0f, 0.0f});
            gate->completion.autoLocate = true;
            gate->completion.hasVelocity = true;
            gate->completion.startVelocity = {40.0f, 0.0f};
            gates[num] = gate;
        }
        auto* loader = MakeLoader();
        loader->tutorialMap.pairs = {{CompanyTutorialType::TutorialB, engine::Ref<engine::GameObject>(level)}};
        LaunchCompany(CompanyMode::Tutorial, start);
        loader->Initialize();
        // x 2500 lies between gate -2 at 2000 and gate -1 at 3000, so a relaunch at a gate shows
        // up as a clear jump.
        LoadAirplane({2500.0f, 60.0f});
        Step(2);
    }
    glm::vec2 Position() const { return glm::vec2(player->transform().position()); }
    std::map<int, CP::TutorialBAirControlPoint*> gates;
};

TEST_F(TutorialBAirControlPointTest, AGateCountsWhileTheInstructorsStageIsTheOneBeforeIt) {
    StartTutorial(-4);
    auto* gate = gates[-2];
    EXPECT_FALSE(gate->InternalSuccessLandConditions()) << "no instructor";
    std::optional<int> stage;
    // The source reads the local through a reference, so each later assignment to it reaches the
    // gate without registering again.
    CP::ControlPointSources::SetInstructorStage([&stage] { return stage; });
    EXPECT_FALSE(gate->InternalSuccessLandConditions()) << "no active stage";
    stage = -3;
    EXPECT_TRUE(gate->InternalSuccessLandConditions());
    stage = -2;
    EXPECT_FALSE(gate->InternalSuccessLandConditions());
}

TEST_F(TutorialBAirControlPointTest, OnceLoadedGatesAtOrBehindTheStartAreJudgedByTheDefaultRules) {
    StartTutorial(-2);
    EXPECT_EQ(gates[-3]->RequireDefaultLoseCheck(), std::optional<bool>(true));
    EXPECT_EQ(gates[-2]->RequireDefaultLoseCheck(), std::optional<bool>(true));
    EXPECT_EQ(gates[-1]->RequireDefaultLoseCheck(), std::optional<bool>(false));
}

TEST_F(TutorialBAirControlPointTest, PassingAGateAheadRelaunchesThereAndStoresTheTutorialCheckpoint) {
    StartTutorial(-4);
    std::vector<int> landed;
    gates[-1]->onSuccessLanded.Connect([&landed](int num) { landed.push_back(num); });
    gates[-1]->SuccessLand(false);
    EXPECT_EQ(landed, std::vector<int>{-1});
    // The airplane takes over the gate's own position and its startVelocity of 40, not the values
    // it was loaded with.
    EXPECT_NEAR(Position().x, 3000.0f, 0.01f);
    EXPECT_NEAR(Position().y, 80.0f, 0.01f);
    EXPECT_NEAR(body_->velocity().x, 40.0f, 0.01f);
    EXPECT_EQ(gates[-1]->RequireDefaultLoseCheck(), std::optional<bool>(true));
    EXPECT_FALSE(gates[-1]->IsUsed());
    EXPECT_EQ(Company().TutorialCheckpointNumber(), -1);
    EXPECT_TRUE(ends.empty()) << "tutorial B ends itself";
}

TEST_F(TutorialBAirControlPointTest, TheFirstGateDoesNotRelaunch) {
    StartTutorial(-4);
    gates[1]->SuccessLand(false);
    // Gate 1 is at x 5000, so staying near 2500 shows there was no relaunch, although the
    // checkpoint is still stored.
    EXPECT_NEAR(Position().x, 2500.0f, 0.5f);
    EXPECT_EQ(Company().TutorialCheckpointNumber(), 1);
}

}  // namespace
}  // namespace levels_test
