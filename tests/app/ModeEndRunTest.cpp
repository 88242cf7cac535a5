// Free flight, the constructor and the pilot school started from the command line (`--mode`), each flown by an input
// script to its end panel, and what their ends saved.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/app/GameRunSupport.h"

namespace {

using app_test::GameRun;

class ModeEndRunTest : public app_test::GameRunFixture {};

TEST_F(ModeEndRunTest, FreeFlightAndTheConstructorEndOnTheirPanelsAndAddTheDistanceFlown) {
    // Take-off, about 1,400 units of flight, then the stick pushed down into the ground.
    const struct {
        std::string mode;
        std::string end;
        std::string title;
        std::string titleText;
    } cases[] = {
        {"Free", "End of the flight: Free, failure", "/Canvas/EndPanels/FreePanel/Window/Title", "Free flight over"},
        {"Constructor", "End of the flight: Constructor, failure", "/Canvas/EndPanels/ConstructorPanel/Window/Title",
         "Test flight over"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        app_test::GameRunner fresh;
        const GameRun run = fresh.Play("--mode " + c.mode + " --seconds 62", "GameCompanyToTheEnd.json");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(run.Logged("wingline: flying " + c.mode + "/Null from checkpoint -4 in BF109")) << run.output;
        EXPECT_TRUE(run.Logged(c.end)) << run.output;
        EXPECT_FALSE(run.Logged("[Error]")) << run.output;
        EXPECT_FALSE(run.Logged("[Exception]")) << run.output;
        EXPECT_EQ(run.Text(c.title), c.titleText);
        const auto progress = fresh.Progress();
        const double distance = progress["statistics"]["_totalDistance"];
        EXPECT_GT(distance, 1.0) << "kilometres flown";
        EXPECT_LT(distance, 2.0);
        EXPECT_EQ(progress["statistics"]["_deathsCount"], 1);
        if (c.mode == "Free") {
            EXPECT_DOUBLE_EQ(progress["gameModeInfos"]["freeModeInfo"]["_record"].get<double>(), distance)
                << "a first free flight is its own record";
            char shown[32];
            std::snprintf(shown, sizeof shown, "%.2f km", distance);
            EXPECT_EQ(run.Text("/Canvas/EndPanels/FreePanel/Window/Distance"), shown);
            EXPECT_EQ(run.Text("/Canvas/EndPanels/FreePanel/Window/RecordDistance"), shown);
        }
    }
}

TEST_F(ModeEndRunTest, ThePilotSchoolsLandingOnItsRunwayEndsOnTheLandedPanel) {
    // The first-time panel closed, a take-off, a glide with the throttle idle onto the runway at x 2,400, the brakes.
    const GameRun run = Play("--mode PilotSchool --seconds 98", "GamePilotSchoolLanding.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Logged("wingline: flying PilotSchool/Null from checkpoint -4 in BF109")) << run.output;
    EXPECT_TRUE(run.Logged("End of the flight: PilotSchool, success")) << run.output;
    EXPECT_FALSE(run.Logged("[Error]")) << run.output;
    EXPECT_FALSE(run.Logged("[Exception]")) << run.output;
    EXPECT_EQ(run.Text("/Canvas/EndPanels/PilotSchoolPanel/Window/Success"), "Landed");
    EXPECT_FALSE(run.Shown("/Canvas/EndPanels/PilotSchoolPanel/Window/Failed"));
    // The caught touch-down speed, in the read-out's form (" 1.5", "- 0.2").
    const std::string speed = run.Text("/Canvas/EndPanels/PilotSchoolPanel/Window/LandingSpeed/Value");
    ASSERT_GE(speed.size(), 4u) << speed;
    EXPECT_TRUE(speed.starts_with("- ") || speed.starts_with(" ")) << speed;
    EXPECT_EQ(speed.substr(speed.size() - 2, 1), ".") << speed;
    EXPECT_FALSE(run.Shown("/ScenarioController/PilotSchool/ModeCanvas/TutorialPanel/Text"));
    const auto progress = Progress();
    const auto& school = progress["gameModeInfos"]["pilotSchoolModeInfo"];
    EXPECT_EQ(school["successfulLandings"], 1);
    EXPECT_EQ(school["isTutorialCompleted"], true);
    EXPECT_EQ(progress["statistics"]["_deathsCount"], 0);
}

}  // namespace
