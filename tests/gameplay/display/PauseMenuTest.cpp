/*
 * Drives a game scene's pause and exit through clicks on its buttons. The set-up builds a time
 * controller, a pause button and a hidden menu, and leaves a scene hub to connect them when it
 * starts. The tests then click and read back the time scale, the active flags, the menu's load
 * point and the journal kept by the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "gameplay/display/PauseMenu.h"
#include "gameplay/scenario/SceneController.h"
#include "gameplay/scenario/TimeController.h"
#include "tests/gameplay/display/PanelsFixture.h"

namespace {

using namespace panels_test;
using Game::Display::PauseMenu;
using Game::Scenario::SceneController;
using MenuLoadPoint = Menu::Settings::MenuLoadParams::MenuLoadPoint;

// The menu as the game scene's hub wires it: the pause button pauses, continue resumes, the way back leaves for the
// menu without saving.
class PauseMenuTest : public PanelsFixture {
public:
    void SetUp() override {
        PanelsFixture::SetUp();
        time = Make("TimeController")->AddComponent<Game::Scenario::TimeController>();
        pauseButton = Make("PauseButton")->AddComponent<engine::Button>();
        auto* object = MakeHidden("PauseMenu");
        menu = object->AddComponent<PauseMenu>();
        menu->continueButton = engine::Ref<engine::Button>(Make("Continue", object)->AddComponent<engine::Button>());
        menu->toMenuButton = engine::Ref<engine::Button>(Make("ToMenu", object)->AddComponent<engine::Button>());
        // The hub stays inactive until its panel and button are assigned, so that its start-up
        // finds both.
        auto* hubObject = MakeHidden("SceneController");
        auto* hub = hubObject->AddComponent<SceneController>();
        hub->pauseMenuPanel = engine::Ref<engine::Component>(menu);
        hub->pauseMenuButton = engine::Ref<engine::Button>(pauseButton);
        hubObject->SetActive(true);
        Step();
        // Entries made during start-up are dropped, so a test compares the journal with its own
        // clicks alone.
        journal.clear();
    }

    Game::Scenario::TimeController* time = nullptr;
    engine::Button* pauseButton = nullptr;
    PauseMenu* menu = nullptr;
};

TEST_F(PauseMenuTest, PausingShowsTheMenuAndContinueReturnsToSlowMotion) {
    time->Freeze(true);
    // Slow motion must differ from normal speed, or the last scale check could not tell which of
    // the two continuing restored.
    const float slow = engine::Time::timeScale();
    ASSERT_LT(slow, 1.0f);
    pauseButton->Click();
    EXPECT_TRUE(menu->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(pauseButton->gameObject().activeSelf());
    menu->continueButton.Get()->Click();
    EXPECT_FALSE(menu->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), slow);
    EXPECT_TRUE(pauseButton->gameObject().activeSelf());
}

TEST_F(PauseMenuTest, TheWayBackHidesItsButtonAndLoadsTheMenuWithoutSaving) {
    Launch(GameMode::Constructor);
    pauseButton->Click();
    auto* toMenu = menu->toMenuButton.Get();
    toMenu->Click();
    EXPECT_FALSE(toMenu->gameObject().activeSelf());
    EXPECT_EQ(Menu::Settings::MenuLoadParams::LoadPoint(), MenuLoadPoint::Constructor);
    // An exact match: neither a "save" nor a "lock" entry may appear beside the load.
    EXPECT_EQ(journal, std::vector<std::string>{"load 0"});
    // A second click on the hidden button must not load the scene again.
    toMenu->Click();
    EXPECT_EQ(loadedScenes, std::vector<int>{0});
}

}  // namespace
