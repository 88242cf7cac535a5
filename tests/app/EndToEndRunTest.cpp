// Whole roads through `wingline` that a player takes from the start screen and the menu it comes back to: a company
// level flown from the hangar to the next airdrome and paid, the pilot school, the constructor with a wing moved in
// the editor, and a second device that finds the first one's progress in the shared cloud folder. Each run plays an
// input script of tests/app/data/ on a scratch data folder and is judged on its log, the `--dump-ui` tree printed
// at its end and the saved store. Four of them are golden replays: their trace and final store are kept as digests.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>

#include "tests/app/GameRunSupport.h"

namespace end_to_end_test {

using app_test::ExpectInOrder;
using app_test::GameRun;
namespace fs = std::filesystem;

// Golden replays: the SHA-256 of the `--trace` file and of the final preferences.json of four runs. The game keeps
// no wall-clock time in the store and the local services keep theirs outside it, so a fixed seed and script fix
// both files. A change to the level content, the airplanes, the flight model, the menu road or the saved records
// moves them: when that is the intent, regenerate them (the commit says why) with
//   build/default/tests/tests_app --gtest_filter='EndToEndRunTest.*'
// which prints each run's digests on a mismatch, and check them under the asan preset too.
// The company from the menu (MenuRoadCompanyToTheNextAirdrome.json, seed 3, the store seeded past the tutorial).
constexpr const char* kMenuCompanyTrace = "0e92161338d365b128a5cf339cdb2b114a4b874b7c4fd75ee739293fd0b7a865";
constexpr const char* kMenuCompanyStore = "f93346742acab7edce23c740288cc87e0f11b4c419bc6b304da5d24fc61d8602";
// The company flight from the command line (GameCompanyToTheNextAirdrome.json, `--scene Game --checkpoint 1`).
constexpr const char* kCompanyFlightTrace = "60db3c24f1f7b712d53142053f112334af51d5d95645059fa57e112c96b02647";
constexpr const char* kCompanyFlightStore = "0eda3a4b0496d6c8dc166f94bccd71a0978659e08c33245d5e7af7a27c9f18af";
// The pilot school from the menu on a fresh folder, landed in the SPAD (MenuRoadPilotSchoolLanded.json, seed 3).
constexpr const char* kPilotSchoolTrace = "333fbe273f104b17eaf82d496a15640b7f9bf3e0b43687d178d1bd5039178da8";
constexpr const char* kPilotSchoolStore = "48ef15897f5a6dc94a149e0c74417dcdd581f4d478f3724d074b2f2b28fd5850";
// The same road with the glide that comes down short of the school's runway (MenuRoadPilotSchool.json, seed 3).
constexpr const char* kPilotSchoolShortTrace = "72bdbf064ad67d9294202e13238163affb5157e0c74d866fd0aad82e76ad15b8";
constexpr const char* kPilotSchoolShortStore = "f3190c48e0a0eb8b03614be7c5b9bf7cc1c7abfa33ea845b3736b087ab0c4098";

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

/// The money a panel text shows ("123$").
long long Dollars(const std::string& text) {
    if (text.empty() || text.back() != '$') return -1;
    return std::stoll(text.substr(0, text.size() - 1));
}

class EndToEndRunTest : public ::testing::Test {
public:
    /// `wingline <args> --dump-ui --data-dir <dir>/<data> --input tests/app/data/<script>`.
    GameRun Run(const std::string& data, const std::string& args, const std::string& script) const {
        const fs::path log = dir / (data + ".log");
        const std::string command = std::string(WINGLINE_BINARY_DIR) + "/wingline " + args +
                                    " --dump-ui --data-dir " + (dir / data).string() +
                                    " --input " WINGLINE_SOURCE_DIR "/tests/app/data/" + script + " > " +
                                    log.string() + " 2>&1";
        return app_test::RunWingline(command, log);
    }
    /// A folder whose player has flown the tutorial and owns the airplanes up to the Bf 109, saved at the company's
    /// `checkpoint` (21 opens free flight and the constructor).
    void SeedPlayer(const std::string& data, int checkpoint) const {
        const std::string command = std::string(WINGLINE_BINARY_DIR) + "/wingline --seconds 0.5 --seed 3 --data-dir " +
                                    (dir / data).string() + " > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const fs::path store = dir / data / "preferences.json";
        auto entries = app_test::ReadStoreFile(store);
        ASSERT_TRUE(entries);
        auto progress = app_test::StoredRecord(*entries, "GameSettings");
        auto& modes = progress["gameModeInfos"];
        modes["companyModeInfo"]["_tutorialCheckpointNumber"] = 1;
        modes["companyModeInfo"]["checkpointNumber"] = checkpoint;
        if (checkpoint >= 21) {
            modes["freeModeInfo"]["isAvailable"] = true;
            modes["constructorModeInfo"]["_isAvailable"] = true;
        }
        progress["firstRunInfo"]["_isFirstCompanyLoad"] = false;
        for (auto& airplane : progress["airplaneInfos"])
            if (airplane["_type"].get<int>() <= 2) airplane["_isAvailable"] = airplane["_isPurchased"] = true;
        (*entries)["GameSettings"] = progress.dump();
        app_test::WriteText(store, entries->dump());
    }
    nlohmann::json Progress(const std::string& data) const {
        const auto entries = app_test::ReadStoreFile(dir / data / "preferences.json");
        EXPECT_TRUE(entries);
        return entries ? app_test::StoredRecord(*entries, "GameSettings") : nlohmann::json{};
    }
    std::string Trace(const std::string& name) const { return " --trace " + (dir / name).string(); }
    void ExpectGolden(const std::string& trace, const std::string& data, const char* traceDigest,
                      const char* storeDigest) const {
        EXPECT_EQ(app_test::Sha256(dir / trace), traceDigest) << "the golden replay's trace changed";
        EXPECT_EQ(app_test::Sha256(dir / data / "preferences.json"), storeDigest) << "the golden replay's final store changed";
    }

    app_test::ScratchDir dir;
};

constexpr const char* kCompanyWindow = "/Canvas/EndPanels/CompanyPanel/Window/";

// The flight is the command line's company flight from checkpoint 1, two seconds later: the menu road before it.
TEST_F(EndToEndRunTest, ACompanyLevelFromTheMenuLandsAtTheNextAirdromeIsPaidAndReturnsToTheMap) {
    SeedPlayer("seed", 1);
    fs::copy(dir / "seed", dir / "panel", fs::copy_options::recursive);
    fs::copy(dir / "seed", dir / "data", fs::copy_options::recursive);

    // Stopped on the end panel, before its return.
    const GameRun panel = Run("panel", "--seed 3 --seconds 146.5", "MenuRoadCompanyToTheNextAirdrome.json");
    ASSERT_EQ(panel.exitCode, 0) << panel.output;
    EXPECT_EQ(Joined(app_test::UnexpectedErrors(panel.output)), "");
    ExpectInOrder(panel, {"UI click: /Canvas/ModeSelect/CompanyPanel/CompanyStart", "UI click: /Canvas/Map/ForwardButton",
                          "UI click: /Canvas/Hangar/Controls/Selection/FlyCompany",
                          "UI click: /Canvas/LoadWindow/NextButton", "End of the flight: Company, success"});
    EXPECT_EQ(panel.output.find("no active object"), std::string::npos) << panel.output;
    EXPECT_TRUE(panel.Shown("/Canvas/FlightDisplay/BF109")) << "the hangar's airplane flew";
    EXPECT_EQ(panel.Text(std::string(kCompanyWindow) + "Status/Success"), "Airdrome reached");
    const long long total = Dollars(panel.Text(std::string(kCompanyWindow) + "TotalMoney"));
    EXPECT_GT(total, 0);
    EXPECT_EQ(Progress("panel")["playerInfo"]["_money"], total) << "the panel paid its total";

    // The whole road: the return goes to the company map, at the next week.
    const GameRun run = Run("data", "--seed 3 --seconds 149" + Trace("company.csv"),
                            "MenuRoadCompanyToTheNextAirdrome.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Joined(app_test::UnexpectedErrors(run.output)), "");
    ExpectInOrder(run, {"End of the flight: Company, success",
                        "UI click: /Canvas/EndPanels/CompanyPanel/Window/ReturnButton", "in scene Menu"});
    EXPECT_EQ(run.Text("/Canvas/Map/Week"), "2");
    EXPECT_TRUE(run.Shown("/Canvas/Map/ForwardButton"));
    EXPECT_FALSE(run.Shown("/Canvas/StartScreen/UiContainer/PlayButton"));
    const auto progress = Progress("data");
    EXPECT_EQ(progress["gameModeInfos"]["companyModeInfo"]["checkpointNumber"], 2);
    EXPECT_EQ(progress["playerInfo"]["_money"], total);
    EXPECT_EQ(progress["statistics"]["_flightsCount"], 1);
    EXPECT_EQ(progress["statistics"]["_deathsCount"], 0);
    ExpectGolden("company.csv", "data", kMenuCompanyTrace, kMenuCompanyStore);
}

TEST_F(EndToEndRunTest, TheCompanyFlightFromTheCommandLineIsAGoldenReplay) {
    const GameRun run = Run("data", "--scene Game --checkpoint 1 --airplane BF109 --seconds 146 --seed 3" +
                                        Trace("flight.csv"),
                            "GameCompanyToTheNextAirdrome.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Logged("End of the flight: Company, success")) << run.output;
    ExpectGolden("flight.csv", "data", kCompanyFlightTrace, kCompanyFlightStore);
}

constexpr const char* kSchoolWindow = "/Canvas/EndPanels/PilotSchoolPanel/Window/";

/// How a school flight from the menu ended, and what its one flight left in the store.
struct SchoolOutcome {
    const char* end;  // "success" or "failure"
    int landings;
    int deaths;
};

/// The school's road from the mode selection through its flight to the end panel and back to its sub-panel, and
/// the store it left: the school's tutorial read, one flight, the company untouched.
void ExpectSchoolRoad(const GameRun& run, const nlohmann::json& progress, const SchoolOutcome& outcome) {
    ExpectInOrder(run, {"UI click: /Canvas/ModeSelect/Tabs/PilotSchoolTab",
                        "UI click: /Canvas/ModeSelect/PilotSchoolPanel/StartButton",
                        "UI click: /Canvas/LoadWindow/NextButton",
                        "UI click: /ScenarioController/PilotSchool/ModeCanvas/TutorialPanel/Close",
                        std::string("End of the flight: PilotSchool, ") + outcome.end,
                        "UI click: /Canvas/EndPanels/PilotSchoolPanel/Window/ReturnButton", "in scene Menu"});
    EXPECT_EQ(run.output.find("no active object"), std::string::npos) << run.output;
    EXPECT_TRUE(run.Shown("/Canvas/ModeSelect/PilotSchoolPanel/StartButton")) << "back on the school's sub-panel";
    EXPECT_EQ(run.Text("/Canvas/ModeSelect/Tabs/PilotSchoolTab/Progress"), std::to_string(outcome.landings));
    const auto& school = progress["gameModeInfos"]["pilotSchoolModeInfo"];
    EXPECT_EQ(school["isTutorialCompleted"], true);
    EXPECT_EQ(school["successfulLandings"], outcome.landings);
    EXPECT_EQ(progress["statistics"]["_flightsCount"], 1);
    EXPECT_EQ(progress["statistics"]["_deathsCount"], outcome.deaths);
    EXPECT_EQ(progress["gameModeInfos"]["companyModeInfo"]["checkpointNumber"], 1) << "the company is untouched";
}

// A new player owns only the SPAD, about a third as fast as the Bf 109; its 1,200 of fuel last about 200 s at full
// throttle, and the school's target begins 2,300 units from the start, past the fields streamed on the way. The
// script climbs at full throttle to y 62, sets idle at x 2,270 after 130 s (some 70 s of fuel to spare), glides at
// about -12 degrees and flares 5 units above the runway, so the airplane rolls out near x 2,480, inside the school's
// target (x 2,300 to 3,300).
TEST_F(EndToEndRunTest, ThePilotSchoolFromTheMenuEndsOnItsPanelAndReturnsToTheModeSelection) {
    // Stopped on the end panel, before its return.
    const GameRun panel = Run("panel", "--seed 3 --seconds 159", "MenuRoadPilotSchoolLanded.json");
    ASSERT_EQ(panel.exitCode, 0) << panel.output;
    EXPECT_EQ(Joined(app_test::UnexpectedErrors(panel.output)), "");
    EXPECT_TRUE(panel.Logged("End of the flight: PilotSchool, success")) << panel.output;
    EXPECT_TRUE(panel.Shown("/Canvas/FlightDisplay/SPAD_S7")) << "the new player's only airplane flew";
    EXPECT_EQ(panel.Text(std::string(kSchoolWindow) + "Success"), "Landed");
    EXPECT_FALSE(panel.Shown(std::string(kSchoolWindow) + "Failed"));
    // The caught touch-down speed: the flare softens the glide's -35 or so to a gentle sink.
    const std::string shown = panel.Text(std::string(kSchoolWindow) + "LandingSpeed/Value");
    ASSERT_TRUE(shown.starts_with("- ")) << shown;
    const double sink = std::stod(shown.substr(2));
    EXPECT_GT(sink, 0.0) << shown;
    EXPECT_LT(sink, 20.0) << shown;

    // The whole road: the return goes to the mode selection, on the school's sub-panel with its one landing.
    const GameRun run = Run("data", "--seed 3 --seconds 164" + Trace("school.csv"), "MenuRoadPilotSchoolLanded.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Joined(app_test::UnexpectedErrors(run.output)), "");
    ExpectSchoolRoad(run, Progress("data"), {"success", 1, 0});
    EXPECT_EQ(Progress("data")["statistics"]["_successfulBoarding"], 0)
        << "the school's landing is not a company landing";
    ExpectGolden("school.csv", "data", kPilotSchoolTrace, kPilotSchoolStore);
}

// The Bf 109's glide flown in the SPAD: the throttle cut at x 1,020 brings it down at x 1,192, a thousand units
// short of the school's runway, and a stop outside every control point is a loss.
TEST_F(EndToEndRunTest, ThePilotSchoolFromTheMenuLandedShortOfItsRunwayIsAFailure) {
    const GameRun run = Run("data", "--seed 3 --seconds 101" + Trace("school.csv"), "MenuRoadPilotSchool.json");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Joined(app_test::UnexpectedErrors(run.output)), "");
    ExpectSchoolRoad(run, Progress("data"), {"failure", 0, 1});
    ExpectGolden("school.csv", "data", kPilotSchoolShortTrace, kPilotSchoolShortStore);
}

// The same take-off (full throttle, the stick up) from the editor's untouched set-up and from one with the wing
// lowered and set steeper: the two airplanes start alike and part once they fly.
TEST_F(EndToEndRunTest, TheConstructorFliesTheWingTheEditorMoved) {
    SeedPlayer("seed", 21);
    struct Flight {
        std::string script;
        std::string trace;
    };
    std::vector<std::vector<std::string>> rows;
    for (const Flight& flight : {Flight{"MenuConstructorBase.json", "base.csv"},
                                 Flight{"MenuConstructorMovedWing.json", "moved.csv"}}) {
        SCOPED_TRACE(flight.script);
        const std::string data = "data-" + flight.trace;
        fs::copy(dir / "seed", dir / data, fs::copy_options::recursive);
        const GameRun run = Run(data, "--seed 3 --seconds 20" + Trace(flight.trace), flight.script);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Joined(app_test::UnexpectedErrors(run.output)), "");
        ExpectInOrder(run, {"UI click: /Canvas/ModeSelect/ConstructorPanel/StartButton",
                            "UI click: /Canvas/ConstructorRoot/Constructor/StartButton",
                            "UI click: /Canvas/LoadWindow/NextButton", "in scene Game"});
        EXPECT_EQ(run.output.find("no active object"), std::string::npos) << run.output;
        EXPECT_TRUE(run.Logged("FuelAmount: 2500")) << "the constructor's container filled the tank\n" << run.output;
        std::vector<std::string> lines;
        std::istringstream trace(app_test::ReadText(dir / flight.trace));
        for (std::string line; std::getline(trace, line);) lines.push_back(line);
        ASSERT_GT(lines.size(), 800u) << "the constructor's airplane flew most of the run";
        rows.push_back(lines);
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][1], rows[1][1]) << "both stand at the same start";
    EXPECT_NE(rows[0].back(), rows[1].back()) << "the moved wing carries the airplane differently";
}

// Device A flies the company level from the menu with the cloud folder shared; device B starts on a fresh folder,
// is offered A's copy at start-up, loads it, and flies on from where A landed.
TEST_F(EndToEndRunTest, ProgressMadeOnOneDeviceIsFoundOnASecondThroughTheSharedCloudFolder) {
    const std::string cloud = " --cloud-dir " + (dir / "cloud").string();
    SeedPlayer("deviceA", 1);
    const GameRun a = Run("deviceA", "--seed 3 --seconds 149" + cloud, "MenuRoadCompanyToTheNextAirdrome.json");
    ASSERT_EQ(a.exitCode, 0) << a.output;
    EXPECT_EQ(Joined(app_test::UnexpectedErrors(a.output)), "");
    ASSERT_TRUE(a.Logged("End of the flight: Company, success")) << a.output;
    const auto progressA = Progress("deviceA");
    EXPECT_TRUE(fs::exists(dir / "cloud" / "saved-games" / "cloudSettings.bin"));

    // The start-up panel offers the copy with A's flights (the script's load comes later).
    const GameRun offer = Run("deviceB", "--seed 5 --seconds 0.7" + cloud, "MenuCloudLoad.json");
    ASSERT_EQ(offer.exitCode, 0) << offer.output;
    EXPECT_EQ(offer.Text("/Canvas/CloudSave/AutoSavePanel/FlightsCount"), "1") << offer.output;
    EXPECT_TRUE(offer.Shown("/Canvas/CloudSave/AutoSavePanel/LoadButton"));
    EXPECT_EQ(Progress("deviceB")["gameModeInfos"]["companyModeInfo"]["checkpointNumber"], 1) << "nothing loaded yet";

    const GameRun b = Run("deviceB", "--seed 5 --seconds 2" + cloud, "MenuCloudLoad.json");
    ASSERT_EQ(b.exitCode, 0) << b.output;
    EXPECT_EQ(Joined(app_test::UnexpectedErrors(b.output)), "");
    ExpectInOrder(b, {"UI click: /Canvas/CloudSave/AutoSavePanel/LoadButton", "CloudSettings are more advanced",
                      "UI click: /Canvas/ModeSelect/CompanyPanel/CompanyStart"});
    EXPECT_EQ(b.Text("/Canvas/Map/Week"), "2") << "the company entry opens A's map\n" << b.output;
    const auto progressB = Progress("deviceB");
    EXPECT_EQ(progressB["gameModeInfos"]["companyModeInfo"]["checkpointNumber"], 2);
    EXPECT_EQ(progressB["playerInfo"]["_money"], progressA["playerInfo"]["_money"]);
    EXPECT_EQ(progressB["statistics"]["_flightsCount"], 1);

    // A second start of B finds the copy no further than its own: nothing is offered, nothing rewritten.
    const GameRun again = Run("deviceB", "--seed 5 --seconds 2" + cloud, "MenuCloudLoad.json");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_FALSE(again.Logged("CloudSettings are more advanced")) << again.output;
    EXPECT_FALSE(again.Shown("/Canvas/CloudSave/AutoSavePanel"));
    EXPECT_EQ(Progress("deviceB")["gameModeInfos"]["companyModeInfo"]["checkpointNumber"], 2);
}

}  // namespace end_to_end_test
