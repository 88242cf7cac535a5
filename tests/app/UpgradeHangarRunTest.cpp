// The upgrade bought the player's way, through `wingline`: from the start screen to the hangar, the slot's store
// opened and its levels bought by clicks of an input script, the store saved with the new level, and the next
// flight on the same data folder climbing higher than one without it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/GameRunSupport.h"

namespace {

namespace fs = std::filesystem;

class UpgradeHangarRunTest : public ::testing::Test {
public:
    /// `wingline <args>` on `data` with a script of tests/app/data/; returns the exit code and fills `log`.
    static int Run(const fs::path& data, const std::string& args, const std::string& script, const fs::path& log) {
        const std::string command = std::string(WINGLINE_BINARY_DIR) + "/wingline " + args + " --data-dir " +
                                    data.string() + " --input " WINGLINE_SOURCE_DIR "/tests/app/data/" + script +
                                    " > " + log.string() + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    /// The shown height at `seconds` of the scripted company take-off in the Bf 109 flown on `data`.
    static double HeightAt(const fs::path& data, const fs::path& trace, double seconds) {
        const fs::path log = trace.string() + ".log";
        EXPECT_EQ(Run(data, "--scene Game --checkpoint 1 --airplane BF109 --seconds 25 --seed 11 --trace " +
                                trace.string(),
                      "GameCompanyTakeOff.json", log),
                  0)
            << app_test::ReadText(log);
        std::ifstream in(trace);
        std::string line;
        std::getline(in, line);  // header
        double height = -1;
        while (std::getline(in, line)) {
            std::stringstream fields(line);
            std::vector<std::string> values;
            for (std::string field; std::getline(fields, field, ',');) values.push_back(field);
            if (values.size() < 11) continue;
            if (std::stod(values[0]) > seconds) break;
            height = std::stod(values[10]);
        }
        return height;
    }
    /// The error and exception lines of a log, but for the one the local game service writes on a fresh folder.
    static std::string Errors(const std::string& log) {
        std::string errors;
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);)
            if ((line.rfind("[Error]", 0) == 0 || line.rfind("[Exception]", 0) == 0) &&
                line != "[Error] Received RemoteSettings-string is null")
                errors += line + "\n";
        return errors;
    }
    static nlohmann::json Progress(const fs::path& data) {
        const auto entries = app_test::ReadStoreFile(data / "preferences.json");
        EXPECT_TRUE(entries);
        return entries ? app_test::StoredRecord(*entries, "GameSettings") : nlohmann::json{};
    }
};

TEST_F(UpgradeHangarRunTest, AnEngineBoughtInTheHangarIsSavedAndClimbsFasterInTheNextFlight) {
    app_test::ScratchDir plain, upgraded;
    const fs::path data = upgraded / "data";
    // A first start writes the store; the player then has money and the airplanes up to the Bf 109.
    ASSERT_EQ(Run(data, "--seconds 0.5", "MenuRoadTutorialStart.json", upgraded / "first.log"), 0);
    const fs::path store = data / "preferences.json";
    auto entries = app_test::ReadStoreFile(store);
    ASSERT_TRUE(entries);
    auto progress = app_test::StoredRecord(*entries, "GameSettings");
    progress["playerInfo"]["_money"] = 100000;
    for (auto& airplane : progress["airplaneInfos"])
        if (airplane["_type"].get<int>() <= 2) airplane["_isAvailable"] = airplane["_isPurchased"] = true;
    (*entries)["GameSettings"] = progress.dump();
    app_test::WriteText(store, entries->dump());

    const fs::path log = upgraded / "hangar.log";
    ASSERT_EQ(Run(data, "--seconds 3", "MenuUpgradeEngine.json", log), 0) << app_test::ReadText(log);
    const std::string output = app_test::ReadText(log);
    EXPECT_EQ(Errors(output), "") << output;
    const auto saved = Progress(data);
    EXPECT_LT(saved["playerInfo"]["_money"].get<long long>(), 100000) << "the levels were paid for";
    // Engine0 (tag 1) of the Bf 109 (type 2), bought and fitted at its last level.
    const auto levelOf = [](const nlohmann::json& values) {
        for (const auto& entry : values)
            if (entry["Tag"] == 1) return entry["Value"].get<int>();
        return -1;
    };
    for (const auto& airplane : saved["airplaneInfos"]) {
        if (airplane["_type"].get<int>() != 2) continue;
        EXPECT_EQ(levelOf(airplane["componentsInfo"]["availableValues"]), 4) << airplane.dump();
        EXPECT_EQ(levelOf(airplane["componentsInfo"]["setValues"]), 4) << airplane.dump();
    }

    const double without = HeightAt(plain / "data", plain / "trace.csv", 20.0);
    const double with = HeightAt(data, upgraded / "trace.csv", 20.0);
    ASSERT_GT(without, 0.0);
    EXPECT_GT(with, without + 1.0) << "height at 20 s: " << with << " after the hangar's engine, " << without
                                   << " without";
}

}  // namespace
