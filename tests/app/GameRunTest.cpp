// The whole headless run (app::RunGame, as the command line starts it) on the shipped menu scene: a first run on a
// clean data folder, then a second one that reads back what the first left in preferences.json.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/base/StaticState.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using app_test::ReadStoreFile;
using app_test::StoredRecord;

class GameRunTest : public ::testing::Test {
public:
    void SetUp() override {
        app_test::CopyGameAssets(dir / "assets");
        options.dataDir = (dir / "data").string();
        options.assetsDir = (dir / "assets").string();
        options.frames = 50;
    }
    void TearDown() override { engine::StaticState::ResetAll(); }

    /// One run of the game, as a fresh process would start it.
    int Run() {
        engine::StaticState::ResetAll();
        log = std::make_unique<testing_support::LogCapture>();
        return app::RunGame(options);
    }
    app_test::fs::path StoreFile() const { return dir / "data" / "preferences.json"; }

    app_test::ScratchDir dir;
    app::Options options;
    std::unique_ptr<testing_support::LogCapture> log;
};

TEST_F(GameRunTest, FirstRunWritesAllThreeRecordsAndTheSecondReadsThemBack) {
    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(log->Contains(engine::LogType::Info, "After safe-init. Settings Version: 114. Current version: 114"));
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
    auto first = ReadStoreFile(StoreFile());
    ASSERT_TRUE(first) << "the store file parses";
    EXPECT_EQ(StoredRecord(*first, "VersionSettings").value("Id", 0), 114);
    EXPECT_EQ(StoredRecord(*first, "AudioSettings").value("musicVolume", 0.0f), 1.0f);
    auto progress = StoredRecord(*first, "GameSettings");
    ASSERT_TRUE(progress.is_object());
    EXPECT_FALSE(progress["firstRunInfo"]["_isFirstMenuLoad"].get<bool>());

    // Progress made meanwhile (as an earlier flight would have left it).
    progress["playerInfo"]["_money"] = 4321;
    (*first)["GameSettings"] = progress.dump();
    app_test::WriteText(StoreFile(), first->dump());

    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(log->Contains(engine::LogType::Info, "After safe-init. Settings Version: 114. Current version: 114"));
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 4321) << "the money working copy was read from the store";
    const auto second = ReadStoreFile(StoreFile());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->size(), 3u) << second->dump();
    for (const char* key : {"VersionSettings", "GameSettings", "AudioSettings"})
        EXPECT_EQ(StoredRecord(*second, key), StoredRecord(*first, key)) << key << " changed on a run that changed nothing";
}

TEST_F(GameRunTest, AnUnreadableStoreIsKeptAsideAndTheGameStartsOnDefaults) {
    app_test::WriteText(StoreFile(), R"({"GameSettings": "{\"$type\":)");
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(app_test::ReadText(StoreFile().string() + ".broken"), R"({"GameSettings": "{\"$type\":)");
    const auto entries = ReadStoreFile(StoreFile());
    ASSERT_TRUE(entries);
    EXPECT_EQ(StoredRecord(*entries, "VersionSettings").value("Id", 0), 114);
    EXPECT_EQ(app_test::StoredMoney(*entries), 0);
}

}  // namespace
