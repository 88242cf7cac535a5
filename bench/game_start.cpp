// Start of a game-scene flight: from loading the scene `Game` (opened on its own, with the default records in the
// store) to the player airplane loaded, frames of 0.02 s included: the persistent services, the company's container
// and its start-up list, the level of checkpoint 1, and the asynchronous loads of the airplane and its damage model
// (target: at most 30 ms). Every iteration begins with the static state and the caches reset, as in a new process.
#include <benchmark/benchmark.h>

#include "bench/support/GameFlight.h"
#include "engine/scene/Resources.h"

namespace {

void GameStart(benchmark::State& state) {
    const auto physics = engine::Physics2DSettings::Load(bench_support::AssetsPath() / "settings" / "Physics2D.json");
    std::filesystem::path data;
    for (auto _ : state) {
        state.PauseTiming();
        data = bench_support::PrepareGame("wingline-bench-game-start");
        std::filesystem::remove(data / "preferences.json");
        engine::Resources::ClearCache();
        auto runtime = std::make_unique<engine::Runtime>();
        engine::Physics2D::Setup(physics);
        state.ResumeTiming();
        if (const std::string error = bench_support::StartGameScene(*runtime); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    if (!data.empty()) bench_support::FinishGame(data);
}

BENCHMARK(GameStart)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
