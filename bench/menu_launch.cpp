// From the menu to the first flying frame: with the menu scene up (its first frame run, the records loaded), the
// company entry written into the launch record as its button writes it, the scene change the loading screen asks
// for, then frames of 0.02 s until the player airplane is loaded in the game scene: the menu torn down, the game
// scene read and created, its services, the company's container, the level and the airplane with its damage model
// loaded from their files (the template cache cleared, as after a fresh start). Target: at most 50 ms. Every
// iteration begins with the static state reset and a fresh store, as in a new process that opened the menu.
#include <benchmark/benchmark.h>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "bench/support/GameFlight.h"
#include "engine/scene/Resources.h"
#include "foundation/launch/SceneLoader.h"
#include "menu/modes/ModeLaunchWrites.h"

namespace {

void MenuToFlight(benchmark::State& state) {
    using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
    const auto physics = engine::Physics2DSettings::Load(bench_support::AssetsPath() / "settings" / "Physics2D.json");
    std::filesystem::path data;
    for (auto _ : state) {
        state.PauseTiming();
        data = bench_support::PrepareGame("wingline-bench-menu-launch");
        std::filesystem::remove(data / "preferences.json");
        engine::Resources::ClearCache();
        auto runtime = std::make_unique<engine::Runtime>();
        engine::Physics2D::Setup(physics);
        std::string error;
        if (!engine::SceneManager::LoadSceneNow("Menu", &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        runtime->Frame(0.02f);
        state.ResumeTiming();

        Menu::UI::Modes::WriteCompanyEntry(false);
        Core::SceneLoader::LoadScene(Core::SceneLoader::Action{});
        int frames = 0;
        for (; frames < 300 && !MainAirplaneControlHelper::IsLoaded(); ++frames) runtime->Frame(0.02f);
        if (!MainAirplaneControlHelper::IsLoaded() || runtime->ActiveScene().name() != "Game") {
            state.SkipWithError("the company's airplane did not load in the game scene");
            return;
        }

        state.PauseTiming();
        state.counters["frames"] = frames;
        runtime.reset();
        state.ResumeTiming();
    }
    if (!data.empty()) bench_support::FinishGame(data);
}

BENCHMARK(MenuToFlight)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
