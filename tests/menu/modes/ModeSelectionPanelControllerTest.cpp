/*
 * Switches the mode selection panel on and off and reads back which sub-panel is open, what its
 * texts say and which company entry variant answers a click. A case loads a record with `Use`,
 * builds the objects switched off, sets the record or the launch settings, and activates the root
 * last, because the panel reads its state when it is enabled. The second fixture hangs a company
 * entry under the same root and stores it in the controller, so it needs the panel to be built
 * first.
 */
#include "menu/modes/ModeSelectionPanelController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "menu/modes/ModeButtons.h"
#include "tests/menu/modes/ModesFixture.h"

namespace {
using Game::Params::CompanyMode;
using Game::Params::GameMode;
using Menu::Settings::StoryMode;
using Menu::UI::Modes::CompanyModeNavigationButton;
using Menu::UI::Modes::ModeSelectionPanelController;

class ModeSelectionPanelControllerTest : public menu_testing::ModesFixture {
public:
    /// A switched-off mode selection with its six sub-panels (off), its texts and the company entry object.
    ModeSelectionPanelController* MakePanel() {
        // A further call replaces `root`, so `OpenPanels` looks at the newest panel when a test
        // builds one per round.
        root = Make("ModeSelect");
        root->SetActive(false);
        auto* c = root->AddComponent<ModeSelectionPanelController>();
        // Sub-panels start off, so one that is found on later was switched on by the controller.
        const auto sub = [&](const char* name, engine::Ref<engine::GameObject>& field) {
            auto* object = Make(name, root);
            object->SetActive(false);
            field = engine::MakeRef(object);
        };
        sub("Company", c->companyPanel);
        sub("PilotSchool", c->pilotSchoolPanel);
        sub("Free", c->freeModePanel);
        sub("AirFight", c->airFightPanel);
        sub("AntiAircraft", c->antiAircraftPanel);
        sub("Constructor", c->constructorPanel);
        const auto text = [&](const char* name, engine::Ref<engine::Text>& field) {
            field = engine::MakeRef(Make(name, root)->AddComponent<engine::Text>());
        };
        text("CompanyProgress", c->companyProgressText);
        text("CompanyProgressPanel", c->companyProgressPanelText);
        text("PilotSchoolProgress", c->pilotSchoolProgressText);
        text("Missions", c->completedMissionsText);
        text("MissionsPanel", c->completedMissionsPanelText);
        text("AirFightRecord", c->airFightRecordText);
        text("AntiAircraftRecord", c->antiAircraftRecordText);
        return c;
    }
    /// The sub-panels switched on, by name.
    std::string OpenPanels() const {
        std::string open;
        // The names must match those given in `MakePanel`, since the result of `FindChild` is
        // dereferenced unchecked. Two open panels would read "Company,Free", so a match with a
        // single name also proves the other five are off.
        for (const char* name : {"Company", "PilotSchool", "Free", "AirFight", "AntiAircraft", "Constructor"})
            if (root->FindChild(name)->activeSelf()) open += std::string(open.empty() ? "" : ",") + name;
        return open;
    }
    std::string Shown(const engine::Ref<engine::Text>& text) const { return text.Get()->text; }

    engine::GameObject* root = nullptr;
};

TEST_F(ModeSelectionPanelControllerTest, ItReopensOnTheSubPanelOfTheModeFlownLast) {
    struct Case {
        GameMode mode;
        const char* open;
    };
    // `Save` has no sub-panel of its own, so the expected list is empty and nothing may be on.
    const Case cases[] = {
        {GameMode::Company, "Company"},         {GameMode::Airfight, "AirFight"},
        {GameMode::AntiAirCraft, "AntiAircraft"}, {GameMode::Free, "Free"},
        {GameMode::Constructor, "Constructor"}, {GameMode::PilotSchool, "PilotSchool"},
        {GameMode::Save, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        Use({});
        MakePanel();
        // The mode is set before the root goes on; set afterwards, it would come too late for this
        // opening.
        Launch().gameMode = c.mode;
        root->SetActive(true);
        EXPECT_EQ(OpenPanels(), c.open);
    }
}

TEST_F(ModeSelectionPanelControllerTest, CompanyProgressIsTheShareOfTheTwentyLegsFlown) {
    struct Case {
        int checkpoint;
        int hardCheckpoint;
        CompanyMode mode;
        const char* shown;
    };
    // The share is (checkpoint - 1) / 20: checkpoint 2 gives 1/20 = 5%, 11 gives 50% and 21 gives
    // 100%. Hard mode counts its own checkpoint, so 6 gives 5/20 = 25% although the ordinary
    // checkpoint stands at 11. The tutorial and level selection use the ordinary one.
    const Case cases[] = {
        {1, 1, CompanyMode::Base, "0%"},       {11, 1, CompanyMode::Base, "50%"},
        {21, 1, CompanyMode::Base, "100%"},    {2, 1, CompanyMode::Base, "5%"},
        {11, 1, CompanyMode::Tutorial, "50%"}, {11, 1, CompanyMode::LevelSelection, "50%"},
        {11, 6, CompanyMode::Hardmode, "25%"}, {1, 21, CompanyMode::Hardmode, "100%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.checkpoint);
        Use({.checkpoint = c.checkpoint, .hardAvailable = true, .hardCheckpoint = c.hardCheckpoint});
        auto* panel = MakePanel();
        Launch().storyMode = StoryMode(c.mode, 1);
        root->SetActive(true);
        EXPECT_EQ(Shown(panel->companyProgressText), c.shown);
        EXPECT_EQ(Shown(panel->companyProgressPanelText), c.shown);
    }
}

TEST_F(ModeSelectionPanelControllerTest, TheOtherModesShowTheirRecordsOnEveryEnable) {
    using Settings::Game::Models::MissionStatusTypes;
    Use({});
    auto* panel = MakePanel();
    auto& modes = record->gameModeInfos;
    // Mission indices start at 0, so an active mission 11 means that 0 to 10 are done, which shows
    // as "11/25".
    modes.freeModeInfo.SetMissionIndex(11);
    modes.freeModeInfo.SetMissionStatus(MissionStatusTypes::Active);
    modes.pilotSchoolModeInfo.SetSuccessfulLandings(4);
    modes.airFightModeInfo.SetRecord(17);
    // This record is shown as minutes and seconds: 125 = 2 * 60 + 5, hence "02:05". The air fight
    // record is shown as a plain number.
    modes.antiAircraftModeInfo.SetRecord(125);
    root->SetActive(true);
    EXPECT_EQ(Shown(panel->completedMissionsText), "11/25");
    EXPECT_EQ(Shown(panel->completedMissionsPanelText), "11/25");
    EXPECT_EQ(Shown(panel->pilotSchoolProgressText), "4");
    EXPECT_EQ(Shown(panel->airFightRecordText), "17");
    EXPECT_EQ(Shown(panel->antiAircraftRecordText), "02:05");

    // The status changes while the panel is off, so the new count can appear only if enabling
    // reads the record again.
    root->SetActive(false);
    modes.freeModeInfo.SetMissionStatus(MissionStatusTypes::Completed);
    root->SetActive(true);
    EXPECT_EQ(Shown(panel->completedMissionsText), "12/25") << "a completed current mission counts";
}

// Adds the company entry to the panel fixture, with `tutorial` and `map` as the visible effects of
// its two variants.
class CompanyEntryTest : public ModeSelectionPanelControllerTest {
public:
    /// The company entry object with its two variants, each navigating to its own target.
    void MakeEntry(ModeSelectionPanelController* panel, bool withFirstRunVariant = true) {
        entry = Make("CompanyStart", root);
        widget = entry->AddComponent<engine::Button>();
        // Both variants sit on one object and share one button, so a click would reach both if
        // both were wired. Separate targets tell which of them acted.
        for (const bool firstRun : {true, false}) {
            // `tutorial` is not assigned when its variant is left out, so such a test must not
            // read it.
            if (firstRun && !withFirstRunVariant) continue;
            auto* button = entry->AddComponent<CompanyModeNavigationButton>();
            button->isFirstLoadSettings = firstRun;
            button->initializeAtStart = false;  // the panel wires one variant
            auto* target = Make(firstRun ? "Tutorial" : "Map");
            // The target starts off, so finding it on after a click shows that this variant ran.
            target->SetActive(false);
            button->EnableObjects.emplace_back(target);
            (firstRun ? tutorial : map) = target;
        }
        panel->companyStartObject = engine::MakeRef(entry);
    }
    engine::GameObject* entry = nullptr;
    engine::Button* widget = nullptr;
    engine::GameObject* tutorial = nullptr;
    engine::GameObject* map = nullptr;
};

TEST_F(CompanyEntryTest, OnlyTheVariantOfTheFirstCompanyLoadFlagIsWired) {
    for (const bool firstLoad : {true, false}) {
        SCOPED_TRACE(firstLoad);
        Use({.tutorialCheckpoint = firstLoad ? -1 : 1, .firstCompanyLoad = firstLoad});
        // The argument is evaluated before the body of `MakeEntry` runs, so `root` is already the
        // new panel when the entry is attached to it.
        MakeEntry(MakePanel());
        root->SetActive(true);
        Step();
        widget->Click();
        EXPECT_EQ(tutorial->activeSelf(), firstLoad);
        EXPECT_EQ(map->activeSelf(), !firstLoad);
        // This holds in both rounds: with a first load the flag has been used up by now, otherwise
        // it was false from the start.
        EXPECT_FALSE(record->firstRunInfo.IsFirstCompanyLoad());
        EXPECT_EQ(Launch().GetStoryMode().GetCompanyMode(), firstLoad ? CompanyMode::Tutorial : CompanyMode::Base);
    }
}

TEST_F(CompanyEntryTest, ReopeningThePanelWiresNoSecondListener) {
    Use({.firstCompanyLoad = false});
    MakeEntry(MakePanel());
    root->SetActive(true);
    Step();
    root->SetActive(false);
    root->SetActive(true);
    Step();
    // The listeners are counted because a doubled one would not show in the target, which looks
    // the same switched on once or twice.
    EXPECT_EQ(widget->onClick.GetListenerCount(), 1u);
}

TEST_F(CompanyEntryTest, AMissingVariantIsAnErrorNamingTheObject) {
    // The flag asks for the first-run variant while only the regular one exists, so the panel has
    // to report the gap and not fall back to the other.
    Use({.firstCompanyLoad = true});
    MakeEntry(MakePanel(), /*withFirstRunVariant=*/false);
    root->SetActive(true);
    Step();
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "CompanyStart has no company entry button"));
    widget->Click();
    EXPECT_FALSE(map->activeSelf()) << "the regular variant stays unwired";
}

}  // namespace
