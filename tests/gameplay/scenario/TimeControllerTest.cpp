/*
 * Checks how a time controller turns pausing, slow motion and resets into the engine's global time
 * scale. A pause puts an interrupted slow motion on a stack and resuming returns to it, while
 * GetTimeState reads the state back from the scale. Advance counts real seconds, so three seconds
 * of slow motion at scale 0.5 take six of them, and time spent paused adds nothing.
 */
#include "gameplay/scenario/TimeController.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "aircraft/boosters/BoosterSources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Scenario::TimeController;
using TimeState = TimeController::TimeState;

class TimeControllerTest : public testing_support::EngineFixture {
public:
    // The sound object starts switched off, so that a freeze has to turn it on, and it is assigned
    // before the first step.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = Make("TimeController");
        sound = Make("SlowMotionSound", object);
        sound->SetActive(false);
        time = object->AddComponent<TimeController>();
        time->slowMotionSoundObject = engine::Ref<engine::GameObject>(sound);
        Step();
    }
    static float Scale() { return engine::Time::timeScale(); }

    TimeController* time = nullptr;
    engine::GameObject* sound = nullptr;
};

TEST_F(TimeControllerTest, StatesAndScales) {
    struct Case {
        float scale;
        TimeState state;
    };
    // Rounded half to even: 0.25 x 2 = 0.5 is Pause, 0.75 x 2 = 1.5 is Normal.
    for (const Case c : {Case{0.0f, TimeState::Pause}, Case{0.25f, TimeState::Pause}, Case{0.5f, TimeState::Freeze},
                         Case{0.75f, TimeState::Normal}, Case{1.0f, TimeState::Normal}}) {
        // Set on the engine, past the controller, which shows that the state is worked out from
        // the scale and not stored.
        engine::Time::set_timeScale(c.scale);
        EXPECT_EQ(TimeController::GetTimeState(), c.state) << c.scale;
    }
    // The way back gives just these three scales, so 0.25, read as Pause, would return as 0.
    EXPECT_FLOAT_EQ(TimeController::GetTimeScale(TimeState::Pause), 0.0f);
    EXPECT_FLOAT_EQ(TimeController::GetTimeScale(TimeState::Freeze), 0.5f);
    EXPECT_FLOAT_EQ(TimeController::GetTimeScale(TimeState::Normal), 1.0f);
}

// The second pause must not be stacked: a single resume would then return to a pause and leave the
// scale at 0.
TEST_F(TimeControllerTest, PauseTwiceResumeOnceIsNormalSpeed) {
    time->PauseGame(true);
    time->PauseGame(true);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(time->StackedStates().empty());
    time->PauseGame(false);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(TimeControllerTest, FreezeLastsThreeSecondsOfGameTimeWithItsSoundAndAPauseInsideLengthensIt) {
    time->Freeze(true);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_TRUE(sound->activeSelf());
    Advance(2.0f);  // 1 s of game time at half speed
    time->PauseGame(true);
    // Remembered so that the resume returns to 0.5 and not to 1.
    EXPECT_EQ(time->StackedStates(), std::vector<TimeState>{TimeState::Freeze});
    Advance(10.0f);  // paused: no game time passes
    EXPECT_TRUE(time->IsSlowMotionRunning());
    time->PauseGame(false);
    EXPECT_FLOAT_EQ(Scale(), 0.5f) << "back to slow motion";
    Advance(3.8f);  // 1.9 s more: 2.9 s in all
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_TRUE(sound->activeSelf());
    // Adds 0.2 s of game time, 3.1 s in all. Together with the check at 2.9 s this brackets the
    // three-second limit.
    Advance(0.4f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(sound->activeSelf());
    EXPECT_FALSE(time->IsSlowMotionRunning());
}

// A restart at 2 s would last until 5 s of game time and an extension until 6 s; normal speed at
// 3.1 s rules out both.
TEST_F(TimeControllerTest, ASecondFreezeNeitherRestartsNorExtends) {
    time->Freeze(true);
    Advance(4.0f);  // 2 s of game time
    time->Freeze(true);
    Advance(2.2f);  // 3.1 s
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(TimeControllerTest, FreezeWhilePausedFailsAndStaysPaused) {
    time->PauseGame(true);
    try {
        time->Freeze(true);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Can't set freeze in pause state!");
    }
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    // The refused call must leave nothing running that could change the scale later, during the
    // pause.
    EXPECT_FALSE(time->IsSlowMotionRunning());
}

TEST_F(TimeControllerTest, FreezeOffAndResetStopTheSlowMotion) {
    time->Freeze(true);
    time->Freeze(false);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(time->IsSlowMotionRunning());

    time->Freeze(true);
    time->PauseGame(true);
    // Called with the scale at 0 and Freeze on the stack, so it has to clear both. A leftover
    // entry would bring slow motion back on the next resume.
    time->ResetState();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(time->StackedStates().empty());
    time->PauseGame(false);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "nothing remembered after a reset";
}

// The booster source calls whichever controller is connected. Destruction has to end the slow
// motion and also disconnect, so that the second FreezeTime does nothing instead of reaching a
// dead object.
TEST_F(TimeControllerTest, DestroyedDuringSlowMotionLeavesNormalSpeedAndTheBoosterSourceEmpty) {
    Game::Boosters::BoosterSources::FreezeTime();
    EXPECT_FLOAT_EQ(Scale(), 0.5f) << "the booster reaches the controller";
    runtime->Destroy(&time->gameObject());
    Step();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    Game::Boosters::BoosterSources::FreezeTime();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

}  // namespace
