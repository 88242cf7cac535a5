// The menu scene's navigation as shipped: the start screen's buttons and back key, and the loading screen's data.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "menu/loading/LoadWindowController.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/ShippedMenuFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

class MenuNavigationSceneTest : public app_test::ShippedMenuFixture {
public:

};

TEST_F(MenuNavigationSceneTest, PlayOpensTheModeSelectionTheBackKeyReturnsAndThenQuits) {
    auto* play = Find("StartScreen/UiContainer/PlayButton");
    ASSERT_NE(play, nullptr);
    play->GetComponent<engine::Button>()->Click();
    Step();
    EXPECT_TRUE(Find("ModeSelect")->activeSelf());
    // The container of the start screen's buttons is what gets switched off, so the test looks at
    // it and not at StartScreen itself.
    EXPECT_FALSE(Find("StartScreen/UiContainer")->activeSelf());

    // Each press is followed by two steps, which gives a single key press the chance to be handled
    // twice.
    const auto pressBack = [this] {
        engine::Input::PressKey(engine::KeyCode::Escape);
        Step(2);
    };
    pressBack();
    EXPECT_FALSE(Find("ModeSelect")->activeSelf());
    EXPECT_TRUE(Find("StartScreen/UiContainer")->activeSelf());
    // If the start screen also took the press that closed the mode selection, the quit would
    // already be requested here.
    EXPECT_FALSE(engine::Application::IsQuitRequested()) << "one press goes back one panel";

    // The same key now meets the start screen, with no panel left to close, and asks to quit.
    pressBack();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(MenuNavigationSceneTest, TheLoadingScreenHasAStoryWindowForEachCheckpointAndRandomPages) {
    auto* screen = Find("LoadWindow");
    ASSERT_NE(screen, nullptr);
    auto* controller = screen->GetComponent<Menu::Loading::LoadWindowController>();
    ASSERT_NE(controller, nullptr);
    std::set<int> indexes;
    for (const auto& window : controller->storyWindows) {
        indexes.insert(window.index);
        EXPECT_FALSE(window.objects.empty()) << window.index;
        for (const auto& page : window.objects) EXPECT_NE(page.Get(), nullptr) << window.index;
    }
    // 21 distinct whole numbers with a lowest of 0 and a highest of 20 leave no gap, so every
    // index in between has a window. A repeated index would lower the count only if another were
    // missing.
    EXPECT_EQ(indexes.size(), 21u);
    EXPECT_EQ(*indexes.begin(), 0);
    EXPECT_EQ(*indexes.rbegin(), 20);
    EXPECT_FALSE(controller->RandomWindows().empty());
    EXPECT_NE(controller->tutorialWindow.Get(), nullptr);
    EXPECT_NE(controller->btnNext.Get(), nullptr);
    EXPECT_NE(controller->loadIcon.Get(), nullptr);
}

}  // namespace
