/*
 * Raises game-end events at a panel component and checks how it answers: which of the event's
 * actions it runs, what it remembers of the last end and when it saves. The fixture builds the
 * services first and the panel after them. The tests then reach the panel through the event
 * manager and read its counters and the stored settings.
 */
#include "gameplay/scenario/EndPanelStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/EventManager.h"
#include "gameplay/modes/GameEnd.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

using Game::Modes::GameEndArgs;
using Game::Modes::GameEndType;
using Game::Scenario::EndPanelStandIn;

class EndPanelStandInTest : public scenario_test::ScenarioFixture {
public:
    void SetUp() override {
        ScenarioFixture::SetUp();
        MakeServices();
        panel = Make("EndPanel")->AddComponent<EndPanelStandIn>();
    }
    // Reads the stored document, not the settings in memory, so an unsaved change does not show. A
    // missing money entry gives -1.
    static int StoredMoney() { return StoredDocument("GameSettings")["playerInfo"].value("_money", -1); }

    EndPanelStandIn* panel = nullptr;
};

TEST_F(EndPanelStandInTest, RunsTheActionsBeforeAndAfterOpeningThenSavesAtOnceAndNeverTheLeaveAction) {
    std::vector<std::string> steps;
    Core::EventManager::RaiseEvent(
        Core::EventType::GameEnd,
        GameEndArgs(
            GameEndType::Company, true, [&] { steps.push_back("before"); },
            [&] {
                steps.push_back("shown");
                // A change the record's setter queues: written by the panel's save, not by the end of the frame.
                Settings::MainSettingsManager::GameSettings().playerInfo.SetMoney(321);
            },
            [&] { steps.push_back("leave"); }));
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "shown"}));
    // No frame has been stepped since the event, so 321 can only be stored if raising the event
    // led to the save.
    EXPECT_EQ(StoredMoney(), 321);
    EXPECT_EQ(panel->EndsSeen(), 1u);
    EXPECT_EQ(panel->LastType(), std::optional(GameEndType::Company));
    EXPECT_TRUE(panel->LastSuccess());
}

TEST_F(EndPanelStandInTest, AnEndWithoutActionsIsShownAndADisabledStandInHearsNothing) {
    Core::EventManager::RaiseEvent(Core::EventType::GameEnd, {GameEndType::AirFight, false});
    EXPECT_EQ(panel->EndsSeen(), 1u);
    EXPECT_EQ(panel->LastType(), std::optional(GameEndType::AirFight));
    EXPECT_FALSE(panel->LastSuccess());

    panel->gameObject().SetActive(false);
    Core::EventManager::RaiseEvent(Core::EventType::GameEnd, GameEndArgs(GameEndType::Free, true));
    EXPECT_EQ(panel->EndsSeen(), 1u);
    // No handler is left, so the disabled panel has unsubscribed and is not merely ignoring the
    // event.
    EXPECT_EQ(Core::EventManager::HandlerCount(Core::EventType::GameEnd), 0u);
}

}  // namespace
