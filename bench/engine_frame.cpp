// Frame cost of the engine core: 1,000 objects each with one Update and one 0.02-s repeating timer, and 1,000
// routines waiting on WaitForSeconds.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace {
using namespace engine;

class Worker : public Behaviour {
    // InvokeRepeating in Start finds Tick by this name, so a rename must change the string there
    // too.
    WL_METHODS(Worker, Behaviour, WL_METHOD(Worker, Tick))
public:
    float accumulated = 0.0f;
    int ticks = 0;
    void Tick() { ++ticks; }
    Routine Wait() {
        for (;;) co_await WaitForSeconds(0.1f);
    }

protected:
    // The period equals the benchmark's 0.02-s frame, so each timer falls due about once per
    // frame.
    void Start() override { InvokeRepeating("Tick", 0.02f, 0.02f); }
    void Update() override { accumulated += Time::deltaTime(); }
};

class Waiter : public Behaviour {
public:
    Routine Wait() {
        // The loop never ends, so every object keeps one routine waiting. All are started together
        // and 0.1 s is five frames, so they wake in bunches about every fifth frame and the
        // reported time averages busy and idle frames.
        for (;;) co_await WaitForSeconds(0.1f);
    }

protected:
    void Start() override { StartCoroutine(Wait()); }
};

template <typename T>
void FrameOf1000(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Runtime runtime;
    for (int i = 0; i < 1000; ++i) runtime.CreateObject("Object" + std::to_string(i))->AddComponent<T>();
    for (int i = 0; i < 10; ++i) runtime.Frame(0.02f);  // starts done, timers running
    for (auto _ : state) runtime.Frame(0.02f);
    // kIsRate divides the simulated seconds by the measured time: 1000 frames are 20 s of game
    // time, so 0.1 s measured gives 200.
    state.counters["realtime_x"] = benchmark::Counter(0.02 * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}

void UpdateAndTimer(benchmark::State& state) { FrameOf1000<Worker>(state); }
void WaitingRoutines(benchmark::State& state) { FrameOf1000<Waiter>(state); }

BENCHMARK(UpdateAndTimer)->Unit(benchmark::kMicrosecond);
BENCHMARK(WaitingRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
