/*
 * Covers the tutorial's end panels: the video link on the losing panel, and skipping a lost
 * tutorial. A skip hides the losing panel, has the panels' control open the winning one, and marks
 * the tutorial as completed in the saved company record. Leaving the winning panel then prepares
 * the launch record for the company proper. The tests follow this path through clicks and read the
 * settings, the launch record and the captured scene loads.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Application.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "gameplay/display/PanelsControl.h"
#include "gameplay/display/TutorialEndPanels.h"
#include "gameplay/levels/LevelLoadController.h"
#include "tests/gameplay/display/PanelsFixture.h"

namespace {

using namespace panels_test;
using Game::Display::PanelsControl;
using Game::Display::SkipOnFailTutorial;
using Game::Display::TutorialALoseEndPanel;
using Game::Display::TutorialWinEndPanel;
using Game::Modes::GameEndType;
using MenuLoadPoint = Menu::Settings::MenuLoadParams::MenuLoadPoint;

class TutorialEndPanelsTest : public PanelsFixture {};

TEST_F(TutorialEndPanelsTest, TheVideoButtonOpensTheAddressOfTheInterfaceLanguage) {
    auto* panel = MakeHidden("LosePanel")->AddComponent<TutorialALoseEndPanel>();
    auto* button = Make("Video", &panel->gameObject())->AddComponent<engine::Button>();
    panel->videoLinkButton = engine::Ref<engine::Button>(button);
    panel->ShowPanel({false, SceneOrder::Game});
    const std::string urls[] = {panel->russianVideoUrl, panel->germanVideoUrl, panel->frenchVideoUrl,
                                panel->defaultVideoUrl};
    // The four addresses must differ, or a button that opened the wrong one could still pass the
    // cases below.
    EXPECT_EQ(std::set<std::string>(std::begin(urls), std::end(urls)).size(), 4u);
    struct Case {
        const char* language;
        const std::string& url;
    };
    // A language without an address of its own, such as Japanese, gets the default one.
    for (const Case c : {Case{"Russian", urls[0]}, Case{"German", urls[1]}, Case{"French", urls[2]},
                         Case{"English", urls[3]}, Case{"Japanese", urls[3]}}) {
        SCOPED_TRACE(c.language);
        // The language changes while the panel is already open, so the address has to be chosen at
        // the click and not when the panel is shown.
        engine::Application::SetLanguage(c.language);
        button->Click();
        ASSERT_FALSE(engine::Application::OpenedUrls().empty());
        EXPECT_EQ(engine::Application::OpenedUrls().back(), c.url);
    }
}

class SkipTutorialTest : public PanelsFixture {
public:
    void SetUp() override {
        PanelsFixture::SetUp();
        // The run starts as the company's tutorial, the state a skip is meant for.
        Launch(GameMode::Company, CompanyMode::Tutorial, -1);
        control = Make("Panels")->AddComponent<PanelsControl>();
        Make("Levels")->AddComponent<Game::Levels::LevelLoadController>();
        lose = Make("LosePanel");
        win = MakeHidden("WinPanel")->AddComponent<TutorialWinEndPanel>();
        // The type is set by hand because the control has to find this panel among its end panels
        // when a skip asks for the tutorial's win.
        win->type = GameEndType::TutorialWin;
        win->returnButton = MakeButton("Return", &win->gameObject());
        control->endPanels.emplace_back(win);
        skip = Make("Skip", lose)->AddComponent<SkipOnFailTutorial>();
        skip->losePanel = engine::Ref<engine::GameObject>(lose);
        // The button shares the skip component's object below the losing panel, so it disappears
        // together with that panel.
        skip->button = engine::Ref<engine::Button>(skip->gameObject().AddComponent<engine::Button>());
        Step();
    }
    // Reads the saved first-run record, where a skip leaves its event once it has been reported.
    static bool SkipReported() {
        return Settings::MainSettingsManager::GameSettings().firstRunInfo.firebaseEventsInfo.IsEventCompleted(
            "skip_tutorial");
    }
    static Settings::Game::Models::CompanyModeInfo& Company() {
        return Menu::Settings::GameSettings::CompanyModeInfo();
    }

    PanelsControl* control = nullptr;
    engine::GameObject* lose = nullptr;
    TutorialWinEndPanel* win = nullptr;
    SkipOnFailTutorial* skip = nullptr;
};

TEST_F(SkipTutorialTest, SkippingALostTutorialOpensTheWinPanelAndCompletesTheTutorialOnce) {
    // The tutorial must be open at first, since a skip reports its event for an uncompleted
    // tutorial and not for a completed one.
    ASSERT_FALSE(Company().IsTutorialCompleted());
    skip->button.Get()->Click();
    EXPECT_FALSE(lose->activeSelf());
    EXPECT_TRUE(win->gameObject().activeSelf());
    EXPECT_EQ(Menu::Settings::MenuLoadParams::LoadPoint(), MenuLoadPoint::Map);
    EXPECT_TRUE(Company().IsTutorialCompleted());
    EXPECT_TRUE(SkipReported());
}

TEST_F(SkipTutorialTest, SkippingACompletedTutorialReportsNothing) {
    Company().SetIsTutorialCompleted(true);
    skip->Skip();
    // The winning panel opens even though there is nothing left to complete or report.
    EXPECT_TRUE(win->gameObject().activeSelf());
    EXPECT_FALSE(SkipReported());
}

TEST_F(SkipTutorialTest, LeavingTheWinPanelLaunchesTheCompanyFromItsFirstCheckpoint) {
    skip->Skip();
    win->returnButton.button.Get()->Click();
    const auto& launch = Menu::Settings::GameLoadParams::Settings();
    EXPECT_EQ(launch.GetGameMode(), GameMode::Company);
    // The launch record has moved from the tutorial set up above to the base company at number 1,
    // while the scene that gets loaded is number 0.
    EXPECT_EQ(launch.GetStoryMode().GetCompanyMode(), CompanyMode::Base);
    EXPECT_EQ(launch.GetStoryMode().num, 1);
    EXPECT_EQ(loadedScenes, std::vector<int>{0});
}

}  // namespace
