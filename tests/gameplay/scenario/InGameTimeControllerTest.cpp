/*
 * Checks that play time is added to the statistics in steps of five seconds of scaled game time,
 * by advancing the clock and comparing the stored count with its starting value.
 */
#include "gameplay/scenario/InGameTimeController.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Time.h"
#include "tests/gameplay/scenario/ScenarioFixture.h"

namespace {

using namespace scenario_test;
using Game::Scenario::InGameTimeController;

TEST(InGameTimeControllerOrder, StartsLastInASortedList) {
    InGameTimeController controller;
    EXPECT_EQ(controller.SortId(), std::numeric_limits<std::int16_t>::max());
}

class InGameTimeControllerTest : public ScenarioFixture {};

TEST_F(InGameTimeControllerTest, AddsFiveSecondsEveryFiveSecondsOfGameTimeAndNothingWhilePausedOrAfterDestruction) {
    MakeServices();
    auto* playTime = Make("Company")->AddComponent<InGameTimeController>();
    playTime->Initialize();
    const int start = Statistics().InGameTimeCount();
    Advance(4.9f);
    EXPECT_EQ(Statistics().InGameTimeCount(), start);
    // 4.9 + 0.2 = 5.1 seconds, just past the first step.
    Advance(0.2f);
    EXPECT_EQ(Statistics().InGameTimeCount(), start + 5);
    engine::Time::set_timeScale(0.0f);
    Advance(20.0f);
    EXPECT_EQ(Statistics().InGameTimeCount(), start + 5);
    engine::Time::set_timeScale(1.0f);
    // The paused 20 seconds count for nothing, so the total is now 5.1 + 5.0 = 10.1 and the second
    // step is due.
    Advance(5.0f);
    EXPECT_EQ(Statistics().InGameTimeCount(), start + 10);
    runtime->Destroy(&playTime->gameObject());
    Advance(10.0f);
    EXPECT_EQ(Statistics().InGameTimeCount(), start + 10);
}

}  // namespace
