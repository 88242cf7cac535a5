// A round of air defence as a player plays it: the `wingline` executable on the scene `Airdefence` with scripted
// touches (the tutorial's last button, the aiming stick held while another finger taps fire), until the bombers
// have passed the loss line fifteen times and the end panel shows the survival time, which is stored as the record.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/AppTestSupport.h"

namespace {

class AirdefenceRunTest : public ::testing::Test {
public:
    app_test::ScratchDir dir;
};

TEST_F(AirdefenceRunTest, ARoundEndsAtZeroHitPointsWithTheEndPanelAndTheStoredRecord) {
    const auto log = dir / "run.log";
    const std::string command =
        std::string(WINGLINE_BINARY_DIR) + "/wingline --scene Airdefence --seconds 100 --seed 2 --data-dir " +
        (dir / "data").string() + " --input " WINGLINE_SOURCE_DIR "/tests/app/data/AirdefenceRound.json --dump-ui > " +
        log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    const std::string output = app_test::ReadText(log);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(output.find("[Error]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[Exception]"), std::string::npos) << output;

    // One hit point per airplane, 14 down to 0, then the panel once; later airplanes cost nothing.
    std::vector<int> hitPoints;
    static const std::regex passed(R"(\[AirDefence\]: an airplane passed the line, hit points (\d+))");
    for (std::sregex_iterator it(output.begin(), output.end(), passed), end; it != end; ++it)
        hitPoints.push_back(std::stoi((*it)[1]));
    ASSERT_GE(hitPoints.size(), 15u) << output;
    for (int i = 0; i < 15; ++i) EXPECT_EQ(hitPoints[static_cast<std::size_t>(i)], 14 - i);
    for (std::size_t i = 15; i < hitPoints.size(); ++i) EXPECT_EQ(hitPoints[i], 0);

    std::smatch shown;
    static const std::regex panel(R"(\[AirDefence\]: end panel shown, survived (\d\d):(\d\d), record (\d\d:\d\d))");
    ASSERT_TRUE(std::regex_search(output, shown, panel)) << output;
    EXPECT_EQ(shown[1].str() + ":" + shown[2].str(), shown[3].str());
    const int survived = std::stoi(shown[1]) * 60 + std::stoi(shown[2]);
    EXPECT_GT(survived, 20);
    EXPECT_NE(output.find("/Canvas/EndPanel/CurrentAlive Text text=\"" + shown[3].str() + "\""), std::string::npos)
        << output;

    // The record and the completed tutorial are in the saved progress.
    const std::string store = app_test::ReadText(dir / "data" / "preferences.json");
    EXPECT_NE(store.find("\\\"_isTutorialCompleted\\\":true,\\\"_record\\\":" + std::to_string(survived)),
              std::string::npos)
        << store;
}

}  // namespace
