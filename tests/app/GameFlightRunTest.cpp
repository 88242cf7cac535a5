// The game scene run as the command line starts it: the `wingline` executable makes the launch the menu would make
// from the saved progress, or the one `--mode` and `--checkpoint` ask for, and a scripted take-off from the
// company's first airdrome (brakes off, full throttle, the stick up, then nearly level) leaves the same trace on
// every run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/AppTestSupport.h"

namespace {

namespace fs = app_test::fs;

// The trace digest of `GameFlightRunTest.CompanyTakeOff` below, a golden replay of the company's first airdrome.
// A change to the level content, the airplanes or the flight model changes it: when that is the intent, regenerate
// it with
//   build/default/wingline --scene Game --checkpoint 1 --airplane BF109 --seconds 40 --seed 11
//       --data-dir /tmp/wl-golden --input tests/app/data/GameCompanyTakeOff.json --trace /tmp/golden.csv
//   sha256sum /tmp/golden.csv
// on a fresh data folder, and say why in the commit.
constexpr const char* kGoldenTakeOffDigest = "6ec1e08adce7842e7af256ed1200553bb76e131305ae0660b4ad9c4742d4ce50";

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun RunGameScene(const app_test::ScratchDir& dir, const std::string& args) {
    const fs::path log = dir / "game.log";
    const std::string command = std::string(WINGLINE_BINARY_DIR) + "/wingline --scene Game " + args + " > " +
                                log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, app_test::ReadText(log)};
}

/// The trace's rows as columns by name.
std::vector<std::vector<double>> TraceColumns(const fs::path& file, const std::vector<std::string>& names,
                                              std::vector<std::string>& alive) {
    std::istringstream in(app_test::ReadText(file));
    std::string header;
    std::getline(in, header);
    std::vector<std::string> columns;
    std::stringstream h(header);
    for (std::string name; std::getline(h, name, ',');) columns.push_back(name);
    std::vector<std::vector<double>> values(names.size());
    for (std::string line; std::getline(in, line);) {
        std::stringstream cells(line);
        std::size_t i = 0;
        for (std::string cell; std::getline(cells, cell, ','); ++i) {
            if (i >= columns.size()) break;
            if (columns[i] == "alive") alive.push_back(cell);
            for (std::size_t n = 0; n < names.size(); ++n)
                if (columns[i] == names[n]) values[n].push_back(std::stod(cell));
        }
    }
    return values;
}

class GameFlightRunTest : public ::testing::Test {
public:
    std::string TakeOffArgs(const std::string& data, const std::string& trace) const {
        return "--checkpoint 1 --airplane BF109 --seconds 40 --seed 11 --data-dir " + (dir / data).string() +
               " --input " WINGLINE_SOURCE_DIR "/tests/app/data/GameCompanyTakeOff.json --trace " +
               (dir / trace).string();
    }
    app_test::ScratchDir dir;
};

TEST_F(GameFlightRunTest, CompanyTakeOff) {
    const GameRun run = RunGameScene(dir, TakeOffArgs("data", "trace.csv"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("wingline: flying Company/Base from checkpoint 1 in BF109"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Exception]"), std::string::npos) << run.output;

    std::vector<std::string> alive;
    const auto columns = TraceColumns(dir / "trace.csv", {"x", "y"}, alive);
    const auto& x = columns[0];
    const auto& y = columns[1];
    ASSERT_GT(x.size(), 1500u) << "the airplane flew most of the run";
    double highest = y.front();
    for (const double value : y) highest = std::max(highest, value);
    EXPECT_GT(highest, y.front() + 30.0) << "took off and climbed";
    EXPECT_GT(x.back(), x.front() + 1000.0) << "flew on towards the next airdrome";
    for (const auto& state : alive) EXPECT_EQ(state, "Ok");

    const GameRun again = RunGameScene(dir, TakeOffArgs("data-again", "again.csv"));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(app_test::ReadText(dir / "again.csv"), app_test::ReadText(dir / "trace.csv"))
        << "the same seed and input give the same trace, byte for byte";
    EXPECT_EQ(app_test::Sha256(dir / "trace.csv"), kGoldenTakeOffDigest) << "the golden replay changed";
}

TEST_F(GameFlightRunTest, WithoutALaunchOnTheCommandLineTheSavedCheckpointIsFlown) {
    // A new player flies the tutorial of the variant drawn for it.
    const GameRun first = RunGameScene(dir, "--frames 20 --data-dir " + (dir / "data").string());
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("wingline: flying Company/Tutorial from checkpoint -"), std::string::npos)
        << first.output;
    EXPECT_EQ(first.output.find("[Error]"), std::string::npos) << first.output;

    // A player past the tutorial, saved at checkpoint 4 (the second company level).
    const fs::path store = dir / "data" / "preferences.json";
    auto entries = app_test::ReadStoreFile(store);
    ASSERT_TRUE(entries);
    auto progress = app_test::StoredRecord(*entries, "GameSettings");
    auto& company = progress["gameModeInfos"]["companyModeInfo"];
    company["_tutorialCheckpointNumber"] = 1;
    company["checkpointNumber"] = 4;
    (*entries)["GameSettings"] = progress.dump();
    app_test::WriteText(store, entries->dump());

    const GameRun run = RunGameScene(dir, "--frames 20 --data-dir " + (dir / "data").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("wingline: flying Company/Base from checkpoint 4"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[Error]"), std::string::npos) << run.output;
}

TEST_F(GameFlightRunTest, AnUnknownModeOrACheckpointTheModeDoesNotHoldIsAUsageError) {
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"--mode Campaign", "Unknown mode for --mode: 'Campaign' (one of Company, Airfight, AntiAirCraft, Free, "
                            "Constructor, PilotSchool)"},
        {"--checkpoint 77", "wingline: checkpoint 77 does not exist in mode Company"},
        {"--mode Free --checkpoint 5", "wingline: checkpoint 5 does not exist in mode Free"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const GameRun run = RunGameScene(dir, c.args + " --frames 20 --data-dir " + (dir / "data").string());
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("ran 20 frames"), std::string::npos) << run.output;
    }
    const GameRun free = RunGameScene(dir, "--mode Free --frames 20 --data-dir " + (dir / "data").string());
    EXPECT_EQ(free.exitCode, 0) << free.output;
    EXPECT_NE(free.output.find("wingline: flying Free/Null from checkpoint -4"), std::string::npos) << free.output;
}

}  // namespace
