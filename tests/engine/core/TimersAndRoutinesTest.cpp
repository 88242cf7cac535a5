/*
 * Tests what the runtime does later on a component's behalf: timers started by name, ownerless
 * delayed actions, coroutines and work posted from another thread. A Ticker component supplies the
 * callbacks and routines and records what ran and in which frame. The tests schedule something,
 * advance frames of 0.02 s and compare the records. Frame counting starts at 0 before the first
 * Step, so an entry such as "next@1" means the first frame after starting.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class Ticker : public Behaviour {
    // Makes these methods reachable by their text name. Invoke with a name that is not listed here
    // logs a warning.
    WL_METHODS(Ticker, Behaviour, WL_METHOD(Ticker, Tick), WL_METHOD(Ticker, Other), WL_METHOD(Ticker, CancelSelf),
               WL_METHOD(Ticker, ScheduleZero), WL_METHOD(Ticker, Throw))
public:
    std::vector<std::string> calls;
    // Holds the frame number of each Tick, so tests can check when it fired as well as how often.
    std::vector<std::int64_t> tickFrames;
    void Tick() {
        calls.push_back("Tick");
        tickFrames.push_back(Time::frameCount());
    }
    void Other() { calls.push_back("Other"); }
    void CancelSelf() {
        calls.push_back("CancelSelf");
        // Cancels the timer that is calling this method at that very moment.
        CancelInvoke("CancelSelf");
    }
    int throws = 0;
    void Throw() {
        // Counted before the throw, so the number of attempts is known even though no call
        // completes.
        ++throws;
        throw std::runtime_error("Missle speed is to low!");
    }
    void ScheduleZero() {
        calls.push_back("ScheduleZero");
        // Adds a timer that is already due while the timer pass is still running.
        Invoke("Other", 0.0f);
    }

    // Routines, written as members taking parameters by value.
    std::vector<std::string> log;
    // The routine can outlive the call that created it, so parameters are copied into its frame; a
    // reference to a temporary would dangle after the first wait.
    Routine Seconds(float s) {
        co_await WaitForSeconds(s);
        log.push_back("seconds@" + std::to_string(Time::frameCount()));
    }
    Routine Realtime(float s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("realtime@" + std::to_string(Time::frameCount()));
    }
    // Only the pointer is copied. The flag is read again on later frames, so it must stay valid
    // until the routine finishes.
    Routine Until(const bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        log.push_back("until@" + std::to_string(Time::frameCount()));
    }
    Routine While(const bool* flag) {
        co_await WaitWhile([flag] { return *flag; });
        log.push_back("while@" + std::to_string(Time::frameCount()));
    }
    // Passes through the different resume points in turn and logs at each. The "in" or "out" entry
    // tells whether the third part really resumed inside a fixed step.
    Routine Frames() {
        log.push_back("start@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("next@" + std::to_string(Time::frameCount()));
        co_await WaitForFixedUpdate();
        log.push_back(std::string("fixed:") + (Runtime::Current().InFixedStep() ? "in" : "out"));
        co_await WaitForEndOfFrame();
        log.push_back("end@" + std::to_string(Time::frameCount()));
    }
    Routine Inner() {
        log.push_back("inner-begin");
        co_await NextFrame();
        log.push_back("inner-end");
    }
    Routine Outer() {
        // Awaiting another routine runs it up to its first wait right away and resumes here once
        // it has finished.
        co_await Inner();
        log.push_back("outer-after");
    }
    // Never finishes by itself, and adds one entry per frame after the one it was started in.
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
};

class Timers : public testing_support::EngineFixture {
public:
    Ticker* ticker = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        ticker = Make("T")->AddComponent<Ticker>();
    }
};

TEST_F(Timers, ZeroDelayRunsAtTheNextPassNotReentrantly) {
    ticker->InvokeRepeating("ScheduleZero", 0.0f, 1.0f);
    Step();
    EXPECT_EQ(ticker->calls, (std::vector<std::string>{"ScheduleZero"}));
    // ScheduleZero repeats only after 1 s, so the new entry is the call it queued in the previous
    // frame.
    Step();
    EXPECT_EQ(ticker->calls, (std::vector<std::string>{"ScheduleZero", "Other"}));
}

TEST_F(Timers, AnExceptionInOneCallIsLoggedAndTheRepeatingTimerGoesOn) {
    // Without this the first throw would not simply be logged, and the later calls could not be
    // counted.
    runtime->SetExceptionsFatal(false);
    ticker->InvokeRepeating("Throw", 0.0f, 0.1f);
    ticker->InvokeRepeating("Tick", 0.0f, 0.1f);
    Advance(0.45f);  // calls at 0, 0.1, 0.2, 0.3 and 0.4 s
    EXPECT_EQ(ticker->throws, 5);
    EXPECT_EQ(ticker->calls.size(), 5u);  // the other timer of the same pass runs as well
    EXPECT_TRUE(ticker->IsInvoking("Throw"));
    EXPECT_EQ(log->Count(LogType::Exception), 5u);
    EXPECT_TRUE(log->Contains(LogType::Exception, "Missle speed is to low!"));
}

TEST_F(Timers, RepeatingPeriodThatIsNoTimeIsRefusedWithAnError) {
    // Each of these would fire without end in the catch-up loop of one frame.
    for (float period : {0.0f, -0.02f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                         1e-7f}) {
        log->Clear();
        ticker->InvokeRepeating("Tick", 0.0f, period);
        EXPECT_FALSE(ticker->IsInvoking("Tick")) << period;
        EXPECT_TRUE(log->Contains(LogType::Error, "/T:")) << period;
        EXPECT_TRUE(log->Contains(LogType::Error, ".Tick refused")) << period;
        int fired = 0;
        // Every returns id 0 when it refuses a timer, with or without an owner.
        EXPECT_EQ(runtime->Every(0.0f, period, [&] { ++fired; }, ticker), 0u) << period;
        EXPECT_EQ(runtime->Every(0.0f, period, [&] { ++fired; }), 0u) << period;
        Step();
        EXPECT_TRUE(ticker->tickFrames.empty()) << period;
        EXPECT_EQ(fired, 0) << period;
    }
    // A small positive period still runs.
    ticker->InvokeRepeating("Tick", 0.0f, 0.01f);
    Step();
    // With a period of 0.01 s and a frame of 0.02 s, calls are due at 0, 0.01 and 0.02 s; the end
    // of the frame is included.
    EXPECT_EQ(ticker->tickFrames.size(), 3u);
}

TEST_F(Timers, WaitOfZeroOrLessYieldsOneFrame) {
    for (float wait : {0.0f, -1.0f}) {
        ticker->log.clear();
        const auto frame = Time::frameCount();
        ticker->StartCoroutine(ticker->Seconds(wait));
        // The routine has started but is suspended at its wait, even for a negative time.
        EXPECT_TRUE(ticker->log.empty()) << wait;
        Step();
        EXPECT_EQ(ticker->log, (std::vector<std::string>{"seconds@" + std::to_string(frame + 1)})) << wait;
    }
}

TEST_F(Timers, CancelInsideCallbackStopsCatchUp) {
    // A period shorter than the frame fires several times a frame; cancelling stops the rest at once.
    ticker->InvokeRepeating("CancelSelf", 0.0f, 0.001f);
    // About 21 calls fall due in this frame, at 0, 0.001 and so on to 0.02 s, but the first one
    // cancels the rest.
    Step();
    Step(3);
    EXPECT_EQ(ticker->calls.size(), 1u);
    EXPECT_FALSE(ticker->IsInvoking("CancelSelf"));
}

TEST_F(Timers, SeveralRepeatsUnderOneNameAndCancelAll) {
    ticker->InvokeRepeating("Tick", 0.0f, 0.02f);
    ticker->InvokeRepeating("Tick", 0.0f, 0.02f);
    ticker->Invoke("Other", 0.1f);
    Step(1);  // each fires for t=0 and t=0.02
    EXPECT_EQ(ticker->tickFrames.size(), 4u);
    EXPECT_TRUE(ticker->IsInvoking("Tick"));
    // Cancelling by name removes both timers of that name and leaves Other pending, which the call
    // without arguments still reports.
    ticker->CancelInvoke("Tick");
    EXPECT_FALSE(ticker->IsInvoking("Tick"));
    EXPECT_TRUE(ticker->IsInvoking());
    Step(10);
    EXPECT_EQ(ticker->tickFrames.size(), 4u);
    EXPECT_EQ(std::count(ticker->calls.begin(), ticker->calls.end(), "Other"), 1);
}

TEST_F(Timers, FastTimerFiresOncePerPeriodInTimeOrder) {
    ticker->InvokeRepeating("Tick", 0.005f, 0.005f);
    // Due at 0.005, 0.01, 0.015 and 0.02 s, which makes four calls in a single frame.
    Step(1, 0.02f);
    EXPECT_EQ(ticker->tickFrames.size(), 4u);
}

TEST_F(Timers, NothingAtTimeScaleZero) {
    ticker->InvokeRepeating("Tick", 0.0f, 0.02f);
    // Even the call due at 0 must wait, because game time has to move before timers are looked at.
    // Fixed steps stand still as well.
    runtime->SetTimeScale(0.0f);
    const auto steps = runtime->FixedStepCount();
    Step(50);
    EXPECT_TRUE(ticker->tickFrames.empty());
    EXPECT_EQ(runtime->FixedStepCount(), steps);
    runtime->SetTimeScale(1.0f);
    Step();  // t=0 and t=0.02 have now passed
    EXPECT_EQ(ticker->tickFrames.size(), 2u);
}

TEST_F(Timers, LockstepWithTheFixedStepOver10000Frames) {
    ticker->InvokeRepeating("Tick", 0.02f, 0.02f);
    Step(10000);
    EXPECT_EQ(ticker->tickFrames.size(), 10000u);
    EXPECT_EQ(runtime->FixedStepCount(), 10000);
    // 10000 frames of 0.02 s are exactly 200 s. Any rounding that built up would sooner or later
    // put a tick in the wrong frame, which the loop below would catch.
    EXPECT_EQ(runtime->GameTimeMicros(), 200'000'000);
    for (std::size_t i = 0; i < ticker->tickFrames.size(); ++i) ASSERT_EQ(ticker->tickFrames[i], std::int64_t(i + 1));
}

TEST_F(Timers, UnknownNameWarnsAndDisableEndsTimers) {
    ticker->Invoke("Missing", 0.0f);
    EXPECT_TRUE(log->Contains(LogType::Warning, "Missing"));
    ticker->InvokeRepeating("Tick", 0.0f, 0.02f);
    // Disabling drops pending timers at once, so the call due at 0 never happens.
    ticker->set_enabled(false);
    EXPECT_FALSE(ticker->IsInvoking());
    Step(3);
    EXPECT_TRUE(ticker->tickFrames.empty());
}

TEST_F(Timers, DelayedActionWithoutOwner) {
    int fired = 0;
    runtime->After(0.05f, [&] { ++fired; });
    // Adds 10 rather than 1, so a cancelled timer that fired anyway would be visible in the total.
    const auto id = runtime->After(0.05f, [&] { fired += 10; });
    runtime->CancelTimer(id);
    // Two frames reach 0.04 s, short of the 0.05 s delay; the third reaches 0.06 s.
    Step(2);
    EXPECT_EQ(fired, 0);
    Step(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(Timers, EachAwaitable) {
    bool until = false, whileFlag = true;
    ticker->StartCoroutine(ticker->Seconds(0.1f));
    ticker->StartCoroutine(ticker->Until(&until));
    ticker->StartCoroutine(ticker->While(&whileFlag));
    ticker->StartCoroutine(ticker->Frames());
    // StartCoroutine runs a routine up to its first wait, so Frames has logged already while the
    // other three are still silent.
    EXPECT_EQ(ticker->log, (std::vector<std::string>{"start@0"}));
    Step(1);  // frame 1
    EXPECT_EQ(ticker->log, (std::vector<std::string>{"start@0", "next@1"}));
    Step(1);  // frame 2: the fixed step, then the end of that frame
    EXPECT_EQ(ticker->log, (std::vector<std::string>{"start@0", "next@1", "fixed:in", "end@2"}));
    // Both flags change after frame 2, so their routines resume in frame 3. The 0.1 s wait ends in
    // frame 5.
    until = true;
    whileFlag = false;
    Step(1);
    Step(2);
    EXPECT_EQ(ticker->log, (std::vector<std::string>{"start@0", "next@1", "fixed:in", "end@2", "until@3",
                                                     "while@3", "seconds@5"}));
}

TEST_F(Timers, SecondsAreScaledRealtimeIsNot) {
    // Each frame now adds 0.01 s of game time but still 0.02 s of real time, so 0.1 s takes 10
    // frames scaled and 5 unscaled.
    runtime->SetTimeScale(0.5f);
    ticker->StartCoroutine(ticker->Seconds(0.1f));
    ticker->StartCoroutine(ticker->Realtime(0.1f));
    Step(5);
    EXPECT_EQ(ticker->log, (std::vector<std::string>{"realtime@5"}));
    Step(5);
    EXPECT_EQ(ticker->log, (std::vector<std::string>{"realtime@5", "seconds@10"}));
}

TEST_F(Timers, NestedRoutineRunsAtOnceAndOuterGoesOnAfterIt) {
    ticker->StartCoroutine(ticker->Outer());
    EXPECT_EQ(ticker->log, (std::vector<std::string>{"inner-begin"}));
    // The outer routine continues in the same frame in which the inner one ends, with no extra
    // frame between them.
    Step();
    EXPECT_EQ(ticker->log, (std::vector<std::string>{"inner-begin", "inner-end", "outer-after"}));
}

TEST_F(Timers, RoutinesStopOnDisableDestroyAndStop) {
    auto handle = ticker->StartCoroutine(ticker->Forever());
    Step(2);
    EXPECT_EQ(ticker->log.size(), 2u);
    ticker->StopCoroutine(handle);
    Step(2);
    EXPECT_EQ(ticker->log.size(), 2u);

    ticker->StartCoroutine(ticker->Forever());
    // Deactivating the object ends its routines for good; activating it again does not bring them
    // back, so the count stays at 2.
    ticker->gameObject().SetActive(false);
    ticker->gameObject().SetActive(true);
    Step(2);
    EXPECT_EQ(ticker->log.size(), 2u);

    ticker->StartCoroutine(ticker->Forever());
    Step(1);
    EXPECT_EQ(ticker->log.size(), 3u);
    Ref<Ticker> ref(ticker);
    runtime->Destroy(&ticker->gameObject());
    Step(1);  // still resumed in this frame, then destroyed at its end
    EXPECT_FALSE(ref);
    Step(3);  // a routine resumed after its owner is gone would write freed memory (the sanitizer build sees it)
}

TEST_F(Timers, MainThreadQueueRunsOnALaterFrame) {
    int ran = 0;
    std::thread worker([&] { runtime->Post([&] { ++ran; }); });
    // Joining first guarantees that the work is queued before the Step. The worker only posts; the
    // increment itself runs during Step on this thread.
    worker.join();
    Step();
    EXPECT_EQ(ran, 1);
    runtime->Post([&] { ++ran; });
    // Posting from the main thread also queues the work instead of running it on the spot.
    EXPECT_EQ(ran, 1);
    Step();
    EXPECT_EQ(ran, 2);
}

}  // namespace
