// Frame cost of a dogfight: the development range with the player's fighter (BF109) in level flight at height 100
// and ten computer-flown enemies (five fighters, five bombers) flying around it with their guns looking for targets
// every tick. Reported per 0.02-s frame: the whole frame, the physics step inside it ("physics_us") and Box2D's own
// b2World::Step ("box2d_us"). Target: at most 150 us per frame.
#include <benchmark/benchmark.h>

#include "aircraft/controllers/EnemyAirplaneController.h"
#include "bench/support/RangeFlight.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace {
using namespace engine;
using bench_support::Body;

void DogfightFrame(benchmark::State& state) {
    const auto data = bench_support::PrepareGame("wingline-bench-dogfight");
    {
        Runtime runtime;
        if (const std::string error = bench_support::ClimbTo100(runtime); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        bench_support::LetGoLevel(runtime);
        // Ten enemies around the player at its height; none is left behind for the measured frames.
        using namespace Game::Airplane::Controls::Controllers;
        const glm::vec2 at = Body().position();
        for (int i = 0; i < 10; ++i) {
            const char* path = i % 2 == 0 ? "Bots/EnemyFighter" : "Bots/EnemyBomber";
            auto* enemy = Instantiate(Resources::Load(path))->GetComponent<EnemyAirplaneController>();
            enemy->Initialize({SimpleAirplaneTypes::Enemy, {at.x + 40.0f + 60.0f * i, at.y + 10.0f * (i % 3)}}, 1e9f,
                              0.0f, [] {});
        }
        for (int i = 0; i < 10; ++i) runtime.Frame(0.02f);
        auto& physics = PhysicsWorld2D::Current();
        physics.set_measureStepTime(true);
        double physicsMicros = 0.0, box2dMicros = 0.0;
        for (auto _ : state) {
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

BENCHMARK(DogfightFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
