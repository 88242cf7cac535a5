// Tutorial B from the command line, as a new player flies it: behind the instructor from the runway through its
// gates, each stage's panel closed as it opens, the landing at the repair airdrome and the take-off again, to the
// tutorial's win panel and the tutorial stored as completed.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/GameRunSupport.h"

namespace {

using app_test::GameRun;

class TutorialBRunTest : public app_test::GameRunFixture {};

TEST_F(TutorialBRunTest, TutorialBBehindTheInstructorRunsToItsWinPanel) {
    // Seed 1 draws tutorial B for the new player, whose only airplane is the SPAD.
    const GameRun run = Play("--mode Company --airplane SPAD_S7 --seconds 470", "GameTutorialBToTheEnd.json", 1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Logged("wingline: flying Company/Tutorial from checkpoint -4 in SPAD_S7")) << run.output;
    std::size_t at = 0;
    for (const std::string panel : {"ForsagePanel", "JoystickPanel", "AttackPanel", "LandingPanel", "TakeOffPanel"}) {
        const std::string click = "UI click: /ScenarioController/TutorialB/TutorialBUi/" + panel + "/Close";
        const auto found = run.output.find(click, at);
        ASSERT_NE(found, std::string::npos) << click << "\n" << run.output;
        at = found;
    }
    EXPECT_NE(run.output.find("End of the flight: TutorialWin, success", at), std::string::npos) << run.output;
    EXPECT_FALSE(run.Logged("End of the flight: NewTutorialLose")) << run.output;
    EXPECT_FALSE(run.Logged("[Error]")) << run.output;
    EXPECT_FALSE(run.Logged("[Exception]")) << run.output;
    EXPECT_EQ(run.Text("/Canvas/EndPanels/TutorialWinPanel/Window/Title"), "Tutorial complete");
    for (const auto& [path, line] : run.ui) {
        const bool stagePanel = path.rfind("/ScenarioController/TutorialB/TutorialBUi/", 0) == 0 &&
                                path.find("Panel") != std::string::npos;
        EXPECT_FALSE(stagePanel) << "a stage panel left open: " << line;
    }

    const auto progress = Progress();
    const auto& company = progress["gameModeInfos"]["companyModeInfo"];
    EXPECT_EQ(company["_tutorialVariantNumber"], 1) << "tutorial B";
    EXPECT_EQ(company["_tutorialCheckpointNumber"], 1) << "the tutorial is completed";
    EXPECT_EQ(company["checkpointNumber"], 1) << "the company starts at its first airdrome";
    EXPECT_EQ(progress["statistics"]["_successfulBoarding"], 1) << "the repair landing";
    EXPECT_EQ(progress["statistics"]["_deathsCount"], 0);
    EXPECT_NE(app_test::ReadText(dir / "data" / "analytics.jsonl").find(R"({"event":"complete_tutorial"})"),
              std::string::npos);
}

}  // namespace
