/*
 * Checks that the statistics panel copies the player's progress record into its texts when it is
 * enabled. The first test wires a panel by hand and compares the texts with the values set in the
 * record. The second goes through the loaded menu scene, where a button opens the panel and the
 * back key closes it. Since the texts are filled on enabling, the record has to be written before
 * the panel is shown.
 */
#include "menu/shell/StatisticsPanel.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "foundation/common/NumberFormat.h"
#include "foundation/settings/MainSettingsManager.h"
#include "engine/ui/Button.h"
#include "tests/foundation/FoundationFixture.h"
#include "tests/menu/MenuSceneFixture.h"

namespace {

class StatisticsPanelTest : public foundation_test::FoundationFixture {};

TEST_F(StatisticsPanelTest, EachEnableFillsTheTextsFromTheProgressRecord) {
    // The progress record is reached through the settings manager, so a loaded one must exist
    // before the reference below is taken.
    MakeLoadedManager();
    auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
    auto* object = Make("Statistics");
    // Kept inactive while its texts are wired and the record is filled, so that the first fill
    // happens at a moment the test chooses.
    object->SetActive(false);
    auto* panel = object->AddComponent<Menu::StatisticsPanel>();
    const auto text = [&](const char* name) { return engine::MakeRef(Make(name, object)->AddComponent<engine::Text>()); };
    panel->flightsCountText = text("Flights");
    panel->deathsCountText = text("Deaths");
    panel->totalDistanceText = text("Distance");
    panel->successfulBoardingText = text("Landings");
    panel->bombsDroppedText = text("Bombs");
    // Kill texts are matched to the record by enemy tag. `Device` gets a text but no kills, which
    // shows that a tag without kills reads as "0" and is not left blank.
    panel->killComponents = {{::Game::Params::EnemyTags::Soldier, text("Soldiers")},
                             {::Game::Params::EnemyTags::Device, text("Devices")}};

    statistics.SetFlightsCount(12);
    statistics.SetDeathsCount(3);
    statistics.SetTotalDistance(1234.567f);
    statistics.SetSuccessfulBoarding(7);
    statistics.SetBombsDropped(40);
    statistics.UpdateKillStats(::Game::Params::EnemyTags::Soldier, 25, false);
    object->SetActive(true);
    EXPECT_EQ(panel->flightsCountText.Get()->text, "12");
    EXPECT_EQ(panel->deathsCountText.Get()->text, "3");
    // The expected text comes from the shared formatter with two decimals, so the test fixes the
    // precision without repeating the number format.
    EXPECT_EQ(panel->totalDistanceText.Get()->text, Common::Extensions::ToDistanceString(1234.567f, 2));
    EXPECT_EQ(panel->successfulBoardingText.Get()->text, "7");
    EXPECT_EQ(panel->bombsDroppedText.Get()->text, "40");
    EXPECT_EQ(panel->killComponents[0].component.Get()->text, "25");
    EXPECT_EQ(panel->killComponents[1].component.Get()->text, "0");

    statistics.SetFlightsCount(13);
    // The panel is switched off and on because a changed record reaches the texts through the
    // enable step.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(panel->flightsCountText.Get()->text, "13");
}

using StatisticsPanelInTheMenuTest = menu_testing::MenuSceneFixture;

TEST_F(StatisticsPanelInTheMenuTest, TheStartScreenOpensItFilledAndTheBackKeyClosesIt) {
    LoadMenu();
    auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
    // Both values are written before the button is clicked, as the panel reads them when it opens.
    statistics.SetFlightsCount(17);
    statistics.UpdateKillStats(::Game::Params::EnemyTags::Soldier, 4, false);

    auto* open = engine::GameObject::Find("/Canvas/StartScreen/UiContainer/StatisticsButton");
    ASSERT_NE(open, nullptr);
    open->GetComponent<engine::Button>()->Click();
    Step();
    auto* panel = engine::GameObject::Find("/Canvas/StatisticsPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->FindChild("Flights/Value")->GetComponent<engine::Text>()->text, "17");
    EXPECT_EQ(panel->FindChild("KillsSoldier/Value")->GetComponent<engine::Text>()->text, "4");

    PressBack();
    EXPECT_FALSE(Shown("/Canvas/StatisticsPanel"));
    // The back press must close the statistics panel alone and leave the start screen behind it
    // showing.
    EXPECT_TRUE(Shown("/Canvas/StartScreen/UiContainer"));
}

}  // namespace
