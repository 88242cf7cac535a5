// The free-flight missions panel of the shipped menu, played through `wingline` with an input script: a mission
// accepted there is the one the free flight that follows flies with.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/GameRunSupport.h"

namespace {

class FreeMissionsMenuRunTest : public ::testing::Test {
public:
    /// `wingline` on the menu with `args`; its log and dumped UI.
    app_test::GameRun Run(const std::string& args) const {
        const auto logFile = dir / "run.log";
        const std::string command = std::string(WINGLINE_BINARY_DIR) + "/wingline --seed 3 --data-dir " +
                                    (dir / "data").string() + " " + args + " > " + logFile.string() + " 2>&1";
        return app_test::RunWingline(command, logFile);
    }
    /// The error lines of a run's log apart from the two the cloud start-up logs by design.
    static std::vector<std::string> UnexpectedErrors(const std::string& output) {
        std::vector<std::string> errors;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("[Error] ", 0) == 0 && line != "[Error] Received RemoteSettings-string is null" &&
                line != "[Error] There is no UI subscriber on LOADED CloudSettings")
                errors.push_back(line);
        return errors;
    }
    app_test::ScratchDir dir;
};

TEST_F(FreeMissionsMenuRunTest, AMissionAcceptedInTheMenuIsCarriedIntoTheFreeFlight) {
    // A player at the company's last checkpoint who completed mission 5 (index 4) long ago.
    const app_test::GameRun first = Run("--seconds 0.5");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto store = dir / "data" / "preferences.json";
    auto entries = app_test::ReadStoreFile(store);
    ASSERT_TRUE(entries);
    auto progress = app_test::StoredRecord(*entries, "GameSettings");
    auto& company = progress["gameModeInfos"]["companyModeInfo"];
    company["_tutorialCheckpointNumber"] = 1;
    company["checkpointNumber"] = 21;
    auto& free = progress["gameModeInfos"]["freeModeInfo"];
    free["isAvailable"] = true;
    free["_missionIndex"] = 4;
    free["_missionStatus"] = 2;
    free["_acceptedDay"] = "2020.1.1.0.0.0";
    (*entries)["GameSettings"] = progress.dump();
    app_test::WriteText(store, entries->dump());

    // The menu: the missions panel shows mission 6 to accept; accepting it saves it as active.
    const app_test::GameRun menu =
        Run("--seconds 3 --dump-ui --input " WINGLINE_SOURCE_DIR "/tests/app/data/MenuFreeMissionAccept.json");
    ASSERT_EQ(menu.exitCode, 0) << menu.output;
    EXPECT_TRUE(menu.Logged("UI click: /Canvas/ModeSelect/FreePanel/MissionsPanel/Status/Card/AcceptButton")) << menu.output;
    EXPECT_TRUE(UnexpectedErrors(menu.output).empty()) << menu.output;
    const std::string panel = "/Canvas/ModeSelect/FreePanel/MissionsPanel";
    EXPECT_EQ(menu.Text(panel + "/CompletedCount"), "5");
    EXPECT_EQ(menu.Text(panel + "/MaxCount"), "/25");
    EXPECT_TRUE(menu.Shown(panel + "/Status/Card/Description05")) << menu.output;
    EXPECT_TRUE(menu.Shown(panel + "/Status/Card/ActiveStatus")) << menu.output;
    EXPECT_FALSE(menu.Shown(panel + "/Status/Card/AcceptButton"));
    EXPECT_EQ(menu.Text("/Canvas/ModeSelect/FreePanel/LeaderBoard/Self/Score"), "0 KM");
    const auto saved = app_test::StoredRecord(*app_test::ReadStoreFile(store), "GameSettings");
    EXPECT_EQ(saved["gameModeInfos"]["freeModeInfo"]["_missionIndex"], 5);
    EXPECT_EQ(saved["gameModeInfos"]["freeModeInfo"]["_missionStatus"], 1) << "accepted: active";

    // The free flight that follows flies with that mission.
    const app_test::GameRun flight = Run("--scene Game --mode Free --airplane BF109 --seconds 2 --dump-ui");
    ASSERT_EQ(flight.exitCode, 0) << flight.output;
    EXPECT_TRUE(flight.Logged("wingline: flying Free/Null from checkpoint -4 in BF109")) << flight.output;
    EXPECT_FALSE(flight.Logged("[Exception]")) << flight.output;
    const std::string card = "/ScenarioController/Free/ModeCanvas/ModeUi/MissionCard";
    EXPECT_TRUE(flight.Shown(card + "/Description05")) << flight.output;
    for (const char* other : {"/Description04", "/Description06"}) EXPECT_FALSE(flight.Shown(card + other)) << other;
    EXPECT_TRUE(flight.Shown("/ScenarioController/Free/ModeCanvas/ModeUi/MissionActive")) << flight.output;
}

}  // namespace
