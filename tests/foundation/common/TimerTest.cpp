/*
 * Drives a countdown timer through simulated frames and records every event it raises, with its
 * kind, the seconds left and the game time. The usual order is to initialise the timer, clear the
 * list, since initialising raises events too, and then start it or change its time. Starting only
 * schedules the countdown; the first tick comes with the next step and later ones a second apart.
 * Some tests call the timer directly and need no frames at all.
 */
#include "foundation/common/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

using Common::Timer;

class TimerTest : public testing_support::EngineFixture {
protected:
    // The value and the time are taken while the event is being raised, so they show what a
    // listener would see at that moment.
    struct Event {
        char kind;  // 'v' value update, 'e' end, 't' tick
        std::int64_t value;
        float time;
    };

    // The handlers write into the fixture's one list, so a test that makes several timers has to
    // destroy each before the next.
    Timer& MakeTimer(bool stopOnTimeEnd = false) {
        auto& timer = *Make("Clock")->AddComponent<Timer>();
        timer.stopOnTimeEnd = stopOnTimeEnd;
        timer.onValueUpdate.Connect([this, &timer] { events.push_back({'v', timer.RemainingSeconds(), Now()}); });
        timer.onTimeEnd.Connect([this, &timer] { events.push_back({'e', timer.RemainingSeconds(), Now()}); });
        timer.onTimeTick.Connect([this, &timer] { events.push_back({'t', timer.RemainingSeconds(), Now()}); });
        return timer;
    }
    static float Now() { return engine::Time::time(); }
    // Returns a copy, so ticks that come later do not change a result already taken.
    std::vector<Event> Ticks() const {
        std::vector<Event> ticks;
        for (const auto& e : events)
            if (e.kind == 't') ticks.push_back(e);
        return ticks;
    }
    int Count(char kind) const {
        int n = 0;
        for (const auto& e : events) n += e.kind == kind;
        return n;
    }

    std::vector<Event> events;
};

TEST_F(TimerTest, CountsDownFromTheFirstTickAtOnceThenEverySecond) {
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop ? "stopOnTimeEnd" : "keeps ticking");
        events.clear();
        auto& timer = MakeTimer(stop);
        timer.Initialize(3);
        events.clear();
        timer.SetIsRunning(true);
        const float started = Now();

        Step(1);  // the first tick needs no wait
        ASSERT_EQ(Ticks().size(), 1u);
        EXPECT_EQ(timer.RemainingSeconds(), 2);
        // The first step took 3 to 2; these two seconds bring the ticks to 1 and 0, and the end
        // event comes with the last.
        Advance(2.0f);
        const auto ticks = Ticks();
        ASSERT_EQ(ticks.size(), 3u);
        EXPECT_EQ(ticks[1].value, 1);
        EXPECT_EQ(ticks[2].value, 0);
        EXPECT_NEAR(ticks[1].time - started, 1.0f, 1e-4f);
        EXPECT_NEAR(ticks[2].time - started, 2.0f, 1e-4f);
        // Leaves room for a single frame, far less than the second between ticks.
        EXPECT_LT(ticks[0].time - started, 0.03f);
        EXPECT_EQ(Count('e'), 1);
        EXPECT_EQ(timer.IsRunning(), !stop);

        Advance(2.0f);
        if (stop) {
            EXPECT_EQ(Ticks().size(), 3u);
        } else {
            // At zero it goes on raising every event once a second until someone stops it.
            EXPECT_EQ(Ticks().size(), 5u);
            // The end was raised on reaching zero and again on each of the two ticks after it,
            // while the value stayed at zero.
            EXPECT_EQ(Count('e'), 3);
            EXPECT_EQ(Count('v'), 5);
            EXPECT_EQ(timer.RemainingSeconds(), 0);
        }
        // A timer that was not stopped would go on writing into the list during the next round.
        runtime->DestroyImmediate(&timer.gameObject());
    }
}

TEST_F(TimerTest, EventsOfOneTickComeValueFirstThenEndThenTick) {
    auto& timer = MakeTimer();
    timer.Initialize(1);
    events.clear();
    // Called directly, with the timer not started, to see the events of exactly one tick, here
    // from 1 to 0.
    timer.Tick();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, 'v');
    EXPECT_EQ(events[1].kind, 'e');
    EXPECT_EQ(events[2].kind, 't');
}

TEST_F(TimerTest, StartingARunningTimerAgainDoesNotReschedule) {
    auto& timer = MakeTimer();
    timer.Initialize(10);
    timer.SetIsRunning(true);
    timer.SetIsRunning(true);
    Step(1);
    EXPECT_EQ(timer.RemainingSeconds(), 9);
    Advance(0.5f);
    // A new schedule would tick at once and leave 8. The 0.5 and 0.4 seconds together stay below
    // one second, so the old schedule has no tick due either.
    timer.SetIsRunning(true);
    Advance(0.4f);
    EXPECT_EQ(timer.RemainingSeconds(), 9);
    EXPECT_EQ(Ticks().size(), 1u);
}

TEST_F(TimerTest, ChangesThatWouldGoBelowZeroStopAtZeroAndEnd) {
    struct Case {
        const char* name;
        std::int64_t start;
        std::int64_t add;
        std::int64_t expected;
        int ends;
    };
    // The result stops at zero: 3 - 5 gives 0 and one end event, as does landing on zero exactly
    // with 3 - 3. INT64_MIN is the largest decrement the type can hold.
    const Case cases[] = {
        {"AddTime(-5) at 3", 3, -5, 0, 1},
        {"AddTime(-3) at 3", 3, -3, 0, 1},
        {"AddTime(-2) at 3", 3, -2, 1, 0},
        {"AddTime(+4) at 3", 3, 4, 7, 0},
        {"a huge decrement", 3, INT64_MIN, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        auto& timer = MakeTimer();
        timer.Initialize(c.start);
        events.clear();
        timer.AddTime(c.add);
        EXPECT_EQ(timer.RemainingSeconds(), c.expected);
        // One value event for each change, also when the result was cut off at zero. The timer is
        // not running, so the end event does not depend on ticking.
        EXPECT_EQ(Count('v'), 1);
        EXPECT_EQ(Count('e'), c.ends);
        runtime->DestroyImmediate(&timer.gameObject());
    }
}

TEST_F(TimerTest, InitializeAtOrBelowZeroEndsAtOnceWithoutStarting) {
    for (const std::int64_t start : {0, -4}) {
        events.clear();
        auto& timer = MakeTimer(true);
        timer.Initialize(start);
        // A value event and an end event, but no tick, since no second was counted. A negative
        // start is treated as zero.
        ASSERT_EQ(events.size(), 2u) << start;
        EXPECT_EQ(events[0].kind, 'v');
        EXPECT_EQ(events[1].kind, 'e');
        EXPECT_EQ(timer.RemainingSeconds(), 0);
        EXPECT_EQ(timer.Value(), Common::Extensions::EarliestDateTime());
        EXPECT_FALSE(timer.IsRunning());
        runtime->DestroyImmediate(&timer.gameObject());
    }
}

TEST_F(TimerTest, ValueIsTheRemainingTimeAfterTheEarliestDate) {
    auto& timer = MakeTimer();
    timer.Initialize(3725);
    using namespace std::chrono;
    // 3725 = 3600 + 120 + 5, so the value reads as 1:02:05 after the earliest date.
    EXPECT_EQ(timer.Value() - Common::Extensions::EarliestDateTime(), hours(1) + minutes(2) + seconds(5));
}

TEST_F(TimerTest, NoTicksWhileTheTimeScaleIsZero) {
    auto& timer = MakeTimer();
    timer.Initialize(5);
    runtime->SetTimeScale(0.0f);
    timer.SetIsRunning(true);
    // Even the first tick, which otherwise comes with the next step, waits for game time to move.
    Advance(3.0f);
    EXPECT_EQ(timer.RemainingSeconds(), 5);
    runtime->SetTimeScale(1.0f);
    // Only one tick follows: the three paused seconds are not made up for.
    Step(1);
    EXPECT_EQ(timer.RemainingSeconds(), 4);
}

TEST_F(TimerTest, StoppingCancelsTheTick) {
    auto& timer = MakeTimer();
    timer.Initialize(5);
    timer.SetIsRunning(true);
    Step(1);
    timer.SetIsRunning(false);
    // The tick due a second after the first would fall in this time, so 4 shows that it was
    // cancelled.
    Advance(3.0f);
    EXPECT_EQ(timer.RemainingSeconds(), 4);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerTest, DisablingEndsTheTickAndARestartResumesFromTheValue) {
    auto& timer = MakeTimer();
    timer.Initialize(5);
    timer.SetIsRunning(true);
    Step(1);
    // Switching the object off stops the timer for good; switching it on again does not start it.
    timer.gameObject().SetActive(false);
    EXPECT_FALSE(timer.IsRunning());
    Advance(2.0f);
    timer.gameObject().SetActive(true);
    Advance(2.0f);
    EXPECT_EQ(timer.RemainingSeconds(), 4);  // nothing restarted it

    // Starting again needs no new Initialize. It goes on from 4, and the immediate first tick
    // makes it 3.
    timer.SetIsRunning(true);
    Step(1);
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_EQ(timer.RemainingSeconds(), 3);
}

TEST_F(TimerTest, AnInactiveTimerCannotStart) {
    auto& timer = MakeTimer();
    timer.Initialize(5);
    timer.gameObject().SetActive(false);
    // The request is dropped without an error, and the timer stays stopped.
    timer.SetIsRunning(true);
    EXPECT_FALSE(timer.IsRunning());
}

}  // namespace
