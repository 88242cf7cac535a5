// Start-up from launch to the end of the menu scene's first frame: a runtime, the preferences store opened from its
// file, the menu scene read and created, and its first frame, in which the persistent services load (or build) the
// saved records and the menu's own controllers start (target: at most 50 ms).
//
// Two cases: a first start (no store file: fresh records, the version record written) and a returning player (the
// store file holds the records an earlier run left). Quitting, and the disk write of the store (on its writer
// thread), are outside the timing. Every iteration begins with the static state and the caches reset, as in a new
// process; loading the shared libraries is not counted.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/RegisterComponents.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/scene/SceneManager.h"

namespace {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "wingline-startup-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path StoreFile() const { return path_ / "preferences.json"; }

private:
    fs::path path_;
};

/// One start; the runtime and store live until `Quit`.
struct Start {
    std::shared_ptr<engine::PreferencesStore> store;
    std::unique_ptr<engine::Runtime> runtime;

    explicit Start(const fs::path& storeFile) {
        engine::StaticState::ResetAll();
        engine::Log::SetConsoleEnabled(false);  // the start-up's log lines would time the terminal
        store = std::make_shared<engine::PreferencesStore>(storeFile);
        engine::PlayerPrefs::Use(store);
        runtime = std::make_unique<engine::Runtime>();
        runtime->AddFrameEndHook(engine::FrameEndPhase::PreferencesStore, [s = store] { s->EndFrame(); }, store.get());
        std::string error;
        if (!engine::SceneManager::LoadSceneNow("Menu", &error)) throw std::runtime_error(error);
        runtime->Frame(0.02f);
    }
    void Quit() {
        runtime.reset();
        store->Flush();
        engine::PlayerPrefs::Use(nullptr);
        store.reset();
    }
};

void BM_StartupFirstRun(benchmark::State& state) {
    ScratchFolder folder;
    for (auto _ : state) {
        Start start(folder.StoreFile());
        state.PauseTiming();
        start.Quit();
        fs::remove(folder.StoreFile());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupFirstRun)->Unit(benchmark::kMillisecond);

void BM_StartupReturningPlayer(benchmark::State& state) {
    ScratchFolder folder;
    Start(folder.StoreFile()).Quit();  // an earlier run leaves the three records
    for (auto _ : state) {
        Start start(folder.StoreFile());
        state.PauseTiming();
        start.Quit();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupReturningPlayer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    app::RegisterComponents();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
