/*
 * Lands twice on a pilot school target and checks the order of the effects and that the second
 * landing adds nothing. The landing event comes first, then the diving speed is fixed, and the
 * lesson ends as a win.
 */
#include "gameplay/control_points/PilotSchoolCheckPointControl.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace levels_test {
namespace {

using PilotSchoolCheckPointControlTest = LevelsFixture;

TEST_F(PilotSchoolCheckPointControlTest, ALandingFreezesTheTouchDownSpeedCountsAndEndsTheLesson) {
    LaunchCompany(CompanyMode::Null, -4);
    Launch().gameMode = GameMode::PilotSchool;
    auto* target = MakePoint<CP::PilotSchoolCheckPointControl>(nullptr, 1);
    EXPECT_EQ(target->PointNum(), 1);
    // The answer is false even though no level loader exists, where a CheckPointControl would give
    // an empty one.
    EXPECT_EQ(target->RequireDefaultLoseCheck(), std::optional<bool>(false));
    EXPECT_EQ(target->AirdromeFlag(), nullptr);
    std::vector<std::string> steps;
    target->onSuccessLanded.Connect([&steps](int num) { steps.push_back("landed " + std::to_string(num)); });
    CP::ControlPointSources::SetPilotSchoolFixDivingSpeed([&steps] { steps.push_back("speed fixed"); });
    auto& school = Progress().gameModeInfos.pilotSchoolModeInfo;
    const auto landings = school.SuccessfulLandings();

    target->SuccessLand(false);
    target->SuccessLand(false);
    // Both callbacks write to one list, so it proves their order and that each ran once.
    EXPECT_EQ(steps, (std::vector<std::string>{"landed 1", "speed fixed"}));
    EXPECT_EQ(school.SuccessfulLandings(), landings + 1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].type, "win");
    EXPECT_TRUE(ends[0].success);
}

}  // namespace
}  // namespace levels_test
