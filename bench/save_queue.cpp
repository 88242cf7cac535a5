// Main-thread cost of one frame that changed the progress record: ten setter calls, the save queue's drain (one
// serialization of the whole record, one store entry) and the store's frame-end hand-over to its writer thread.
// The file write itself runs on the writer thread, off the frame. Target: at most 0.3 ms per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferencesStore.h"
#include "foundation/common/AirplaneComponentsSettings.h"
#include "foundation/settings/MainSettingsManager.h"

namespace {

/// A game with a loaded settings manager and a store on disk, as the application runs it.
struct Game {
    std::filesystem::path folder;
    std::shared_ptr<engine::PreferencesStore> store;
    std::unique_ptr<engine::Runtime> runtime;

    Game() {
        engine::Log::SetConsoleEnabled(false);
        engine::StaticState::ResetAll();
        folder = std::filesystem::temp_directory_path() / ("wingline_bench_save_queue_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        store = std::make_shared<engine::PreferencesStore>(folder / "preferences.json");
        engine::PlayerPrefs::Use(store);
        runtime = std::make_unique<engine::Runtime>();
        runtime->AddFrameEndHook(engine::FrameEndPhase::PreferencesStore, [s = store] { s->EndFrame(); }, store.get());

        auto asset = std::make_shared<Data::Settings::AirplaneComponentsSettings>();
        for (int type = 0; type <= 7; ++type) {
            Data::Settings::AirplaneData data;
            data.airplane = static_cast<::Game::Airplane::Params::AirplaneType>(type);
            asset->datas.push_back(data);
        }
        auto* manager = runtime->CreateObject("Settings")->AddComponent<Settings::MainSettingsManager>();
        manager->defaultAirplanesSettings = {"AirplaneComponentsSettings", asset};
        manager->Initialize();
        runtime->Frame(0.02f);
        store->Flush();
    }
    ~Game() {
        runtime.reset();
        store->Flush();
        engine::PlayerPrefs::Use(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
        engine::StaticState::ResetAll();
    }
};

void FrameWithProgressChange(benchmark::State& state) {
    Game game;
    auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
    std::int32_t flights = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) statistics.SetFlightsCount(++flights);
        game.runtime->Frame(0.02f);
    }
    state.counters["file_writes"] = static_cast<double>(game.store->WriteCount());
}
BENCHMARK(FrameWithProgressChange)->Unit(benchmark::kMicrosecond);

void FrameWithoutChange(benchmark::State& state) {
    Game game;
    for (auto _ : state) game.runtime->Frame(0.02f);
}
BENCHMARK(FrameWithoutChange)->Unit(benchmark::kMicrosecond);

/// The drain alone: one serialization of the progress record into the store.
void DrainOfTheProgressRecord(benchmark::State& state) {
    Game game;
    auto* manager = Settings::MainSettingsManager::Instance();
    auto& statistics = Settings::MainSettingsManager::GameSettings().statistics;
    std::int32_t flights = 0;
    for (auto _ : state) {
        statistics.SetFlightsCount(++flights);
        manager->DequeueRequests();
    }
}
BENCHMARK(DrainOfTheProgressRecord)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
