// A game killed at random moments while it saves: it always restarts from a store that parses, with a progress
// record no older than the last save that had completed before the kill.
//
// The game runs in a forked child (app::RunGame, as the command line starts it) on the menu scene plus a test
// component that changes the progress record every frame, so a save is queued, written and handed to the store's
// writer in every frame. Just before each SIGKILL the test reads the store file: what it finds there is a completed
// save, and what the next start reads must not be older.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>

#include "app/Game.h"
#include "engine/base/StaticState.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Reflection.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "foundation/settings/MainSettingsManager.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/LogCapture.h"

namespace app_test {

/// Earns one unit of money per frame once the records are loaded: one change of the progress record per frame.
class ProgressTicker : public engine::Behaviour {
protected:
    void Update() override {
        if (Settings::MainSettingsManager::IsInitialized()) Money::MoneyUpdateSource::IncreaseMoney(1);
    }
};

void RegisterComponents() { engine::RegisterComponentTypes<ProgressTicker>(); }

}  // namespace app_test

namespace {

using namespace std::chrono_literals;
using app_test::fs::path;

constexpr int kRounds = 10;

using app_test::StartGame;

TEST(SaveKillTest, EveryRestartFindsAParsingStoreNoOlderThanTheLastCompletedSave) {
    app_test::ScratchDir dir;
    const path assets = dir / "assets";
    app_test::CopyGameAssets(assets);
    auto scene = nlohmann::json::parse(app_test::ReadText(assets / "scenes" / "Menu.json"));
    scene["objects"].push_back({{"name", "Ticker"}, {"components", {{{"type", "app_test::ProgressTicker"}}}}});
    app_test::WriteText(assets / "scenes" / "SaveUnderKill.json", scene.dump(2));

    app::Options options;
    options.dataDir = (dir / "data").string();
    options.assetsDir = assets.string();
    options.scene = "SaveUnderKill";
    options.frames = 2'000'000;  // far beyond any kill; the child dies with the test in any case
    const path store = dir / "data" / "preferences.json";
    const path childLog = dir / "child.log";

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMs(40, 240);

    long long previous = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const auto startsLogged = [&] {
            const std::string text = app_test::ReadText(childLog);
            std::size_t count = 0;
            for (auto at = text.find("After safe-init"); at != std::string::npos;
                 at = text.find("After safe-init", at + 1))
                ++count;
            return count;
        };
        const std::size_t startsBefore = startsLogged();
        const pid_t child = StartGame(options, childLog);
        ASSERT_GT(child, 0);
        // The kill falls at a random moment after this run loaded its records, whatever the start-up costs in this
        // build (a sanitizer build starts several times slower than the saves it races).
        for (auto waited = 0ms; waited < 30s && startsLogged() == startsBefore; waited += 5ms)
            std::this_thread::sleep_for(5ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));

        auto seen = app_test::ReadStoreFile(store);
        if (!seen && app_test::fs::exists(store)) {
            seen = app_test::ReadStoreFile(store);  // it may have appeared between the two looks
            ASSERT_TRUE(seen) << "a store file that does not parse";
        }
        const long long completed = seen ? app_test::StoredMoney(*seen) : previous;
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game ended before the kill (status " << status << "):\n"
            << app_test::ReadText(childLog);

        const auto after = app_test::ReadStoreFile(store);
        if (!after) {
            ASSERT_FALSE(app_test::fs::exists(store)) << "a store file that does not parse";
            continue;
        }
        const long long money = app_test::StoredMoney(*after);
        EXPECT_GE(money, completed) << "older than the save read just before the kill";
        EXPECT_GE(money, previous) << "older than what the previous run left";
        EXPECT_EQ(app_test::StoredRecord(*after, "VersionSettings").value("Id", 0), 114);
        for (const auto& entry : app_test::fs::directory_iterator(dir / "data"))
            EXPECT_EQ(entry.path().filename().string().find(".broken"), std::string::npos) << entry.path();
        previous = money;
    }
    EXPECT_GT(previous, 0) << "no save completed in " << kRounds << " runs:\n" << app_test::ReadText(childLog);

    // A last, clean start on the menu reads exactly what the last kill left.
    engine::StaticState::ResetAll();
    testing_support::LogCapture log;
    options.scene.clear();
    options.frames = 2;
    ASSERT_EQ(app::RunGame(options), 0);
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), previous);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
    const auto final = app_test::ReadStoreFile(store);
    ASSERT_TRUE(final);
    for (const auto& [key, value] : final->items()) EXPECT_EQ(key.find(".unreadable"), std::string::npos) << key;
    engine::StaticState::ResetAll();
}

}  // namespace
