// Frame cost of a company flight in the game scene: the BF109 in level flight mid-way along the first leg of the
// company's first level, the level's chunks streaming by the camera rig's position, three computer-flown enemy
// fighters around it and two flak guns below firing at it. Reported per 0.02-s frame: the whole frame, the physics
// step inside it ("physics_us") and Box2D's own b2World::Step ("box2d_us"). Target: at most 150 us per frame.
#include <benchmark/benchmark.h>

#include "aircraft/controllers/EnemyAirplaneController.h"
#include "bench/support/GameFlight.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace {
using namespace engine;
using bench_support::Body;

void LevelFrame(benchmark::State& state) {
    const auto data = bench_support::PrepareGame("wingline-bench-level-frame");
    {
        Runtime runtime;
        Physics2D::Setup(Physics2DSettings::Load(bench_support::AssetsPath() / "settings" / "Physics2D.json"));
        std::string error = bench_support::StartGameScene(runtime);
        if (error.empty()) error = bench_support::TakeOffTo100(runtime);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        bench_support::Stick(8.0f);  // held about at the trim of level flight: the finger stays on the stick
        // Mid-leg: the chunks about it streamed in, those behind gone.
        const float start = Body().position().x;
        for (int i = 0; i < 20000 && Body().position().x < start + 3000.0f; ++i) runtime.Frame(0.02f);
        if (Body().position().x < start + 3000.0f) {
            state.SkipWithError("the airplane did not reach the middle of the leg");
            return;
        }
        using namespace Game::Airplane::Controls::Controllers;
        const glm::vec2 at = Body().position();
        for (int i = 0; i < 3; ++i) {
            auto* enemy = Instantiate(Resources::Load("Bots/EnemyFighter"))->GetComponent<EnemyAirplaneController>();
            enemy->Initialize({SimpleAirplaneTypes::Enemy, {at.x + 80.0f + 60.0f * i, at.y + 10.0f * i}}, 1e9f, 0.0f,
                              [] {});
        }
        for (int i = 0; i < 2; ++i)
            Instantiate(Resources::Load("Targets/FlakGun"), {at.x + 150.0f + 100.0f * i, 0.5f, 0.0f},
                        glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        for (int i = 0; i < 50; ++i) runtime.Frame(0.02f);
        state.counters["height_before"] = Body().position().y;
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
        state.counters["x"] = Body().position().x - start;
        state.counters["height"] = Body().position().y;
    }
    bench_support::FinishGame(data);
}

BENCHMARK(LevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(1000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
