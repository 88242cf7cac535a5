// The road through `wingline` as a player takes it, from the start screen: the mode selection, the loading screen in
// front of a flight, the flight itself, its end panel and the menu it returns to, and a second start on the same data
// folder. Each run plays an input script of tests/app/data/ on a scratch data folder and reads the log, the
// `--dump-ui` tree printed at its end and the saved store.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>

#include "tests/app/GameRunSupport.h"

namespace {

using app_test::ExpectInOrder;
using app_test::GameRun;
namespace fs = std::filesystem;

class MenuRoadRunTest : public ::testing::Test {
public:
    /// `wingline <args> --dump-ui` from the menu (no scene named) with a script, a literal one written to the
    /// scratch folder or a file of tests/app/data/.
    GameRun Run(const std::string& args, const std::string& script) const {
        const fs::path log = runner.dir / "run.log";
        const std::string command = std::string(WINGLINE_BINARY_DIR) + "/wingline " + args +
                                    " --dump-ui --data-dir " + (runner.dir / "data").string() + " --input " +
                                    ScriptPath(script) + " > " + log.string() + " 2>&1";
        return app_test::RunWingline(command, log);
    }
    /// The run's errors apart from the one the local game service logs by design on a fresh folder.
    static std::string Errors(const GameRun& run) {
        std::string errors;
        std::istringstream lines(run.output);
        for (std::string line; std::getline(lines, line);)
            if ((line.rfind("[Error]", 0) == 0 || line.rfind("[Exception]", 0) == 0) &&
                line != "[Error] Received RemoteSettings-string is null")
                errors += line + "\n";
        return errors;
    }
    /// Writes the progress record back after `edit` changed it.
    template <typename Edit>
    void EditProgress(Edit edit) const {
        const fs::path store = runner.dir / "data" / "preferences.json";
        auto entries = app_test::ReadStoreFile(store);
        ASSERT_TRUE(entries);
        auto progress = app_test::StoredRecord(*entries, "GameSettings");
        edit(progress);
        (*entries)["GameSettings"] = progress.dump();
        app_test::WriteText(store, entries->dump());
    }
    /// What every tutorial's end panel leaves when its return went to the menu: the company map of the first week
    /// with its first-visit panel, the tutorial stored as completed, and a second start on the same folder whose
    /// company entry opens the map without that panel.
    void ExpectBackOnTheCompanyMap(const GameRun& run) const;

    app_test::GameRunner runner;

private:
    std::string ScriptPath(const std::string& script) const {
        if (script.front() != '[' && script.front() != '{') return WINGLINE_SOURCE_DIR "/tests/app/data/" + script;
        const fs::path file = runner.dir / "script.json";
        app_test::WriteText(file, script);
        return file.string();
    }
};

constexpr const char* kPlay = R"({"time": 0.2, "type": "click", "path": "/Canvas/StartScreen/UiContainer/PlayButton"})";

std::string Script(std::initializer_list<std::string> events) {
    std::string script = "[";
    for (const auto& event : events) script += (script.size() > 1 ? "," : "") + event;
    return script + "]";
}

std::string Click(double time, const std::string& path) {
    return R"({"time": )" + std::to_string(time) + R"(, "type": "click", "path": ")" + path + R"("})";
}

void MenuRoadRunTest::ExpectBackOnTheCompanyMap(const GameRun& run) const {
    EXPECT_EQ(run.output.find("no active object"), std::string::npos) << "every click found its button\n"
                                                                          << run.output;
    EXPECT_EQ(run.Text("/Canvas/Map/Week"), "1");
    EXPECT_TRUE(run.Shown("/Canvas/Map/FirstRunPanel/Label"));
    EXPECT_FALSE(run.Shown("/Canvas/StartScreen/UiContainer/PlayButton"));

    const auto company = runner.Progress()["gameModeInfos"]["companyModeInfo"];
    EXPECT_EQ(company["_tutorialCheckpointNumber"], 1) << "the tutorial counts as completed";
    EXPECT_EQ(company["checkpointNumber"], 1);

    // The company entry now writes the company itself and opens the map.
    const GameRun again =
        Run("--seed 3 --seconds 1", Script({kPlay, Click(0.4, "/Canvas/ModeSelect/CompanyPanel/CompanyStart")}));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(Errors(again), "");
    EXPECT_TRUE(again.Shown("/Canvas/Map/ForwardButton")) << "the completed tutorial was saved\n" << again.output;
    EXPECT_FALSE(again.Shown("/Canvas/Map/FirstRunPanel/Label")) << "the first map visit was saved";
}

TEST_F(MenuRoadRunTest, ANewPlayersFirstCompanyEntryShowsTheTutorialPageAndASecondStartOpensTheMap) {
    // Up to the loading screen: the first company entry goes straight to the tutorial's page.
    const GameRun loading =
        Run("--seed 3 --seconds 1", Script({kPlay, Click(0.4, "/Canvas/ModeSelect/CompanyPanel/CompanyStart")}));
    ASSERT_EQ(loading.exitCode, 0) << loading.output;
    EXPECT_EQ(Errors(loading), "");
    EXPECT_TRUE(loading.Shown("/Canvas/LoadWindow/TutorialWindow/Page")) << loading.output;
    EXPECT_TRUE(loading.Shown("/Canvas/LoadWindow/NextButton"));
    EXPECT_FALSE(loading.Shown("/Canvas/LoadWindow/LoadIcon")) << "nothing loads before Next";
    for (const auto& [path, line] : loading.ui)
        EXPECT_EQ(path.find("/Canvas/LoadWindow/StoryWindows"), std::string::npos) << "no story page: " << line;
    EXPECT_FALSE(runner.Progress()["firstRunInfo"]["_isFirstCompanyLoad"].get<bool>()) << "the first entry is spent and saved";

    // A second start on the same folder: the regular entry now opens the company map instead.
    const GameRun again =
        Run("--seed 3 --seconds 1", Script({kPlay, Click(0.4, "/Canvas/ModeSelect/CompanyPanel/CompanyStart")}));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(Errors(again), "");
    EXPECT_TRUE(again.Shown("/Canvas/Map/ForwardButton")) << again.output;
    EXPECT_FALSE(again.Shown("/Canvas/LoadWindow"));
}

TEST_F(MenuRoadRunTest, TheTutorialPagesNextStartsTheTutorialFlightInTheLaunchAirplane) {
    const GameRun run = Run("--seed 3 --seconds 14", "MenuRoadTutorialStart.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Errors(run), "");
    EXPECT_TRUE(run.Logged("in scene Game")) << run.output;
    // A fresh player's highest airplane, its damage model on the display, and the tutorial's first stop.
    EXPECT_TRUE(run.Shown("/Canvas/FlightDisplay/SPAD_S7")) << run.output;
    EXPECT_TRUE(run.Shown("/ScenarioController/TutorialA/TutorialAUi/Panel0/Close")) << run.output;
}

// The script flies the tutorial from the loading screen's Next, dives into the ground before the second stop and cuts
// the throttle, so the flight is lost; the lose panel's skip turns it into the tutorial's win panel, whose return
// goes to the company map.
TEST_F(MenuRoadRunTest, ANewPlayerFliesTheTutorialFromTheMenuToItsEndPanelAndComesBackToTheMap) {
    const GameRun run = Run("--seed 3 --seconds 98", "MenuRoadTutorial.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Errors(run), "");
    std::size_t at = 0;
    for (const std::string step :
         {"UI click: /Canvas/ModeSelect/CompanyPanel/CompanyStart", "UI click: /Canvas/LoadWindow/NextButton",
          "UI click: /ScenarioController/TutorialA/TutorialAUi/Panel0/Close", "End of the flight: TutorialLose, failure",
          "UI click: /Canvas/EndPanels/TutorialALosePanel/Window/SkipButton", "End of the flight: TutorialWin, success",
          "UI click: /Canvas/EndPanels/TutorialWinPanel/Window/ReturnButton", "in scene Menu"}) {
        const auto found = run.output.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << "\n" << run.output;
        at = found;
    }
    const auto progress = runner.Progress();
    EXPECT_EQ(progress["statistics"]["_deathsCount"], 1);
    EXPECT_TRUE(progress["firstRunInfo"]["firebaseEventsInfo"]["_completedEventMap"]["skip_tutorial"].get<bool>());
    // The skipped tutorial counts as completed: the win panel chose the map.
    ASSERT_NO_FATAL_FAILURE(ExpectBackOnTheCompanyMap(run));

    // On through the map and the hangar: the first checkpoint's story begins on its window's first page.
    const GameRun story = Run("--seed 3 --seconds 2",
                              Script({kPlay, Click(0.4, "/Canvas/ModeSelect/CompanyPanel/CompanyStart"),
                                      Click(0.6, "/Canvas/Map/ForwardButton"),
                                      Click(1.6, "/Canvas/Hangar/Controls/Selection/FlyCompany")}));
    ASSERT_EQ(story.exitCode, 0) << story.output;
    EXPECT_EQ(Errors(story), "");
    EXPECT_TRUE(story.Shown("/Canvas/LoadWindow/StoryWindows/Window1/Page0")) << story.output;
    EXPECT_FALSE(story.Shown("/Canvas/LoadWindow/TutorialWindow/Page"));
    const auto read = runner.Progress()["gameModeInfos"]["companyModeInfo"]["loadingWindowInfo"];
    EXPECT_EQ(read["_shownWindowsCountCollection"][1], 0) << "the page read is saved: " << read.dump();
    EXPECT_EQ(read["_shownWindowsCountCollection"][0], -1) << read.dump();
}

// Seed 3 draws tutorial A for a new player, who flies it in the SPAD S.VII it owns: every panel closed as it stops the
// flight, the repair landing and the take-off again, the landing at the far airdrome to the win panel, whose return
// goes to the company map.
TEST_F(MenuRoadRunTest, ANewPlayerWinsTutorialAInTheSpadFromTheMenuAndComesBackToTheMap) {
    const GameRun run = Run("--seed 3 --seconds 716", "MenuRoadTutorialAWon.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Errors(run), "");
    const std::string panels = "UI click: /ScenarioController/TutorialA/TutorialAUi/";
    ExpectInOrder(run, {"UI click: /Canvas/ModeSelect/CompanyPanel/CompanyStart",
                        "UI click: /Canvas/LoadWindow/NextButton", panels + "Panel0/Close", panels + "Panel1/Close",
                        panels + "Panel2/Close", panels + "Panel3/Close", panels + "Panel4/Close",
                        panels + "RepairPanel/Close", panels + "Panel5/Close", "End of the flight: TutorialWin, success",
                        "UI click: /Canvas/EndPanels/TutorialWinPanel/Window/ReturnButton", "in scene Menu"});
    EXPECT_FALSE(run.Logged("End of the flight: TutorialLose")) << run.output;

    const auto progress = runner.Progress();
    EXPECT_EQ(progress["gameModeInfos"]["companyModeInfo"]["_tutorialVariantNumber"], 0) << "tutorial A";
    EXPECT_EQ(progress["statistics"]["_successfulBoarding"], 2) << "the repair landing and the last one";
    EXPECT_EQ(progress["statistics"]["_deathsCount"], 0);
    const auto& events = progress["firstRunInfo"]["firebaseEventsInfo"]["_completedEventMap"];
    EXPECT_TRUE(events["complete_tutorial"].get<bool>());
    EXPECT_FALSE(events["skip_tutorial"].get<bool>()) << "won, not skipped";
    ExpectBackOnTheCompanyMap(run);
}

// Seed 1 draws tutorial B: the new player follows the instructor in the SPAD through its gates, closes each stage's
// panel, stops on the repair airdrome and takes off again from there, to the win panel and back to the company map.
// The flight is the one the game scene's own run of tutorial B flies, started 0.6 s later by the loading screen's
// Next.
TEST_F(MenuRoadRunTest, ANewPlayerWinsTutorialBInTheSpadFromTheMenuAndComesBackToTheMap) {
    const GameRun run = Run("--seed 1 --seconds 470", "MenuRoadTutorialBWon.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Errors(run), "");
    const std::string panels = "UI click: /ScenarioController/TutorialB/TutorialBUi/";
    ExpectInOrder(run, {"UI click: /Canvas/ModeSelect/CompanyPanel/CompanyStart",
                        "UI click: /Canvas/LoadWindow/NextButton", panels + "ForsagePanel/Close",
                        panels + "JoystickPanel/Close", panels + "AttackPanel/Close", panels + "LandingPanel/Close",
                        panels + "TakeOffPanel/Close", "End of the flight: TutorialWin, success",
                        "UI click: /Canvas/EndPanels/TutorialWinPanel/Window/ReturnButton", "in scene Menu"});
    EXPECT_FALSE(run.Logged("End of the flight: TutorialLose")) << run.output;
    EXPECT_FALSE(run.Logged("End of the flight: NewTutorialLose")) << run.output;

    const auto progress = runner.Progress();
    EXPECT_EQ(progress["gameModeInfos"]["companyModeInfo"]["_tutorialVariantNumber"], 1) << "tutorial B";
    EXPECT_EQ(progress["statistics"]["_successfulBoarding"], 1) << "the repair landing";
    EXPECT_EQ(progress["statistics"]["_deathsCount"], 0);
    const auto& events = progress["firstRunInfo"]["firebaseEventsInfo"]["_completedEventMap"];
    EXPECT_TRUE(events["complete_tutorial"].get<bool>());
    EXPECT_FALSE(events["skip_tutorial"].get<bool>()) << "won, not skipped";
    EXPECT_NE(app_test::ReadText(runner.dir / "data" / "analytics.jsonl").find(R"({"event":"complete_tutorial"})"),
              std::string::npos);
    ExpectBackOnTheCompanyMap(run);
}

TEST_F(MenuRoadRunTest, AirDefenceRunsFromTheModeSelectionToItsEndPanelAndBackToTheModeSelection) {
    const GameRun run = Run("--seed 2 --seconds 103", "MenuRoadAirDefence.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Errors(run), "");
    std::size_t at = 0;
    for (const std::string step : {"UI click: /Canvas/ModeSelect/AntiAircraftPanel/StartButton",
                                   "UI click: /Canvas/LoadWindow/NextButton", "UI click: /Canvas/Tutorial/LastButton",
                                   "[AirDefence]: end panel shown, survived 01:10, record 01:10",
                                   "UI click: /Canvas/EndPanel/ReturnButton", "in scene Menu"}) {
        const auto found = run.output.find(step, at);
        ASSERT_NE(found, std::string::npos) << step << "\n" << run.output;
        at = found;
    }
    // Back in the menu at the mode selection, on the mode just flown, with its new record.
    EXPECT_EQ(run.Text("/Canvas/ModeSelect/AntiAircraftPanel/Record"), "01:10");
    EXPECT_EQ(run.Text("/Canvas/ModeSelect/Tabs/AntiAircraftTab/Progress"), "01:10");
    EXPECT_FALSE(run.Shown("/Canvas/StartScreen/UiContainer/PlayButton")) << "the start screen's buttons stay hidden";

    const GameRun again = Run("--seed 2 --seconds 1", Script({kPlay}));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.Text("/Canvas/ModeSelect/Tabs/AntiAircraftTab/Progress"), "01:10") << "the record was saved";
    EXPECT_TRUE(again.Shown("/Canvas/ModeSelect/CompanyPanel")) << "a new run starts on the company";
}

TEST_F(MenuRoadRunTest, AirFightGoesThroughTheHangarToItsEndPanelAndBackToTheHangar) {
    const GameRun run = Run("--seed 3 --seconds 73", "MenuRoadAirFight.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Errors(run), "");
    ExpectInOrder(run, {"UI click: /Canvas/ModeSelect/AirFightPanel/StartButton",
                        "UI click: /Canvas/Hangar/Controls/Selection/FlyAirFight",
                        "UI click: /Canvas/LoadWindow/NextButton", "UI click: /Canvas/AirFightTutorial/StartButton",
                        "End of the flight: AirFight, failure",
                        "UI click: /Canvas/EndPanels/AirFightPanel/Window/ReturnButton", "in scene Menu"});
    EXPECT_EQ(run.output.find("no active object"), std::string::npos) << run.output;
    EXPECT_EQ(run.Text("/Canvas/Hangar/Panels/SPAD_S7/Name"), "SPAD S.VII") << "back in the hangar, on the airplane flown";
    EXPECT_EQ(runner.Progress()["gameModeInfos"]["airFightModeInfo"]["_isTutorialCompleted"], true);
}

TEST_F(MenuRoadRunTest, FreeFlightOpensAtTheCompanysLastCheckpointAndFliesFromTheHangar) {
    const auto freeFlight = Script(
        {kPlay, Click(0.4, "/Canvas/ModeSelect/Tabs/FreeTab"), Click(0.6, "/Canvas/ModeSelect/FreePanel/StartButton")});
    const GameRun closed = Run("--seed 3 --seconds 1", freeFlight);
    ASSERT_EQ(closed.exitCode, 0) << closed.output;
    EXPECT_TRUE(closed.Shown("/Canvas/ModeSelect/FreePanel/Locker")) << closed.output;
    EXPECT_FALSE(closed.Shown("/Canvas/ModeSelect/FreePanel/StartButton"));
    EXPECT_FALSE(closed.Shown("/Canvas/Hangar/RightArrow"));

    // A player at the company's last checkpoint, with the airplanes up to the Bf 109 the script flies.
    EditProgress([](nlohmann::json& progress) {
        auto& modes = progress["gameModeInfos"];
        modes["companyModeInfo"]["_tutorialCheckpointNumber"] = 1;
        modes["companyModeInfo"]["checkpointNumber"] = 21;
        modes["freeModeInfo"]["isAvailable"] = true;
        modes["constructorModeInfo"]["_isAvailable"] = true;
        for (auto& airplane : progress["airplaneInfos"])
            if (airplane["_type"].get<int>() <= 2) airplane["_isAvailable"] = airplane["_isPurchased"] = true;
    });
    const GameRun open = Run("--seed 3 --seconds 1", freeFlight);
    ASSERT_EQ(open.exitCode, 0) << open.output;
    EXPECT_EQ(Errors(open), "");
    EXPECT_TRUE(open.Shown("/Canvas/Hangar/RightArrow")) << "free flight goes on to the airplane choice\n" << open.output;
    EXPECT_FALSE(open.Shown("/Canvas/ModeSelect/FreePanel/StartButton"));

    // The whole flight: its start area, whatever checkpoint the company left in the launch, then a crash.
    const GameRun run = Run("--seed 3 --seconds 73", "MenuRoadFreeFlight.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Errors(run), "");
    ExpectInOrder(run, {"UI click: /Canvas/Hangar/Controls/Selection/FlyFree", "UI click: /Canvas/LoadWindow/NextButton",
                        "End of the flight: Free, failure",
                        "UI click: /Canvas/EndPanels/FreePanel/Window/ReturnButton", "in scene Menu"});
    EXPECT_EQ(run.Text("/Canvas/Hangar/Panels/BF109/Name"), "Bf 109");
    const auto progress = runner.Progress();
    EXPECT_GT(progress["statistics"]["_totalDistance"].get<double>(), 0.5);
    EXPECT_EQ(progress["gameModeInfos"]["companyModeInfo"]["checkpointNumber"], 21) << "the company is untouched";
}

}  // namespace
