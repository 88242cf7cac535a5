#include "engine/platform/PreferencesStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/StaticState.h"
#include "tests/support/LogCapture.h"

namespace {
using engine::PreferencesStore;
namespace fs = std::filesystem;

class PreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("wingline-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.json";
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir, file;
};

TEST_F(PreferencesStoreTest, EntriesSurviveReopenAndWritesAreCoalescedPerFrame) {
    {
        PreferencesStore store(file);
        for (int i = 0; i < 10; ++i) store.Set("GameSettings", "v" + std::to_string(i));
        store.Set("AudioSettings", "{\"a\":1}");
        store.EndFrame();
        store.EndFrame();  // nothing changed since: no second hand-over
        store.Flush();
        EXPECT_EQ(store.WriteCount(), 1u);
        store.Delete("AudioSettings");
    }  // closing flushes the deletion
    PreferencesStore reopened(file);
    EXPECT_EQ(reopened.Get("GameSettings"), "v9");
    EXPECT_FALSE(reopened.Has("AudioSettings"));
}

TEST_F(PreferencesStoreTest, UnreadableFileIsKeptAsideNotOverwritten) {
    { std::ofstream(file) << "{ not json"; }
    testing_support::LogCapture log;
    PreferencesStore store(file);
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "unreadable"));
    std::ifstream aside(fs::path(file.string() + ".broken"));
    std::string text((std::istreambuf_iterator<char>(aside)), {});
    EXPECT_EQ(text, "{ not json");
}

TEST_F(PreferencesStoreTest, ProcessKilledDuringWritesLeavesAFileThatParses) {
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferencesStore store(file);
            const std::string payload(20000 + round * 1000, 'x');
            for (long i = 0;; ++i) {
                store.Set("GameSettings", payload + std::to_string(i));
                store.Set("Counter", std::to_string(i));
                store.EndFrame();
                if (i % 8 == 0) store.Flush();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + round * 3));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        if (!fs::exists(file)) continue;  // killed before the first write completed
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        nlohmann::json json;
        ASSERT_NO_THROW(json = nlohmann::json::parse(text)) << "round " << round;
        ASSERT_TRUE(json.contains("Counter"));
        const auto counter = json["Counter"].get<std::string>();
        // Both entries come from one snapshot (an earlier round's file is fine: this one may die before writing).
        const auto progress = json["GameSettings"].get<std::string>();
        EXPECT_TRUE(progress.ends_with(counter) && progress.find_first_not_of('x') == progress.size() - counter.size())
            << "round " << round;
    }
}

}  // namespace
