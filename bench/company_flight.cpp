// Ten minutes of game time of a company flight as the command line runs it (app::RunGame with `--scene Game
// --checkpoint 1 --airplane BF109 --seed 11 --input tests/app/data/GameCompanyLongFlight.json --seconds 600`): a
// take-off and a flight along the level until the fuel ends after about five minutes and the airplane comes down,
// then its end panel. Wall time of the whole run, start-up and quit included, on a fresh data folder each time.
// Target: at least 200 times faster than real time (at most 3 s); the counter `realtime_factor` gives the ratio.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/Game.h"
#include "engine/base/StaticState.h"
#include "engine/platform/Log.h"

namespace {

namespace fs = std::filesystem;

void TenMinuteCompanyFlight(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "wingline-bench-flight-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const fs::path scratch = pattern;
    app::Options options;
    options.scene = "Game";
    options.checkpoint = 1;
    options.airplane = Game::Airplane::Params::AirplaneType::BF109;
    options.seed = 11;
    options.seconds = 600.0;
    options.inputScript = std::string(WINGLINE_SOURCE_DIR) + "/tests/app/data/GameCompanyLongFlight.json";
    double wall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(scratch / "data");
        options.dataDir = (scratch / "data").string();
        engine::StaticState::ResetAll();
        engine::Log::SetConsoleEnabled(false);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const int code = app::RunGame(options);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (code != 0) {
            state.SkipWithError(("the run ended with " + std::to_string(code)).c_str());
            break;
        }
    }
    if (state.iterations() > 0) state.counters["realtime_factor"] = 600.0 * static_cast<double>(state.iterations()) / wall;
    std::error_code ec;
    fs::remove_all(scratch, ec);
}

BENCHMARK(TenMinuteCompanyFlight)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
