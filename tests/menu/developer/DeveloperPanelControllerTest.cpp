/*
 * Drives the developer panel as a user would and checks what reaches the progress record and the
 * launch. The usual path is Use for the record, Launch for the starting launch, Open to fill the
 * drop-downs from it, Choose for the selections, then SetUp to apply them. Opening already changes
 * the record by unlocking modes, while the chosen launch and checkpoints wait for SetUp. The money
 * calls act on the record at once and need no SetUp.
 */
#include "menu/developer/DeveloperPanelController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "tests/menu/developer/DeveloperFixture.h"

namespace {
using Game::Params::CompanyMode;
using Game::Params::GameMode;
using Game::Params::GameModifierTypes;
using Menu::Settings::StoryMode;
using AirplaneType = Game::Airplane::Params::AirplaneType;

class DeveloperPanelControllerTest : public menu_testing::DeveloperFixture {
public:
    std::vector<std::string> InfoLogs() const { return log->Texts(engine::LogType::Info); }
    std::vector<std::string> Points() const { return Options(*panel->ddComponeyPoint.Get()); }
    // Both ends are included: Numbers(1, 21) gives the 21 texts from 1 to 21.
    static std::vector<std::string> Numbers(int from, int to) {
        std::vector<std::string> n;
        for (int i = from; i <= to; ++i) n.push_back(std::to_string(i));
        return n;
    }
};

// The record and the launch are set before Open because the panel takes its first selections from
// them.
TEST_F(DeveloperPanelControllerTest, OpeningMakesADeveloperOpensEveryModeAndFillsTheChoices) {
    Use({.checkpoint = 5});
    Launch().SetGameMode(GameMode::Company);
    ASSERT_EQ(Launch().GetStoryMode(), StoryMode(CompanyMode::Base, 5));
    Open();

    EXPECT_TRUE(record->playerInfo.IsDeveloper());
    const auto& modes = record->gameModeInfos;
    EXPECT_TRUE(modes.hardModeCompanyInfo.IsAvailable());
    EXPECT_TRUE(modes.companyModeInfo.IsLevelSelectionAvailable());
    EXPECT_TRUE(modes.constructorModeInfo.IsAvailable());
    EXPECT_TRUE(modes.airFightModeInfo.IsAvailable());
    EXPECT_TRUE(modes.antiAircraftModeInfo.IsAvailable());
    EXPECT_TRUE(modes.freeModeInfo.IsAvailable());

    EXPECT_EQ(Options(*panel->ddGameMode.Get()),
              (std::vector<std::string>{"Company", "Airfight", "AntiAirCraft", "Free", "Constructor", "PilotSchool"}));
    EXPECT_EQ(Options(*panel->ddComponeyMode.Get()),
              (std::vector<std::string>{"Null", "Tutorial", "Base", "Hardmode", "LevelSelection"}));
    EXPECT_EQ(Options(*panel->ddAirplanes.Get()),
              (std::vector<std::string>{"SPAD_S7", "IL_2", "BF109", "PE2", "JU88", "FW190", "B29", "JetFight"}));
    EXPECT_EQ(Points(), Numbers(1, 21));
    EXPECT_EQ(Shown(panel->ddGameMode), "Company");
    EXPECT_EQ(Shown(panel->ddComponeyMode), "Base");
    EXPECT_EQ(Shown(panel->ddComponeyPoint), "5");

    // Applying without a change keeps level 5.
    panel->SetUp();
    EXPECT_EQ(Launch().GetGameMode(), GameMode::Company);
    EXPECT_EQ(Launch().GetStoryMode(), StoryMode(CompanyMode::Base, 5));
}

// A list position need not equal the enum value once a member is left out, so the mode is matched
// by name both ways: from launch to list on opening, and from list to launch in SetUp.
TEST_F(DeveloperPanelControllerTest, GameModesRoundTripByNameAroundTheLeftOutSave) {
    for (const GameMode mode : {GameMode::Airfight, GameMode::PilotSchool, GameMode::Constructor, GameMode::Company}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // A new panel is opened for each mode, so the choices after the loop act on the last one,
        // opened with Company.
        Use({.checkpoint = 3});
        Launch().SetGameMode(mode);
        Open();
        panel->SetUp();
        EXPECT_EQ(Launch().GetGameMode(), mode);
        EXPECT_EQ(panel->SelectedGameMode(), mode);
    }
    // A choice made in the drop-down lands on the member of that name.
    Choose(panel->ddGameMode, "PilotSchool");
    panel->SetUp();
    EXPECT_EQ(Launch().GetGameMode(), GameMode::PilotSchool);
    Choose(panel->ddGameMode, "Airfight");
    panel->SetUp();
    EXPECT_EQ(Launch().GetGameMode(), GameMode::Airfight);
}

// Choosing a sub-mode refills the checkpoint list at once, without SetUp: the tutorial offers -1
// and 0, the two others tried here 1 to 21.
TEST_F(DeveloperPanelControllerTest, TheCheckpointsFollowTheCompanySubMode) {
    Use({});
    Open();
    Choose(panel->ddComponeyMode, "Tutorial");
    EXPECT_EQ(Points(), (std::vector<std::string>{"-1", "0"}));
    Choose(panel->ddComponeyMode, "Hardmode");
    EXPECT_EQ(Points(), Numbers(1, 21));
    Choose(panel->ddComponeyMode, "Null");
    EXPECT_EQ(Points(), Numbers(1, 21));
}

TEST_F(DeveloperPanelControllerTest, SetUpPerCompanySubModeSetsTheRecordsAndLogs) {
    struct Case {
        const char* companyMode;
        const char* point;
        std::vector<std::string> logs;
        StoryMode launched;  // Empty: the new launch is dropped
    };
    // The logs tell what happened to the record, while the last column is the launch. For the
    // tutorial the two can differ: the record restarts at -1 for both points, and the launch
    // carries the chosen -1 or 0.
    const Case cases[] = {
        {"Null", "4", {}, StoryMode::Empty()},
        {"Tutorial", "-1", {"Company mode dropped to tutorial. Checkpoint: -1"}, {CompanyMode::Tutorial, -1}},
        {"Tutorial", "0", {"Company mode dropped to tutorial. Checkpoint: -1"}, {CompanyMode::Tutorial, 0}},
        {"Base", "7", {"Company mode dropped. Tutorial is completed", "Current checkpoint: 7"}, {CompanyMode::Base, 7}},
        {"Hardmode", "10", {"Hard mode dropped.", "Current checkpoint: 10"}, {CompanyMode::Hardmode, 10}},
        {"LevelSelection", "12", {"Company mode previous settings NOT dropped."}, {CompanyMode::LevelSelection, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.companyMode) + " " + c.point);
        Use({.checkpoint = 15, .hardCheckpoint = 4});
        // This level record serves as a marker: it is gone when SetUp has replaced the company
        // record and still there when the record was kept.
        record->gameModeInfos.companyModeInfo.SetLevelRecord(0, 2.5f);
        // Free differs from the Company choice below, so a dropped launch shows up as Free still
        // being set.
        Launch().SetGameMode(GameMode::Free);
        Open();
        Choose(panel->ddGameMode, "Company");
        // The sub-mode comes before the point because choosing it refills the point list; the
        // point -1 is not offered under Base or Hardmode.
        Choose(panel->ddComponeyMode, c.companyMode);
        Choose(panel->ddComponeyPoint, c.point);
        // Messages from opening are removed so that the comparison covers SetUp's own, in order.
        log->Clear();
        panel->SetUp();
        EXPECT_EQ(InfoLogs(), c.logs);

        const auto& company = record->gameModeInfos.companyModeInfo;
        const auto& hard = record->gameModeInfos.hardModeCompanyInfo;
        if (c.launched == StoryMode::Empty()) {
            EXPECT_EQ(Launch().GetGameMode(), GameMode::Free);
            EXPECT_EQ(company.CheckpointNumber(), 15);
            continue;
        }
        EXPECT_EQ(Launch().GetGameMode(), GameMode::Company);
        EXPECT_EQ(Launch().GetStoryMode(), c.launched);
        const std::string mode = c.companyMode;
        if (mode == "Tutorial") {
            // A fresh company record at the tutorial's first checkpoint.
            EXPECT_EQ(company.TutorialCheckpointNumber(), -1);
            EXPECT_FALSE(company.AnyRecord(0));
        } else if (mode == "Base") {
            EXPECT_TRUE(company.IsTutorialCompleted());
            EXPECT_EQ(company.CheckpointNumber(), 7);
            EXPECT_FALSE(company.AnyRecord(0));
        } else if (mode == "Hardmode") {
            EXPECT_TRUE(hard.IsAvailable());
            EXPECT_EQ(hard.CheckpointNumber(), 10);
            // Hard mode keeps its own checkpoint: 4 becomes 10 there while the company's 15 stays.
            EXPECT_EQ(company.CheckpointNumber(), 15);
        } else {
            EXPECT_TRUE(company.IsLevelSelectionAvailable());
            EXPECT_EQ(company.CheckpointNumber(), 12);
            EXPECT_TRUE(company.AnyRecord(0));
        }
    }
}

// With Free as the game mode, the chosen Tutorial sub-mode is ignored: the story mode is Null and
// checkpoint 6 is left alone. The airplane choice still counts.
TEST_F(DeveloperPanelControllerTest, OutsideTheCompanyTheRecordsStayAndTheLaunchIsReplaced) {
    Use({.checkpoint = 6});
    Open();
    Choose(panel->ddGameMode, "Free");
    Choose(panel->ddComponeyMode, "Tutorial");
    Choose(panel->ddAirplanes, "JU88");
    log->Clear();
    panel->SetUp();
    EXPECT_TRUE(InfoLogs().empty());
    EXPECT_EQ(record->gameModeInfos.companyModeInfo.CheckpointNumber(), 6);
    EXPECT_EQ(Launch().GetGameMode(), GameMode::Free);
    EXPECT_EQ(Launch().GetStoryMode().companyMode, CompanyMode::Null);
    EXPECT_EQ(Launch().GetAirplane(), AirplaneType::JU88);
}

TEST_F(DeveloperPanelControllerTest, TogglesBecomeTheFlagsAndTheModeTableStillApplies) {
    Use({});
    Open();
    const auto& toggles = panel->Modifiers();
    ASSERT_EQ(toggles.size(), 6u);
    // Toggles and flags share the enum's order, so positions 0, 1 and 5 go on here. Free then
    // turns 1 off and 3 on, giving true, false, false, true, false, true.
    toggles[static_cast<int>(GameModifierTypes::Gravitation)]->set_isOn(true);
    toggles[static_cast<int>(GameModifierTypes::JetFighter)]->set_isOn(true);
    toggles[static_cast<int>(GameModifierTypes::NotSaveRecord)]->set_isOn(true);

    struct Case {
        const char* gameMode;
        std::vector<bool> flags;
    };
    const Case cases[] = {
        // Free: no jet fighter, infinite ammunition; the others as toggled.
        {"Free", {true, false, false, true, false, true}},
        // The constructor clears every flag.
        {"Constructor", {false, false, false, false, false, false}},
    };
    // The same toggles serve both cases, so the difference in flags comes from the game mode
    // alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameMode);
        Choose(panel->ddGameMode, c.gameMode);
        panel->SetUp();
        EXPECT_EQ(Launch().Modifiers().values, c.flags);
    }
}

TEST_F(DeveloperPanelControllerTest, MoneyIsAddedThroughTheKeeperAndCanBeTakenAway) {
    Use({});
    // The listener is connected before the first change, so its last text can be compared with the
    // amount after each successful call.
    auto* keeper = Make("Money")->AddComponent<Money::MoneyUpdateSource>();
    std::vector<std::string> shown;
    (void)keeper->onMoneyUpdate.Connect([&](const std::string& text) { shown.push_back(text); });
    Open();
    panel->AddMoney(1250);
    EXPECT_EQ(record->playerInfo.Money(), 1250);
    EXPECT_EQ(shown.back(), "1250");

    // 1250 plus the largest 32-bit value does not fit, so the call throws and the amount stays as
    // it was instead of wrapping round.
    EXPECT_THROW(panel->AddMoney(std::numeric_limits<std::int32_t>::max()), Money::MoneyOutOfValueException);
    EXPECT_EQ(record->playerInfo.Money(), 1250);

    panel->SetMoney0();
    EXPECT_EQ(record->playerInfo.Money(), 0);
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 0);
    EXPECT_EQ(shown.back(), "0");
}

TEST_F(DeveloperPanelControllerTest, AddMoneyButtonsAddTheirAmount) {
    Use({});
    // Built by hand instead of through Open, because the button has to be in the list before
    // activation lets the panel connect it. No drop-downs or modifier list are assigned, and the
    // panel must start without them.
    panelObject = MakeUi("Developer", nullptr);
    panelObject->SetActive(false);
    panel = panelObject->AddComponent<Menu::UI::Panels::Developer::DeveloperPanelController>();
    auto* button = Make("Add", panelObject)->AddComponent<engine::Button>();
    panel->addMoneyButtons.push_back({button, 300});
    panelObject->SetActive(true);
    Step();
    button->Click();
    button->Click();
    EXPECT_EQ(record->playerInfo.Money(), 600);
}

}  // namespace

namespace {

TEST_F(DeveloperPanelControllerTest, ReopeningShowsTheLaunchAgainWithoutBuildingTwice) {
    Use({.checkpoint = 9});
    Launch().SetGameMode(GameMode::Company);
    Open();
    // This copy keeps the toggles of the first opening, so the later comparison can tell whether
    // they were rebuilt.
    const auto toggles = panel->Modifiers();
    panelObject->SetActive(false);
    Launch().SetGameMode(GameMode::Airfight);
    panelObject->SetActive(true);
    Step();
    EXPECT_EQ(panel->Modifiers(), toggles);
    EXPECT_EQ(panel->svcModifiers.contentContainer->childCount(), 6u);
    EXPECT_EQ(Options(*panel->ddGameMode.Get()).size(), 6u);
    EXPECT_EQ(Shown(panel->ddGameMode), "Airfight");
    // An Airfight launch carries no company story, so the sub-mode shows Null.
    EXPECT_EQ(Shown(panel->ddComponeyMode), "Null");
}

}  // namespace
