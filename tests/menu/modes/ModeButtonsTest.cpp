/*
 * Checks the buttons of the mode selection on real button components. On enable, a sub-mode button
 * compares the saved progress with its own condition and shows itself locked or unlocked. On a
 * click, a navigation button first writes the launch record and only then swaps the objects to
 * hide and show, so a write that throws leaves the player where they were.
 */
#include "menu/modes/ModeButtons.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Button.h"
#include "tests/menu/modes/ModesFixture.h"

namespace {
using Game::Params::CompanyMode;
using Game::Params::GameMode;
using Menu::Settings::StoryMode;
using AirplaneType = Game::Airplane::Params::AirplaneType;
namespace Modes = Menu::UI::Modes;

class ModeButtonsTest : public menu_testing::ModesFixture {
public:
    /// A started button of type T on a fresh object, navigating from `from` to `to`.
    template <typename T>
    T* MakeButton(const char* name) {
        auto* object = Make(name);
        // The object stays off until both components and the object lists are in place; switching
        // it on and stepping a frame then starts the navigation with everything set.
        object->SetActive(false);
        auto* button = object->AddComponent<engine::Button>();
        auto* navigation = object->AddComponent<T>();
        from = Make("From");
        to = Make("To");
        // The target starts off and the source on, so a navigation shows as both changing state.
        to->SetActive(false);
        navigation->DisableObjects.emplace_back(from);
        navigation->EnableObjects.emplace_back(to);
        object->SetActive(true);
        Step();
        widget = button;
        return navigation;
    }
    engine::GameObject* from = nullptr;
    engine::GameObject* to = nullptr;
    engine::Button* widget = nullptr;
};

TEST_F(ModeButtonsTest, SubModeButtonsFollowTheSavedProgress) {
    struct Case {
        const char* name;
        menu_testing::Progress progress;
        bool hardOpen;
        bool levelsOpen;
    };
    // The open cases each unlock one sub-mode and leave the other closed, so a button that reads
    // the wrong condition fails.
    const Case cases[] = {
        {"both closed", {.checkpoint = 5}, false, false},
        {"level selection at checkpoint 21", {.checkpoint = 21, .levelSelection = true}, false, true},
        {"hard mode opened", {.checkpoint = 5, .hardAvailable = true}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.progress);
        for (const bool hard : {true, false}) {
            auto* locked = Make("Locked");
            auto* unlocked = Make("Unlocked");
            auto* object = Make(hard ? "Hard" : "Levels");
            object->SetActive(false);
            auto* button = object->AddComponent<engine::Button>();
            // The two button types are siblings, so the conditional needs one side cast to the
            // shared base before it has a common type.
            Modes::BaseModeButton* mode = hard ? static_cast<Modes::BaseModeButton*>(
                                                     object->AddComponent<Modes::HardModeButton>())
                                               : object->AddComponent<Modes::LevelSelectModeButton>();
            mode->lockedObject = locked;
            mode->unlockedObject = unlocked;
            object->SetActive(true);
            const bool open = hard ? c.hardOpen : c.levelsOpen;
            // The two objects are opposites and the button follows the unlocked one, so a locked
            // mode cannot be clicked.
            EXPECT_EQ(locked->activeSelf(), !open);
            EXPECT_EQ(unlocked->activeSelf(), open);
            EXPECT_EQ(button->interactable, open);
        }
    }
}

TEST_F(ModeButtonsTest, AClickWritesThenNavigates) {
    Use({.checkpoint = 13, .firstCompanyLoad = true});
    // The launch starts in another mode without a sub-mode, so each value checked after the click
    // must have been written by it.
    Launch().gameMode = GameMode::Airfight;
    Launch().storyMode = StoryMode::Empty();
    auto* entry = MakeButton<Modes::CompanyModeNavigationButton>("Entry");
    entry->isFirstLoadSettings = true;
    widget->Click();
    EXPECT_EQ(Launch().GetGameMode(), GameMode::Company);
    // Both the level and the airplane come from the saved checkpoint: 13 gives level 13 and the
    // JU88.
    EXPECT_EQ(Launch().GetStoryMode(), StoryMode(CompanyMode::Base, 13));
    EXPECT_EQ(Launch().GetAirplane(), AirplaneType::JU88);
    EXPECT_FALSE(record->firstRunInfo.IsFirstCompanyLoad());
    EXPECT_TRUE(to->activeSelf());
    EXPECT_FALSE(from->activeSelf());
}

TEST_F(ModeButtonsTest, TheCompanyWithoutASubModeNavigatesNowhere) {
    Use({.checkpoint = 13});
    Launch().gameMode = GameMode::Airfight;
    Launch().storyMode = StoryMode::Empty();
    auto* choose = MakeButton<Modes::ChooseModeButton>("Company");
    choose->gameMode = GameMode::Company;
    // The empty story mode makes the write throw. The exception passes out of Click before the
    // navigation, which is why both objects keep their state.
    EXPECT_THROW(widget->Click(), std::logic_error);
    EXPECT_FALSE(to->activeSelf());
    EXPECT_TRUE(from->activeSelf());

    // The same button works after the failed click. Pilot school needs no sub-mode, and its
    // airplane is the SPAD_S7 even though checkpoint 13 would allow a later one.
    choose->gameMode = GameMode::PilotSchool;
    widget->Click();
    EXPECT_EQ(Launch().GetAirplane(), AirplaneType::SPAD_S7);
    EXPECT_TRUE(to->activeSelf());
}

}  // namespace
