// The menu scene's code-entry and developer panels as shipped: the scene's own code opens the developer panel,
// which fills its choices and sets up a launch without an error.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/driver/UiDriver.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "foundation/launch/GameLoadParams.h"
#include "menu/developer/CheatPanelController.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "menu/developer/DeveloperPanelController.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

// Both tests drive the real menu scene through its UI paths, so renaming or moving an object in
// the scene breaks them even when the controllers are unchanged.
class DeveloperPanelSceneTest : public testing_support::EngineFixture {
public:
    // The asset root, the data path and the preferences are set before the scene loads, so that
    // its components start on this test's folders. A fatal failure to load skips the test body.
    void SetUp() override {
        EngineFixture::SetUp();
        app_test::CopyGameAssets(assets.path() / "assets");
        engine::AssetFolder::SetRoot((assets.path() / "assets").string());
        engine::Application::SetDataPath(assets.path() / "data");
        // A new store on a scratch data path gives each test a player without saved progress,
        // which the exact money amounts below depend on.
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
        std::string error;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu", &error)) << error;
        Step(3);
    }
    // The engine goes down while the test's store is still in place, and only then is the store
    // dropped, so code that runs during the shutdown can still reach its preferences.
    void TearDown() override {
        EngineFixture::TearDown();
        engine::PlayerPrefs::Use(nullptr);
    }
    // Holds the copied assets and, beside them, the saved data, so nothing is written into the
    // source tree.
    app_test::ScratchDir assets;
};

TEST_F(DeveloperPanelSceneTest, TheScenesCodeOpensTheDeveloperPanelAndItSetsUpALaunch) {
    // The argument includes inactive objects; without it the hidden panel would not be found.
    auto* cheats = runtime->FindObjectOfType<Menu::UI::Panels::Developer::CheatPanelController>(true);
    ASSERT_NE(cheats, nullptr);
    ASSERT_FALSE(cheats->cheatSettingsPanels.empty());
    // Opens the panel directly to keep this test on the code and the launch; the way in through
    // the version label has its own test.
    cheats->gameObject().SetActive(true);
    Step();
    // A code of blanks must not open anything. Find passes over inactive objects, so finding no
    // developer panel means it is still closed.
    EXPECT_TRUE(engine::SetUiValue("/Canvas/CheatPanel/CodeInput", "   "));
    EXPECT_TRUE(engine::ClickUiObject("/Canvas/CheatPanel/CheckButton"));
    EXPECT_FALSE(engine::GameObject::Find("/Canvas/DeveloperPanel"));

    // The code is read from the scene's own data, so changing it there does not break the test.
    EXPECT_TRUE(engine::SetUiValue("/Canvas/CheatPanel/CodeInput", cheats->cheatSettingsPanels[0].codeValue));
    EXPECT_TRUE(engine::ClickUiObject("/Canvas/CheatPanel/CheckButton"));
    Step();
    EXPECT_FALSE(engine::GameObject::Find("/Canvas/CheatPanel"));
    auto* panelObject = engine::GameObject::Find("/Canvas/DeveloperPanel");
    ASSERT_NE(panelObject, nullptr);
    auto* panel = panelObject->GetComponent<Menu::UI::Panels::Developer::DeveloperPanelController>();
    EXPECT_EQ(panel->Modifiers().size(), 6u);
    EXPECT_TRUE(engine::GameObject::Find("/Canvas/DeveloperPanel/Modifiers/Content/Toggle: NuclearBombs"));

    EXPECT_TRUE(engine::SetUiValue("/Canvas/DeveloperPanel/GameMode", "Free"));
    EXPECT_TRUE(engine::SetUiValue("/Canvas/DeveloperPanel/Airplanes", "PE2"));
    // The choices are checked in the shared launch record only after this press; no flight is
    // started.
    EXPECT_TRUE(engine::ClickUiObject("/Canvas/DeveloperPanel/SetUpButton"));
    EXPECT_EQ(Menu::Settings::GameLoadParams::Settings().GetGameMode(), Game::Params::GameMode::Free);
    EXPECT_EQ(Menu::Settings::GameLoadParams::Settings().GetAirplane(), Game::Airplane::Params::AirplaneType::PE2);

    // The first press takes the empty account to exactly 10000, and the second button brings it
    // back to 0.
    EXPECT_TRUE(engine::ClickUiObject("/Canvas/DeveloperPanel/AddMoney10000"));
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 10000);
    EXPECT_TRUE(engine::ClickUiObject("/Canvas/DeveloperPanel/Money0Button"));
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 0);
    EXPECT_TRUE(app_test::UnexpectedErrors(*log).empty());
}

// The panels are hidden, so the only way in is the start screen's version label; each panel gives the back key
// its own way out, so a developer is never stuck in one.
TEST_F(DeveloperPanelSceneTest, TheVersionLabelOpensTheCodePanelAndTheBackKeyLeavesEachPanel) {
    // Fetched while the panel is still hidden and kept, because its code is needed once the panel
    // has been closed and opened again.
    auto* cheats = runtime->FindObjectOfType<Menu::UI::Panels::Developer::CheatPanelController>(true);
    ASSERT_NE(cheats, nullptr);
    EXPECT_TRUE(engine::ClickUiObject("/Canvas/StartScreen/UiContainer/VersionButton"));
    Step(2);
    // Fatal, because with no panel open the Escape press would act on whatever screen is showing.
    ASSERT_TRUE(engine::GameObject::Find("/Canvas/CheatPanel"));
    engine::Input::PressKey(engine::KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(engine::GameObject::Find("/Canvas/CheatPanel"));

    // Going in a second time also shows that leaving by the back key did not spoil the label or
    // the panel.
    EXPECT_TRUE(engine::ClickUiObject("/Canvas/StartScreen/UiContainer/VersionButton"));
    Step(2);
    EXPECT_TRUE(engine::SetUiValue("/Canvas/CheatPanel/CodeInput", cheats->cheatSettingsPanels[0].codeValue));
    EXPECT_TRUE(engine::ClickUiObject("/Canvas/CheatPanel/CheckButton"));
    Step(2);
    ASSERT_TRUE(engine::GameObject::Find("/Canvas/DeveloperPanel"));
    engine::Input::PressKey(engine::KeyCode::Escape);
    Step(2);
    EXPECT_FALSE(engine::GameObject::Find("/Canvas/DeveloperPanel"));
    // Closing the developer panel is not enough: the player must be left on the start screen
    // rather than on an empty canvas.
    EXPECT_TRUE(engine::GameObject::Find("/Canvas/StartScreen/UiContainer"));
    EXPECT_TRUE(app_test::UnexpectedErrors(*log).empty());
}

}  // namespace
