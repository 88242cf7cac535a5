/*
 * Checks the map panel, which on each enable reads the launch record's story mode and shows one
 * map, one news object and the week of that level. The same enable opens the first-run panel on a
 * first visit and ties the back button to the navigation that fits the sub-mode; disabling
 * releases that button again. Tests therefore change the launch record while the panel is off and
 * then switch it on. The last test leaves the map through a loaded menu scene.
 */
#include "menu/modes/MapPanelController.h"

#include "menu/modes/MapNavigationButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/menu/MenuSceneFixture.h"
#include "tests/menu/modes/ModesFixture.h"

namespace {
using Game::Params::CompanyMode;
using Menu::Settings::StoryMode;
using Menu::UI::Modes::MapPanelController;

class MapPanelControllerTest : public menu_testing::ModesFixture {
public:
    /// A switched-off map panel with 21 map and 21 news objects, all on.
    MapPanelController* MakeMap() {
        panel = Make("Map");
        panel->SetActive(false);
        auto* map = panel->AddComponent<MapPanelController>();
        // All objects start on, so the panel has to switch twenty of each kind off and cannot pass
        // by merely switching one on.
        for (int i = 0; i < 21; ++i) {
            maps.push_back(Make("Map" + std::to_string(i), panel));
            news.push_back(Make("News" + std::to_string(i), panel));
            map->mapObjects.emplace_back(maps.back());
            map->newsObjects.emplace_back(news.back());
        }
        week = Make("Week", panel)->AddComponent<engine::Text>();
        map->weekText = week;
        // It is created outside the panel, so switching the map off and on does not affect its own
        // state.
        firstRun = Make("FirstRun");
        firstRun->SetActive(false);
        map->firstRunPanel = firstRun;
        return map;
    }
    static std::vector<int> ActiveIndexes(const std::vector<engine::GameObject*>& objects) {
        std::vector<int> active;
        for (int i = 0; i < static_cast<int>(objects.size()); ++i)
            if (objects[static_cast<std::size_t>(i)]->activeSelf()) active.push_back(i);
        return active;
    }

    engine::GameObject* panel = nullptr;
    engine::GameObject* firstRun = nullptr;
    engine::Text* week = nullptr;
    std::vector<engine::GameObject*> maps, news;
};

TEST_F(MapPanelControllerTest, EachEnableShowsOnlyTheLevelToComeAndItsWeek) {
    struct Case {
        int level;
        int index;
        const char* week;
    };
    // The level is held between 1 and 21, the index is one less and the week equals the held
    // level. Level 9 gives index 8 and week 9, level 30 gives index 20 and week 21, and -4 gives
    // index 0 and week 1. The small level at the end shows that a later enable can go back.
    const Case cases[] = {{-4, 0, "1"}, {0, 0, "1"}, {1, 0, "1"}, {21, 20, "21"}, {30, 20, "21"}, {9, 8, "9"}};
    Use({.firstMapLoad = false});
    MakeMap();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Launch().storyMode = StoryMode(CompanyMode::Base, c.level);
        panel->SetActive(true);
        EXPECT_EQ(ActiveIndexes(maps), std::vector<int>{c.index});
        EXPECT_EQ(ActiveIndexes(news), std::vector<int>{c.index});
        EXPECT_EQ(week->text, c.week);
        panel->SetActive(false);
    }
    EXPECT_FALSE(firstRun->activeSelf());
}

TEST_F(MapPanelControllerTest, FirstVisitShowsTheFirstRunPanelOnce) {
    Use({.firstMapLoad = true});
    MakeMap();
    panel->SetActive(true);
    EXPECT_TRUE(firstRun->activeSelf());
    // The flag is cleared by the enable itself, without waiting for the player to close the
    // first-run panel.
    EXPECT_FALSE(record->firstRunInfo.IsFirstMapLoad());

    // It is closed by hand here; otherwise it would still be on from the first visit and the last
    // check would say nothing.
    firstRun->SetActive(false);
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_FALSE(firstRun->activeSelf());
}

TEST_F(MapPanelControllerTest, TheBackButtonLeadsWhereTheLaunchSubModeCameFrom) {
    Use({.checkpoint = 21, .hardAvailable = true, .hardCheckpoint = 21, .levelSelection = true});
    auto* map = MakeMap();
    auto* back = Make("Back", panel);
    auto* button = back->AddComponent<engine::Button>();
    map->backButton = button;
    std::vector<engine::GameObject*> targets;
    // This order fixes the target indexes used below: 0 for Base, 1 for Hardmode and 2 for
    // LevelSelection.
    for (const CompanyMode mode : {CompanyMode::Base, CompanyMode::Hardmode, CompanyMode::LevelSelection}) {
        auto* target = back->AddComponent<Menu::UI::Modes::MapNavigationButton>();
        // All three sit on the same button object, so none may take the click by itself; one click
        // would otherwise switch on all three targets.
        target->initializeAtStart = false;
        target->CompanyMode = mode;
        targets.push_back(Make("Target" + std::to_string(static_cast<int>(mode))));
        targets.back()->SetActive(false);
        target->EnableObjects.emplace_back(targets.back());
    }
    struct Case {
        CompanyMode mode;
        int target;  // -1: none
    };
    // No navigation carries Tutorial, so its click must lead nowhere. It comes straight after
    // Base, so a listener left from that visit would switch on target 0 and be noticed.
    const Case cases[] = {{CompanyMode::Hardmode, 1}, {CompanyMode::Base, 0}, {CompanyMode::Tutorial, -1},
                          {CompanyMode::LevelSelection, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Launch().storyMode = StoryMode(c.mode, 5);
        panel->SetActive(true);
        Step();
        button->Click();
        EXPECT_EQ(ActiveIndexes(targets), c.target < 0 ? std::vector<int>{} : std::vector<int>{c.target});
        panel->SetActive(false);
        // Targets are cleared by hand because the panel does not own them, and the next case
        // expects to find only its own.
        for (auto* target : targets) target->SetActive(false);
        // Disabling must remove the listener, or clicks would pile up one navigation per visit.
        EXPECT_EQ(button->onClick.GetListenerCount(), 0u);
    }
}

using MapInTheMenuTest = menu_testing::MenuSceneFixture;

TEST_F(MapInTheMenuTest, TheBackKeyLeavesTheMapForTheModeSelection) {
    LoadMenu(Menu::Settings::MenuLoadParams::MenuLoadPoint::Map);
    ASSERT_TRUE(Shown("/Canvas/Map"));
    PressBack();
    EXPECT_FALSE(Shown("/Canvas/Map"));
    EXPECT_TRUE(Shown("/Canvas/ModeSelect"));
}

}  // namespace
