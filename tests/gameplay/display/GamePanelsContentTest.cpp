// The game scene's panels as scene data builds them: an end panel for every end type, each company panel with a
// damage model for every airplane, the pause menu and home button wired, and the booster pick of a company flight.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/MenuLoadParams.h"
#include "foundation/launch/SceneLoader.h"
#include "gameplay/display/BoosterStartPanel.h"
#include "gameplay/display/CompanyEndPanel.h"
#include "gameplay/display/MobileHomeButton.h"
#include "gameplay/display/PanelsControl.h"
#include "gameplay/display/PauseMenu.h"
#include "gameplay/modes/GameEnd.h"
#include "gameplay/scenario/SceneController.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

using namespace scenario_test;
using Game::Display::CompanyEndPanel;
using Game::Display::GameEndPanel;
using Game::Display::PanelsControl;
using Game::Modes::GameEndType;

// Loads the real Game scene with a launch record like the one the menu leaves behind, then catches
// later scene changes in a list instead of carrying them out.
class GamePanelsContentTest : public ScenarioFixture {
public:
    void TearDown() override {
        // The function set in LoadGame holds a pointer to this fixture, so it must be cleared
        // before the fixture goes away.
        Core::SceneLoader::SetLoadFunction({});
        ScenarioFixture::TearDown();
    }
    void LoadGame(GameMode mode, CompanyMode company, int checkpoint) {
        auto* holder = Make("LaunchFromMenu");
        params = holder->AddComponent<Menu::Settings::GameLoadParams>();
        // Loading a scene destroys the objects of the old one. The launch record has to survive
        // that, because the new scene reads it.
        runtime->DontDestroyOnLoad(*holder);
        // The mode must be chosen before the load, since the scene sets itself up from it in its
        // first frames.
        Launch(mode, company, checkpoint);
        std::string error;
        // A failed assertion here leaves just this helper and not the test, so the tests check
        // what they find for null themselves.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game", &error)) << error;
        Step(3);
        // Set after the scene is in place, so the list holds only the changes asked for by the
        // test's own steps.
        Core::SceneLoader::SetLoadFunction([this](int index) { loaded.push_back(index); });
    }
    static PanelsControl* Panels() {
        auto* object = engine::GameObject::Find("/Canvas/EndPanels");
        return object ? object->GetComponent<PanelsControl>() : nullptr;
    }
    std::vector<int> loaded;
};

TEST_F(GamePanelsContentTest, EveryEndTypeHasItsPanelAndEveryCompanyPanelEveryAirplanesDamageModel) {
    LoadGame(GameMode::Free, CompanyMode::Null, -4);
    auto* panels = Panels();
    ASSERT_NE(panels, nullptr);
    std::set<GameEndType> types;
    for (const auto& ref : panels->endPanels) {
        auto* panel = ref.Get();
        ASSERT_NE(panel, nullptr);
        // Panels must start closed, as opening one is what makes it visible.
        EXPECT_FALSE(panel->gameObject().activeSelf()) << panel->Path();
        EXPECT_NE(panel->returnButton.button.Get(), nullptr) << panel->Path();
        types.insert(panel->type);
        // Only company panels carry damage models and money multipliers. The other types skip this
        // block.
        if (auto* company = dynamic_cast<CompanyEndPanel*>(panel)) {
            std::set<int> airplanes;
            for (const auto& model : company->damageModels) {
                airplanes.insert(static_cast<int>(model.airplaneType));
                // The data keeps just a path to the model, so a wrong path would otherwise show up
                // when the panel opens.
                EXPECT_NE(engine::Resources::Load(model.resource._Object().path()), nullptr);
            }
            // The set drops duplicates, so eight entries mean eight different airplanes and not
            // one listed twice.
            EXPECT_EQ(airplanes.size(), 8u) << panel->Path();
            EXPECT_NE(company->moneyMultipliersData.Get(), nullptr);
        }
    }
    // Counts different end types, not panels. A new end type needs a panel in the scene and a
    // higher number here.
    EXPECT_EQ(types.size(), 10u);
}

TEST_F(GamePanelsContentTest, AnEndedFlightOpensItsPanelSwitchesTheHomeButtonOffAndLeavesForTheMenu) {
    LoadGame(GameMode::Free, CompanyMode::Null, -4);
    auto* home = engine::GameObject::Find("/Canvas/PauseButton")->GetComponent<Game::Display::MobileHomeButton>();
    ASSERT_NE(home, nullptr);
    // Stands in for a finished flight: the panels listen to this event, so no flight has to be
    // played.
    Core::EventManager::RaiseEvent(Core::EventType::GameEnd, Game::Modes::GameEndArgs(GameEndType::Free, false));
    auto* panel = engine::GameObject::Find("/Canvas/EndPanels/FreePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    // Opening the panel locks the pause, and the home button switches itself off in answer.
    EXPECT_FALSE(home->Enabled());
    // The menu's entry point is already set when the panel opens, before the player presses
    // return.
    EXPECT_EQ(Menu::Settings::MenuLoadParams::LoadPoint(), Menu::Settings::MenuLoadParams::MenuLoadPoint::Hangar);
    panel->GetComponent<GameEndPanel>()->returnButton.button.Get()->Click();
    EXPECT_EQ(loaded, std::vector<int>{0});
}

TEST_F(GamePanelsContentTest, ThePauseButtonOpensTheRealPauseMenu) {
    LoadGame(GameMode::Free, CompanyMode::Null, -4);
    auto* hub = Game::Scenario::SceneController::Instance();
    ASSERT_NE(hub, nullptr);
    // The hub refers to the menu through a more general type, so the cast also proves that the
    // scene holds a real PauseMenu there.
    auto* menu = dynamic_cast<Game::Display::PauseMenu*>(hub->pauseMenuPanel.Get());
    ASSERT_NE(menu, nullptr);
    hub->pauseMenuButton.Get()->Click();
    EXPECT_TRUE(menu->gameObject().activeSelf());
    menu->continueButton.Get()->Click();
    EXPECT_FALSE(menu->gameObject().activeSelf());
}

TEST_F(GamePanelsContentTest, ACompanyFlightWithBoostersOfferedShowsTheBoosterPick) {
    // The settings must survive the scene load as well, or the progress and boosters set below
    // would be lost with the old scene.
    runtime->DontDestroyOnLoad(MakeLoadedManager()->gameObject());
    Menu::Settings::GameSettings::CompanyModeInfo().SetIsTutorialCompleted(true);
    Menu::Settings::GameSettings::CompanyModeInfo().SetCheckpointNumber(4);
    // Boosters are unlocked by repeated contributions. The loop asks after each one, so the test
    // does not depend on how many are needed.
    auto& boosters = Settings::MainSettingsManager::GameSettings().boostersInfo;
    while (!boosters.IsEnabled()) boosters.ContributeToActivate();
    // Uses the same checkpoint as the progress set above, so that record and launch agree.
    LoadGame(GameMode::Company, CompanyMode::Base, 4);
    auto* pick = engine::GameObject::Find("/Canvas/BoosterPick");
    ASSERT_NE(pick, nullptr);
    EXPECT_TRUE(pick->activeSelf());
    auto* panel = pick->GetComponent<Game::Display::BoosterStartPanel>();
    // The rockets are offered to everyone, with stock in a new record.
    auto* rockets = panel->rocketsBoosterStartObject.Get();
    ASSERT_NE(rockets, nullptr);
    EXPECT_TRUE(rockets->gameObject().activeSelf());
    EXPECT_EQ(rockets->countText.Get()->text, "x 2");
    // Exceptions inside components end up in the log and not in the test, so they have to be
    // counted.
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
}

}  // namespace
