/*
 * Checks a panel of level buttons in which the button of the selected level is the one that cannot
 * be clicked. Enabling the panel takes the level from the launch record, and a click moves the
 * selection and writes the new level back. Levels count from 1 while button indexes count from 0.
 */
#include "menu/modes/LevelSelectionPanelController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/menu/modes/ModesFixture.h"

namespace {
using Game::Params::CompanyMode;
using Game::Params::GameMode;
using Menu::Settings::StoryMode;
using Menu::UI::Modes::LevelSelectionPanelController;

class LevelSelectionPanelControllerTest : public menu_testing::ModesFixture {
public:
    /// A level-selection panel with `count` buttons, started and enabled on the launch record's level.
    LevelSelectionPanelController* MakePanel(int count) {
        panel = Make("Levels");
        panel->SetActive(false);
        auto* levels = panel->AddComponent<LevelSelectionPanelController>();
        for (int i = 0; i < count; ++i) {
            buttons.push_back(Make("Level" + std::to_string(i + 1), panel)->AddComponent<engine::Button>());
            levels->levelSelectionButtons.emplace_back(buttons.back());
        }
        panel->SetActive(true);
        Step();
        return levels;
    }
    // Returns level numbers, not indexes. A correct panel yields exactly one, so comparing the
    // whole list also catches a previous button that was not freed.
    std::vector<int> NotInteractable() const {
        std::vector<int> levels;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (!buttons[i]->interactable) levels.push_back(static_cast<int>(i + 1));
        return levels;
    }
    void LevelSelectionAt(int level) {
        Use({.checkpoint = 21, .levelSelection = true});
        // The fields are assigned directly and not through setters, so the launch holds exactly
        // the level given here.
        Launch().gameMode = GameMode::Company;
        Launch().storyMode = StoryMode(CompanyMode::LevelSelection, level);
    }

    engine::GameObject* panel = nullptr;
    // MakePanel appends without clearing, so a second call in one test would shift the numbers
    // that NotInteractable reports.
    std::vector<engine::Button*> buttons;
};

TEST_F(LevelSelectionPanelControllerTest, ClickingALevelFreesThePreviousButtonAndWritesTheLevel) {
    LevelSelectionAt(3);
    auto* levels = MakePanel(21);
    EXPECT_EQ(NotInteractable(), std::vector<int>{3});

    // Index 4 is the fifth button, so the launch gets level 5 while lastSelectedIndex stays
    // zero-based at 4.
    buttons[4]->Click();
    EXPECT_EQ(NotInteractable(), std::vector<int>{5});
    EXPECT_EQ(Launch().GetStoryMode().LevelNum(), 5);
    EXPECT_EQ(levels->lastSelectedIndex(), 4);

    // Re-opening shows the launch record's level again.
    panel->SetActive(false);
    Launch().storyMode = StoryMode(CompanyMode::LevelSelection, 21);
    panel->SetActive(true);
    EXPECT_EQ(NotInteractable(), std::vector<int>{21});
}

TEST_F(LevelSelectionPanelControllerTest, ALevelWithoutAButtonIsAnErrorNamingItAndChangesNothing) {
    LevelSelectionAt(2);
    auto* levels = MakePanel(5);
    // With five buttons, 6 is just past the end, and 0 and -4 lie below the first level. The check
    // must come before any write, since level 2 has to remain both selected and in the launch
    // record.
    for (const int level : {6, 0, -4}) {
        SCOPED_TRACE(level);
        try {
            levels->SetUpNewLevel(level);
            FAIL() << "expected an error";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("level " + std::to_string(level)), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(NotInteractable(), std::vector<int>{2});
        EXPECT_EQ(Launch().GetStoryMode().LevelNum(), 2);
    }
}

}  // namespace
