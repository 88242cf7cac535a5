// Tutorial A from the command line, as a new player flies it: each of its panels closed by the input script when it
// stops the flight, the repair landing halfway and its panel, the take-off again and the landing at the far
// airdrome, to the tutorial's win panel and the tutorial stored as completed.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/GameRunSupport.h"

namespace {

using app_test::GameRun;

class TutorialRunTest : public app_test::GameRunFixture {};

TEST_F(TutorialRunTest, TutorialAWithItsPanelsClosedRunsToItsWinPanel) {
    const GameRun run = Play("--checkpoint -1 --seconds 294", "GameTutorialAToTheEnd.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Logged("wingline: flying Company/Tutorial from checkpoint -1 in BF109")) << run.output;
    // Every panel stopped the flight and its close went through, in the order of the panels.
    std::size_t at = 0;
    for (const std::string panel : {"Panel0", "Panel1", "Panel2", "Panel3", "Panel4", "RepairPanel", "Panel5"}) {
        const std::string click = "UI click: /ScenarioController/TutorialA/TutorialAUi/" + panel + "/Close";
        const auto found = run.output.find(click, at);
        ASSERT_NE(found, std::string::npos) << click << "\n" << run.output;
        at = found;
    }
    EXPECT_NE(run.output.find("End of the flight: TutorialWin, success", at), std::string::npos) << run.output;
    EXPECT_FALSE(run.Logged("[Error]")) << run.output;
    EXPECT_FALSE(run.Logged("[Exception]")) << run.output;
    EXPECT_EQ(run.Text("/Canvas/EndPanels/TutorialWinPanel/Window/Title"), "Tutorial complete");
    for (const auto& [path, line] : run.ui)
        EXPECT_EQ(path.find("/ScenarioController/TutorialA/TutorialAUi/Panel"), std::string::npos)
            << "a tutorial panel left open: " << line;

    const auto progress = Progress();
    const auto& company = progress["gameModeInfos"]["companyModeInfo"];
    EXPECT_EQ(company["_tutorialCheckpointNumber"], 1) << "the tutorial is completed";
    EXPECT_EQ(company["checkpointNumber"], 1) << "the company starts at its first airdrome";
    EXPECT_EQ(progress["statistics"]["_successfulBoarding"], 2) << "the repair landing and the last one";
    EXPECT_EQ(progress["statistics"]["_deathsCount"], 0);
    EXPECT_NE(app_test::ReadText(dir / "data" / "analytics.jsonl").find(R"({"event":"complete_tutorial"})"),
              std::string::npos);
}

}  // namespace
