/*
 * Checks how the end of a flight is turned into an open panel. The control listens for the GameEnd
 * event, sets the menu's return point from the launch mode, end type and outcome, and picks the
 * panel from its list. It then opens that panel with a new argument list made of the outcome, the
 * scene to load next and the event's actions. The tests raise the event directly and read what a
 * recording panel received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/launch/MenuLoadParams.h"
#include "gameplay/display/PanelsControl.h"
#include "tests/gameplay/display/PanelsFixture.h"

namespace {

using namespace panels_test;
using Game::Display::GameEndPanel;
using Game::Display::PanelArgs;
using Game::Display::PanelsControl;
using Game::Modes::GameEndType;
using MenuLoadPoint = Menu::Settings::MenuLoadParams::MenuLoadPoint;

// Keeps the arguments it was opened with.
class RecordingPanel : public GameEndPanel {
public:
    // A copy, so a test can read the arguments after the event has ended.
    PanelArgs received;
    int opened = 0;

protected:
    void BeforePageOpenedInternal(const PanelArgs& args) override {
        received = args;
        ++opened;
    }
};

class PanelsControlTest : public PanelsFixture {
public:
    // Panels are listed in the order of the calls, and that order decides which of two panels with
    // the same type opens. Each starts hidden, as in the scene.
    RecordingPanel* AddPanel(GameEndType type) {
        auto* panel = MakeHidden("Panel" + Settings::EnumName(type))->AddComponent<RecordingPanel>();
        panel->type = type;
        control->endPanels.emplace_back(panel);
        return panel;
    }
    void SetUp() override {
        PanelsFixture::SetUp();
        control = Make("Panels")->AddComponent<PanelsControl>();
        // The control must have started before a test raises the event, or nobody would be
        // listening.
        Step();
    }
    static void RaiseEnd(GameEndType type, bool success, Core::EventArgs extra = {}) {
        // The event's list begins with type and outcome, and the actions follow from index 2, the
        // same place they have in the panel's list.
        Core::EventArgs args{type, success};
        args.insert(args.end(), extra.begin(), extra.end());
        Core::EventManager::RaiseEvent(Core::EventType::GameEnd, args);
    }

    PanelsControl* control = nullptr;
};

TEST_F(PanelsControlTest, TheReturnPointOfEveryModeAndOutcome) {
    struct Case {
        GameMode mode;
        GameEndType type;
        bool success;
        MenuLoadPoint point;
    };
    // The outcome matters for a company flight: won leads to the map, lost to the hangar. An air
    // fight leads to the hangar either way. The last row shows the mode deciding before the type:
    // a company win in Save mode goes to the start menu, not the map.
    const Case cases[] = {
        {GameMode::Company, GameEndType::Company, true, MenuLoadPoint::Map},
        {GameMode::Company, GameEndType::Company, false, MenuLoadPoint::Hangar},
        {GameMode::Company, GameEndType::CompanyCompleted, true, MenuLoadPoint::ModeSelect},
        {GameMode::Company, GameEndType::TutorialWin, true, MenuLoadPoint::Map},
        {GameMode::Company, GameEndType::TutorialLose, false, MenuLoadPoint::Hangar},
        {GameMode::Company, GameEndType::NewTutorialLose, false, MenuLoadPoint::Hangar},
        {GameMode::Airfight, GameEndType::AirFight, false, MenuLoadPoint::Hangar},
        {GameMode::Airfight, GameEndType::AirFight, true, MenuLoadPoint::Hangar},
        {GameMode::Free, GameEndType::Free, false, MenuLoadPoint::Hangar},
        {GameMode::Constructor, GameEndType::Constructor, false, MenuLoadPoint::Constructor},
        {GameMode::PilotSchool, GameEndType::PilotSchool, true, MenuLoadPoint::ModeSelect},
        {GameMode::PilotSchool, GameEndType::PilotSchool, false, MenuLoadPoint::ModeSelect},
        {GameMode::AntiAirCraft, GameEndType::AntiAirCraft, false, MenuLoadPoint::StartMenu},
        {GameMode::Save, GameEndType::Company, true, MenuLoadPoint::StartMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Settings::EnumName(c.mode) + " " + Settings::EnumName(c.type) + (c.success ? " won" : " lost"));
        EXPECT_EQ(PanelsControl::ReturnPoint(c.mode, c.type, c.success), c.point);
    }
    // Through the event, the launch record's mode decides.
    AddPanel(GameEndType::Company);
    // ReturnPoint above takes the mode as an argument, but the event carries none, so the control
    // has to get it from the launch record. The panel is added because an end without one throws.
    Launch(GameMode::Company, CompanyMode::Base, 4);
    RaiseEnd(GameEndType::Company, true);
    EXPECT_EQ(Menu::Settings::MenuLoadParams::LoadPoint(), MenuLoadPoint::Map);
}

TEST_F(PanelsControlTest, TheFirstPanelOfTheTypeOpensWithTheSceneAndTheEventsActions) {
    auto* other = AddPanel(GameEndType::AirFight);
    auto* first = AddPanel(GameEndType::TutorialLose);
    auto* second = AddPanel(GameEndType::TutorialLose);
    int ran = 0;
    // The first action is empty and lands at index 2, the counted one at index 3.
    RaiseEnd(GameEndType::TutorialLose, false,
             {Game::Modes::GameEndAction{}, Game::Modes::GameEndAction([&] { ++ran; })});
    EXPECT_EQ(first->opened, 1);
    // The second panel has the right type as well, yet just the first match may open.
    EXPECT_EQ(second->opened + other->opened, 0);
    // Outcome, scene and three action places: the event brought two actions, so the list is filled
    // up to its full length.
    ASSERT_EQ(first->received.size(), 5u);
    EXPECT_FALSE(GameEndPanel::Success(first->received));
    // A lost tutorial starts again.
    EXPECT_EQ(GameEndPanel::SceneToLoad(first->received), SceneOrder::Game);
    EXPECT_EQ(ran, 1);  // action 3 ran after the page opened
}

TEST_F(PanelsControlTest, EveryOtherEndLeavesForTheMenu) {
    for (const GameEndType type : {GameEndType::NewTutorialLose, GameEndType::TutorialWin, GameEndType::Company,
                                   GameEndType::CompanyCompleted, GameEndType::Free, GameEndType::PilotSchool}) {
        SCOPED_TRACE(Settings::EnumName(type));
        auto* panel = AddPanel(type);
        // Success is true even for the lost tutorial, which still leads back to the game. The
        // scene thus follows from the end type and not from this flag.
        RaiseEnd(type, true);
        const bool lostTutorial = type == GameEndType::NewTutorialLose;
        // One entry is different: the lost new tutorial starts the game scene again, while the
        // other five leave for the menu.
        EXPECT_EQ(GameEndPanel::SceneToLoad(panel->received), lostTutorial ? SceneOrder::Game : SceneOrder::Menu);
    }
}

TEST_F(PanelsControlTest, NoPanelOfTheTypeIsAnErrorAndNothingOpens) {
    auto* panel = AddPanel(GameEndType::AirFight);
    // The exception passes through the event to whoever raised it, so a panel missing from the
    // scene is noticed at once.
    EXPECT_THROW(RaiseEnd(GameEndType::Free, false), std::runtime_error);
    EXPECT_EQ(panel->opened, 0);
    // An empty journal shows that the pause was not locked and nothing was saved on the way to the
    // error.
    EXPECT_TRUE(journal.empty());
}

TEST_F(PanelsControlTest, ADestroyedControlNoLongerOpensPanels) {
    auto* panel = AddPanel(GameEndType::Free);
    runtime->Destroy(&control->gameObject());
    Step();
    // Must neither open the panel nor reach the destroyed control. The panel is a separate object
    // and can still be read afterwards.
    RaiseEnd(GameEndType::Free, false);
    EXPECT_EQ(panel->opened, 0);
}

}  // namespace
