/*
 * Checks that a handler placed beside a control point records the start events of that checkpoint
 * when a landing succeeds, and that it disconnects when removed.
 */
#include "gameplay/control_points/EnterCheckPointHandler.h"
#include "gameplay/control_points/NullPointControl.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace levels_test {
namespace {

using EnterCheckPointHandlerTest = LevelsFixture;

TEST_F(EnterCheckPointHandlerTest, EachLandingRegistersItsCheckpointsAnalyticsEvents) {
    auto* object = Make("Start");
    auto* point = object->AddComponent<CP::NullPointControl>();
    object->AddComponent<CP::EnterCheckPointHandler>();
    point->SuccessLand(false);
    auto started = Progress().firstRunInfo.firebaseEventsInfo.CheckPointStarted();
    // -4 is the number of the null point itself, so the events are filed under the landed point.
    EXPECT_TRUE(started.HasBeenAlreadyStarted(-4));

    runtime->DestroyImmediate(object->GetComponent<CP::EnterCheckPointHandler>());
    EXPECT_EQ(point->onSuccessLanded.Count(), 0u) << "the handler leaves with its component";
}

TEST_F(EnterCheckPointHandlerTest, WithoutAPointBesideItIsAnError) {
    auto* object = Make("Lonely");
    // The point is looked up while the component is being added, so it has to be on the object
    // first.
    EXPECT_THROW(object->AddComponent<CP::EnterCheckPointHandler>(), std::invalid_argument);
}

}  // namespace
}  // namespace levels_test
