// The whole headless run (app::RunGame, as the command line starts it) on the shipped menu scene: a first run on a
// clean data folder, then a second one that reads back what the first left in preferences.json.
#include <gtest/gtest.h>

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/base/StaticState.h"
#include "engine/platform/DataFolderLock.h"
#include "foundation/money/MoneyUpdateSource.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using app_test::ReadStoreFile;
using app_test::StoredRecord;

// Every run of a test shares one scratch folder, holding copied assets and a data folder. What one
// run saves is there for the next, while `log` holds the messages of the latest in-process run.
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
        // Static state outlives a run within one test process. Without this reset the second run
        // could find the first one's values in memory and pass without reading them from the
        // store.
        engine::StaticState::ResetAll();
        // A new capture for each run keeps the counts apart, so an error count after the second
        // run says nothing about the first.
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
    // A record is stored as a string of JSON inside the outer JSON, hence the two dumps: one turns
    // the progress into that string, this one writes the whole file around it.
    app_test::WriteText(StoreFile(), first->dump());

    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(log->Contains(engine::LogType::Info, "After safe-init. Settings Version: 114. Current version: 114"));
    // Run() resets static state before a run and not after it, so the amount the run loaded can
    // still be read here.
    EXPECT_EQ(Money::MoneyUpdateSource::CurrentAmount(), 4321) << "the money working copy was read from the store";
    const auto second = ReadStoreFile(StoreFile());
    ASSERT_TRUE(second);
    // `first` already holds the edited 4321, so the comparison below also proves that the second
    // run's own save did not put the old money back.
    EXPECT_EQ(second->size(), 3u) << second->dump();
    for (const char* key : {"VersionSettings", "GameSettings", "AudioSettings"})
        EXPECT_EQ(StoredRecord(*second, key), StoredRecord(*first, key)) << key << " changed on a run that changed nothing";
}

TEST_F(GameRunTest, AnUnreadableStoreIsKeptAsideAndTheGameStartsOnDefaults) {
    // The text breaks off inside the inner record, with neither the string nor the outer object
    // closed, so the file as a whole does not parse.
    const std::string broken = R"({"GameSettings": "{\"$type\":)";
    app_test::WriteText(StoreFile(), broken);
    ASSERT_EQ(Run(), 0);
    std::vector<app_test::fs::path> kept;
    for (const auto& entry : app_test::fs::directory_iterator(dir / "data"))
        if (entry.path().filename().string().starts_with("preferences.json.broken-")) kept.push_back(entry.path());
    // This has to be fatal, because the lines below index kept[0]. A count of 1 also rules out a
    // second copy made during the same run.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(app_test::ReadText(kept[0]), broken);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "kept as " + kept[0].string()));
    const auto entries = ReadStoreFile(StoreFile());
    ASSERT_TRUE(entries);
    EXPECT_EQ(StoredRecord(*entries, "VersionSettings").value("Id", 0), 114);
    EXPECT_EQ(app_test::StoredMoney(*entries), 0);
}

/// Waits (up to 20 s) until the child has saved once: it is then past its start-up and inside the frame loop.
bool WaitForFirstSave(const app_test::fs::path& store) {
    // 2000 sleeps of 10 ms make the 20 s; the reads come on top. The store must not exist before
    // the child starts, or the wait ends at once on an older run's file.
    for (int i = 0; i < 2000 && !ReadStoreFile(store); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadStoreFile(store).has_value();
}

TEST_F(GameRunTest, ASecondRunOnTheSameFolderStopsAtOnceAndAKilledRunLeavesNoLock) {
    options.frames = 2'000'000;  // far beyond the kill
    // The holder of the folder has to be a separate process, since it must keep running while this
    // one tries the same folder and must later be killed without ending the test.
    const pid_t child = app_test::StartGame(options, dir / "child.log");
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WaitForFirstSave(StoreFile())) << app_test::ReadText(dir / "child.log");

    // Should the second run be let in by mistake, it ends after five frames and the test fails
    // quickly.
    options.frames = 5;
    // EXPECT_THROW checks just the type of the exception. The inner catch looks at the message
    // first and rethrows, so that the macro still sees it.
    EXPECT_THROW(
        {
            try {
                Run();
            } catch (const engine::DataFolderInUse& e) {
                EXPECT_THAT(e.what(), ::testing::HasSubstr("is in use by another wingline run"));
                throw;
            }
        },
        engine::DataFolderInUse);
    // Run() replaced the capture before the exception left it, so this log belongs to the refused
    // run.
    EXPECT_FALSE(log->Contains(engine::LogType::Info, "wingline: data folder")) << "the second run went on";

    ::kill(child, SIGKILL);
    int status = 0;
    // kill() merely sends the signal. Waiting here makes sure the child is gone before the folder
    // is used again; SIGKILL cannot be caught, so no clean-up code of the child has run.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << app_test::ReadText(dir / "child.log");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

TEST_F(GameRunTest, SigintAndSigtermEndTheRunAsQuittingDoes) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(::strsignal(signal));
        // One log per signal, child-2.log and child-15.log on Linux, so the text checked below
        // cannot come from the other round.
        const auto childLog = dir / ("child-" + std::to_string(signal) + ".log");
        options.frames = 2'000'000;
        const pid_t child = app_test::StartGame(options, childLog);
        ASSERT_GT(child, 0);
        ASSERT_TRUE(WaitForFirstSave(StoreFile())) << app_test::ReadText(childLog);
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string output = app_test::ReadText(childLog);
        // A signal left to its default action would end the child with WIFSIGNALED. A normal exit
        // with 0 shows that the run handled it and finished by itself.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << ":\n" << output;
        EXPECT_THAT(output, ::testing::HasSubstr(std::string(::strsignal(signal)) + ", quitting"));
        EXPECT_THAT(output, ::testing::HasSubstr("wingline: ran "));
        const auto entries = ReadStoreFile(StoreFile());
        ASSERT_TRUE(entries);
        EXPECT_EQ(StoredRecord(*entries, "VersionSettings").value("Id", 0), 114);
        // The next round's WaitForFirstSave must wait for the new child's save and not find this
        // one.
        app_test::fs::remove(StoreFile());
    }
}

// The menu start of a new player sends the once-only "run" milestone into the data folder's analytics file; a
// later run of the same player sends it no more.
TEST_F(GameRunTest, TheFirstRunOfAPlayerLeavesItsMilestoneInTheAnalyticsFileOnce) {
    ASSERT_EQ(Run(), 0);
    ASSERT_EQ(Run(), 0);
    const auto text = app_test::ReadText(dir / "data" / "analytics.jsonl");
    // The whole file is compared, so a second milestone line from the second run, or any other
    // event, fails the test.
    EXPECT_EQ(text, "{\"event\":\"run\"}\n");
}

}  // namespace
