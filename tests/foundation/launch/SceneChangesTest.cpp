/*
 * Checks how a scene is chosen and loaded, and how the menu reopens the panel a player left from.
 * A recording function takes the place of the real scene load, so a test reads plain scene indices
 * from loaded, while the names of calls made along the way collect in the shared list sceneCalls.
 * The menu tests set a static load point first and then initialize a MenuLoadParams component,
 * since the point is read during Initialize.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/IMenuStartScreen.h"
#include "foundation/launch/MenuLoadParams.h"
#include "foundation/launch/SceneLoader.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"
#include "tests/support/EngineFixture.h"

namespace {
using Core::SceneLoader;
using Game::Params::GameMode;
using Menu::Settings::MenuLoadParams;
using LoadPoint = MenuLoadParams::MenuLoadPoint;

// File-level because StartScreen is created through AddComponent and holds no reference to the
// test that wants its calls.
std::vector<std::string> sceneCalls;

class StartScreen : public engine::Behaviour, public Menu::IMenuStartScreen {
public:
    void Initialize() override { sceneCalls.push_back("start.Initialize"); }
    void LockUi() override { sceneCalls.push_back("start.LockUi"); }
};

class SceneChangesTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list outlives a single test, so entries left by an earlier one would break the exact
        // comparisons below.
        sceneCalls.clear();
        // The function holds this fixture's pointer, and SetUp installs a new one for each test,
        // so indices land in the running test's own vector.
        SceneLoader::SetLoadFunction([this](int index) { loaded.push_back(index); });
        Settings::CurrentRecords::SetProgress(
            std::make_shared<Settings::Game::GameSettings>(Settings::Game::GameSettings::New()));
    }
    std::vector<int> loaded;
};

// The scene is picked from the mode as it stood before the action ran. The first load starts in
// AntiAirCraft and its action switches to Free, yet the index is 2, not the 1 that Free gives
// further down.
TEST_F(SceneChangesTest, LoadByLaunchModeUsesTheModeSetBeforeTheAction) {
    auto* holder = Make("Launch")->AddComponent<Menu::Settings::GameLoadParams>();
    holder->settings.gameMode = GameMode::AntiAirCraft;
    SceneLoader::LoadScene([&] {
        sceneCalls.push_back("before");
        holder->settings.SetGameMode(GameMode::Free);
    });
    holder->settings.gameMode = GameMode::Company;
    // An empty action is allowed and simply skipped. Company and the four modes of the loop each
    // load 1, which makes the five ones after the leading 2.
    SceneLoader::LoadScene(SceneLoader::Action{});
    for (GameMode mode : {GameMode::Free, GameMode::Airfight, GameMode::Constructor, GameMode::PilotSchool}) {
        holder->settings.gameMode = mode;
        SceneLoader::LoadScene(SceneLoader::Action{});
    }
    EXPECT_EQ(loaded, (std::vector<int>{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(sceneCalls, std::vector<std::string>{"before"});
}

TEST_F(SceneChangesTest, LoadByIndexRunsTheActionFirst) {
    // The label carries the number of loads recorded so far, so "leave:0" proves that the action
    // ran before the load and not after it.
    SceneLoader::LoadScene(SceneLoader::SceneOrder::Menu, [&] { sceneCalls.push_back("leave:" + std::to_string(loaded.size())); });
    SceneLoader::LoadScene(SceneLoader::SceneOrder::Game);
    EXPECT_EQ(loaded, (std::vector<int>{0, 1}));
    EXPECT_EQ(sceneCalls, std::vector<std::string>{"leave:0"});
}

class MenuReturnTest : public SceneChangesTest {
public:
    MenuLoadParams* MakeMenu() {
        auto* params = Make("MenuLoadParams")->AddComponent<MenuLoadParams>();
        params->menuUiStartPanel = engine::Ref<engine::Component>(Make("Start")->AddComponent<StartScreen>());
        // Panels start inactive, so one that is active after Initialize was opened by it.
        auto hidden = [&](const std::string& name, engine::GameObject* parent = nullptr) {
            auto* object = Make(name, parent);
            object->SetActive(false);
            return object;
        };
        params->modeSelectPanelObject = hidden("ModeSelect");
        params->mapObject = hidden("Map");
        params->hangarObject = hidden("Hangar");
        // The constructor panel sits under a parent that is hidden too. The test looks at
        // activeInHierarchy, so activating the panel alone would not be enough: the parent has to
        // be shown as well.
        constructorParent = hidden("ConstructorRoot");
        params->constructorPanelObject = hidden("Constructor", constructorParent);
        return params;
    }
    engine::GameObject* constructorParent = nullptr;
};

TEST_F(MenuReturnTest, ReturnPointOpensItsPanelAndLocksTheStartScreen) {
    EXPECT_EQ(MenuLoadParams::LoadPoint(), LoadPoint::StartMenu);
    struct Case {
        LoadPoint point;
        const char* opened;  // nullptr: nothing
    };
    for (const Case c : {Case{LoadPoint::StartMenu, nullptr}, Case{LoadPoint::ModeSelect, "ModeSelect"},
                         Case{LoadPoint::Map, "Map"}, Case{LoadPoint::Hangar, "Hangar"},
                         Case{LoadPoint::Constructor, "Constructor"}}) {
        SCOPED_TRACE(static_cast<int>(c.point));
        // Each case gets a new scene and a new menu, so a panel opened by the previous case cannot
        // count for this one.
        runtime->ResetActiveScene("Menu", 0);
        sceneCalls.clear();
        auto* params = MakeMenu();
        MenuLoadParams::SetLoadPoint(c.point);
        params->Initialize();
        // At most one panel may be open. For StartMenu, opened is null, and the && then expects
        // false for all four without comparing a name with a null pointer.
        for (auto* panel : {params->modeSelectPanelObject.Get(), params->mapObject.Get(), params->hangarObject.Get(),
                            params->constructorPanelObject.Get()})
            EXPECT_EQ(panel->activeInHierarchy(), c.opened && panel->name() == c.opened) << panel->name();
        // The start screen is initialized in every case, but locked only when another panel opens
        // over it, and in that order.
        if (c.point == LoadPoint::StartMenu)
            EXPECT_EQ(sceneCalls, std::vector<std::string>{"start.Initialize"});
        else
            EXPECT_EQ(sceneCalls, (std::vector<std::string>{"start.Initialize", "start.LockUi"}));
        EXPECT_EQ(MenuLoadParams::LoadPoint(), c.point);  // not reset when applied
    }
}

// With no references set, Initialize has to carry on and log the name of each field it needed,
// here the panel for Hangar and the start screen.
TEST_F(MenuReturnTest, UnsetPanelsAreReportedNotFollowed) {
    auto* params = Make("MenuLoadParams")->AddComponent<MenuLoadParams>();
    MenuLoadParams::SetLoadPoint(LoadPoint::Hangar);
    EXPECT_NO_THROW(params->Initialize());
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "hangarObject"));
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "menuUiStartPanel"));
}

// The load point is static, so it survives the change from menu to game scene and back. Only the
// reset of static state returns it to StartMenu.
TEST_F(MenuReturnTest, ReturnPointLivesForTheRunUntilTheStaticReset) {
    MenuLoadParams::SetLoadPoint(LoadPoint::Map);
    runtime->ResetActiveScene("Game", 1);
    EXPECT_EQ(MenuLoadParams::LoadPoint(), LoadPoint::Map);
    engine::StaticState::ResetAll();
    EXPECT_EQ(MenuLoadParams::LoadPoint(), LoadPoint::StartMenu);
}

}  // namespace
