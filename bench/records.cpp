// Writing and reading the default progress record (target: each at most 0.2 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/platform/PreferencesStore.h"
#include "foundation/settings/DataManager.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/RecordHooks.h"

namespace {
namespace Models = Settings::Game::Models;
using Settings::Game::GameSettings;

/// The eleven achievements as the designer data configures them: flat ones once, floor ones at three levels.
class ConfiguredAchievements : public Settings::IAchievementsHook {
public:
    // Each of the seven flat types gives one entry and each of the four floor types three, so the
    // list holds 7 + 4 * 3 = 19 entries for the eleven types.
    std::vector<std::shared_ptr<Models::BaseAchievement>> SetUpAchievements() override {
        using T = Models::AchievementTypes;
        std::vector<std::shared_ptr<Models::BaseAchievement>> entries;
        for (const auto type : {T::SafeLand, T::EmptyFuelLand, T::Swimmer, T::CropperHater, T::Skittle, T::Kamikaze, T::LuckyOne})
            entries.push_back(std::make_shared<Models::FlatAchievement>(type));
        // The last argument grows with the level: levels 1, 2 and 3 pass 100, 200 and 300.
        for (const auto type : {T::Climber, T::HellBent, T::BlackEye, T::BetterSafeThanSorry})
            for (int level = 1; level <= 3; ++level)
                entries.push_back(std::make_shared<Models::FloorAchievement>(type, level, level * 100));
        return entries;
    }
};

// The hook goes in before GameSettings::New(), so that the nineteen entries are on offer while the
// record is built.
GameSettings DefaultRecord() {
    Settings::RecordHooks::SetAchievements(std::make_shared<ConfiguredAchievements>());
    return GameSettings::New();
}

// The record is built once, ahead of the timed loop, so a pass pays only for the conversion and
// for freeing its string.
void BM_SerializeDefaultProgress(benchmark::State& state) {
    const GameSettings record = DefaultRecord();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = Settings::DataManager::ConvertToJson(record);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    // The record does not change between passes, so the size of the last text stands for all of
    // them in the throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SerializeDefaultProgress)->Unit(benchmark::kMicrosecond);

// Each pass parses into a newly constructed record, so no pass meets values left by an earlier
// one; constructing and destroying it is part of the time.
void BM_ParseDefaultProgress(benchmark::State& state) {
    const std::string text = Settings::DataManager::ConvertToJson(DefaultRecord());
    for (auto _ : state) {
        GameSettings record;
        Settings::Json::FromText(text, record);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseDefaultProgress)->Unit(benchmark::kMicrosecond);

/// The start-up reading of a stored current record through the preferences store.
void BM_LoadStoredProgress(benchmark::State& state) {
    // The store has to be in use before SetString, since both the write here and the timed Load go
    // through it.
    engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
    engine::PlayerPrefs::SetString("GameSettings", Settings::DataManager::ConvertToJson(DefaultRecord()));
    for (auto _ : state) benchmark::DoNotOptimize(GameSettings::Load(114, "GameSettings", false));
}
BENCHMARK(BM_LoadStoredProgress)->Unit(benchmark::kMicrosecond);

/// The once-per-install reading of an older record: merge onto defaults and upgrade (documents, not a target).
void BM_LoadMigratedProgress(benchmark::State& state) {
    engine::PlayerPrefs::Use(std::make_shared<engine::PreferencesStore>());
    engine::PlayerPrefs::SetString("GameSettings", Settings::DataManager::ConvertToJson(DefaultRecord()));
    // The stored text is made as in the benchmark above; only the first argument differs, 113
    // instead of 114, and that selects the upgrade path.
    for (auto _ : state) benchmark::DoNotOptimize(GameSettings::Load(113, "GameSettings", false));
}
BENCHMARK(BM_LoadMigratedProgress)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
