// The modes run from the command line to their end panels: `wingline --scene Game` with a mode and an input script,
// on a fresh data folder, and what the end actions leave in the saved progress.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "tests/app/AppTestSupport.h"

namespace {

namespace fs = app_test::fs;

struct ModeRun {
    int exitCode = -1;
    std::string output;
};

class GameModeRunTest : public ::testing::Test {
public:
    ModeRun RunGame(const std::string& args, const std::string& script) const {
        const fs::path log = dir / "game.log";
        const std::string command = std::string(WINGLINE_BINARY_DIR) + "/wingline --scene Game --airplane BF109 " +
                                    args + " --seed 3 --data-dir " + (dir / "data").string() +
                                    " --input " WINGLINE_SOURCE_DIR "/tests/app/data/" + script + " > " + log.string() +
                                    " 2>&1";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, app_test::ReadText(log)};
    }
    nlohmann::json Progress() const {
        const auto entries = app_test::ReadStoreFile(dir / "data" / "preferences.json");
        EXPECT_TRUE(entries);
        return entries ? app_test::StoredRecord(*entries, "GameSettings") : nlohmann::json{};
    }
    app_test::ScratchDir dir;
};

TEST_F(GameModeRunTest, TheCompanysLostFlightEndsOnItsPanelAndKeepsTheLevelsProgress) {
    // Take-off from checkpoint 1, then the stick pushed down into the ground.
    const ModeRun run = RunGame("--checkpoint 1 --seconds 60", "GameCompanyToTheEnd.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("End of the flight: Company, failure"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Exception]"), std::string::npos) << run.output;
    const auto progress = Progress();
    const double record = progress["gameModeInfos"]["companyModeInfo"]["levelRecords"][0];
    EXPECT_GT(record, 500.0 / 18000.0) << "the share of level 1 flown before the crash";
    EXPECT_LT(record, 0.5);
    EXPECT_GT(progress["statistics"]["_totalDistance"].get<double>(), 0.5);
    EXPECT_EQ(progress["statistics"]["_deathsCount"], 1);
}

TEST_F(GameModeRunTest, TheAirFightsClockRunsOutToItsPanelAfterTheFirstTimePanel) {
    // The first-time panel's button, then a take-off; nothing is shot down before the minute is up.
    const ModeRun run = RunGame("--mode Airfight --seconds 70", "GameAirFightToTheEnd.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("End of the flight: AirFight, failure"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Exception]"), std::string::npos) << run.output;
    const auto progress = Progress();
    const auto& airFight = progress["gameModeInfos"]["airFightModeInfo"];
    EXPECT_EQ(airFight["_isTutorialCompleted"], true);
    EXPECT_EQ(airFight["_record"], 0) << "a flight without kills sets no record";
    EXPECT_GT(progress["statistics"]["_totalDistance"].get<double>(), 1.0);
    EXPECT_EQ(progress["statistics"]["_deathsCount"], 1);

    // Not before the clock's minute and the end's 2 s.
    const ModeRun early = RunGame("--mode Airfight --seconds 60", "GameAirFightToTheEnd.json");
    ASSERT_EQ(early.exitCode, 0) << early.output;
    EXPECT_EQ(early.output.find("End of the flight"), std::string::npos) << early.output;
}

}  // namespace
