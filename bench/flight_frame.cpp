// Frame cost of flying: the development range with one fighter (BF109) in flight from height 100, every part,
// armor, surface, timer and the flight controls live. "finger:0": the stick let go (it steers on to its last
// direction, about level), the airplane's own frame; "finger:1": a finger holds the stick and moves it every frame,
// which adds the UI event system's hit test of that touch. Reported per 0.02-s frame: the whole frame, the physics step
// inside it ("physics_us") and Box2D's own b2World::Step ("box2d_us"). Target: at most 30 us per frame, with the
// finger held as well (a player always holds the stick).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "bench/support/RangeFlight.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace {
using namespace engine;
using bench_support::Body;
using bench_support::Stick;

void FlightFrame(benchmark::State& state) {
    const auto data = bench_support::PrepareGame("wingline-bench-flight");
    {
        Runtime runtime;
        if (const std::string error = bench_support::ClimbTo100(runtime); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        // Without a finger the stick keeps steering to its last direction (level); with one the frame also pays for
        // the UI's hit test of the held touch.
        const bool fingerHeld = state.range(0) != 0;
        if (!fingerHeld) bench_support::LetGoLevel(runtime);
        auto& physics = PhysicsWorld2D::Current();
        physics.set_measureStepTime(true);
        double physicsMicros = 0.0, box2dMicros = 0.0;
        float integral = 0.0f;
        for (auto _ : state) {
            if (!fingerHeld) {
                runtime.Frame(0.02f);
                physicsMicros += physics.lastStepStats().totalMicros;
                box2dMicros += physics.lastStepStats().box2dMicros;
                continue;
            }
            // Height hold on the flight path: the same kind of small stick moves a player makes.
            const glm::vec2 v = Body().velocity();
            const float speed = std::max(1.0f, std::hypot(v.x, v.y));
            const float climb = std::clamp(0.25f * (100.0f - Body().position().y), -0.3f * speed, 0.3f * speed);
            const float wanted = std::asin(climb / speed) * 57.29578f;
            const float error = wanted - std::atan2(v.y, v.x) * 57.29578f;
            integral = std::clamp(integral + 0.6f * error * 0.02f, -20.0f, 20.0f);
            Stick(std::clamp(wanted + 0.8f * error + integral, -60.0f, 60.0f));
            runtime.Frame(0.02f);
            physicsMicros += physics.lastStepStats().totalMicros;
            box2dMicros += physics.lastStepStats().box2dMicros;
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["physics_us"] = physicsMicros / n;
        state.counters["box2d_us"] = box2dMicros / n;
        state.counters["height"] = Body().position().y;
    }
    bench_support::FinishGame(data);
}

// Fuel lasts a few minutes of full throttle: the measured frames stay within one tank.
BENCHMARK(FlightFrame)
    ->ArgName("finger")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(5000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
