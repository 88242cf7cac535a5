/*
 * Runs the preferences store against real files in a temporary folder and reads the results back
 * as raw text, so the exact bytes on disk are checked and not only what the store reports. Most
 * tests open a store in an inner block, because closing it writes what is still pending. Two tests
 * fork: one to give up root rights, the other to be killed in the middle of writing. The fixture
 * gives each test its own folder with the store's path in it.
 */
#include "engine/platform/PreferencesStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/StaticState.h"
#include "tests/support/LogCapture.h"

namespace {
using engine::PreferencesStore;
namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so it is closed at the end of the statement and the text can be read
// by the next one.
void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The UTC time in the form used in backup names: t = 0 gives 19700101T000000Z.
std::string UtcStamp(std::time_t t) {
    std::tm utc{};
    ::gmtime_r(&t, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

class PreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart, the test's name keeps the tests of one process
        // apart.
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
        // The flush comes before the count: ten values for one key, a second key and two EndFrame
        // calls must add up to a single write.
        store.Flush();
        EXPECT_EQ(store.WriteCount(), 1u);
        // Neither EndFrame nor Flush follows, so only closing the store can bring this deletion to
        // the file.
        store.Delete("AudioSettings");
    }  // closing flushes the deletion
    PreferencesStore reopened(file);
    EXPECT_EQ(reopened.Get("GameSettings"), "v9");
    EXPECT_FALSE(reopened.Has("AudioSettings"));
}

TEST_F(PreferencesStoreTest, EveryUnreadableFileIsKeptUnderANameOfItsOwn) {
    // Names a backup could take are occupied by folders: the old fixed name, this second's and the next one's.
    fs::create_directories(file.string() + ".broken");
    // The next second is taken as well, because the clock may tick between this loop and the
    // opening of the first store.
    for (const std::time_t t : {std::time(nullptr), std::time(nullptr) + 1})
        fs::create_directories(file.string() + ".broken-" + UtcStamp(t));
    testing_support::LogCapture log;
    // Three ways to be unreadable: not JSON at all, JSON that is not an object, and an object with
    // a value that is not text.
    for (const char* text : {"{ not json", "[\"a list\"]", "{\"a\": 1}"}) {
        WriteText(file, text);
        PreferencesStore store(file);
        EXPECT_TRUE(store.Entries().empty());
        EXPECT_TRUE(store.SavesToFile());
        // The store closes at the end of this round and writes a new file, which the next round
        // replaces with its own bad text.
        store.Set("GameSettings", "new");
    }
    // A multiset ignores the unspecified order of the folder's entries, yet still shows a text
    // that was kept twice or lost.
    std::multiset<std::string> kept;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const auto name = entry.path().filename().string();
        if (!entry.is_regular_file() || !name.starts_with("prefs.json.broken-")) continue;
        // The optional number is needed because the three rounds can fall into the same second and
        // would otherwise want the same name.
        EXPECT_TRUE(std::regex_match(name, std::regex(R"(prefs\.json\.broken-\d{8}T\d{6}Z(-\d+)?)"))) << name;
        kept.insert(ReadText(entry.path()));
    }
    EXPECT_EQ(kept, (std::multiset<std::string>{"{ not json", "[\"a list\"]", "{\"a\": 1}"}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "unreadable"));
    EXPECT_EQ(ReadText(file), "{\n\t\"GameSettings\": \"new\"\n}");
}

TEST_F(PreferencesStoreTest, AnUnreadableFileThatCannotBeKeptAsideIsNeverOverwritten) {
    WriteText(file, "{ not json");
    // Nobody may write into the folder: the file can still be read, but no entry can be created or
    // renamed beside it.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Rights given up with setuid do not come back, so this happens in a child and the test
    // process keeps its own.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The exit code tells which step failed: 10 for giving up root, 11 for a store that still
    // claims to save, 12 to 14 for the logged messages. _exit keeps the child out of the fixture's
    // TearDown and the remaining tests. The group is changed first, since after setuid the process
    // has no right to do it.
    if (child == 0) {
        // root writes into a read-only folder anyway; as nobody it cannot
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
        std::string errors;
        engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors += text + "\n";
        });
        {
            // The block closes the store before the messages are checked, so errors from closing
            // are collected too.
            PreferencesStore store(file);
            if (store.SavesToFile()) ::_exit(11);
            store.Set("GameSettings", "new");
            store.Flush();
        }
        if (errors.find("cannot be kept under another name") == std::string::npos) ::_exit(12);
        if (errors.find("this run saves nothing") == std::string::npos) ::_exit(13);
        if (errors.find("kept as") != std::string::npos) ::_exit(14);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // TearDown could not delete the folder's contents without the write permission.
    fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(ReadText(file), "{ not json");
}

TEST_F(PreferencesStoreTest, WritesNeverFollowAPlantedTemporaryAndStaleOnesAreRemoved) {
    const fs::path victim = dir / "victim.txt";
    WriteText(victim, "precious");
    // A link under a plausible temporary name: a save that opened it for writing would overwrite
    // the victim's text.
    fs::create_symlink(victim, file.string() + ".tmp");
    WriteText(file.string() + ".tmp-0123456789abcdef", "half a save");
    fs::create_directories(file.string() + ".tmp-folder");  // not ours to remove
    {
        PreferencesStore store(file);
        // Two saves, one by Flush and one by closing, so that a second replacement of the file is
        // covered as well.
        store.Set("GameSettings", "v1");
        store.Flush();
        store.Set("GameSettings", "v2");
    }
    EXPECT_EQ(ReadText(victim), "precious");
    // Renaming moves a link itself and not its target, so a save through the link would have left
    // the store's path as a link.
    EXPECT_FALSE(fs::is_symlink(file)) << "the link was renamed over the store";
    EXPECT_EQ(ReadText(file), "{\n\t\"GameSettings\": \"v2\"\n}");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // Sorted because a directory iterator has no fixed order. The full list proves that the link
    // and the half save are gone while the folder stayed.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"prefs.json", "prefs.json.tmp-folder", "victim.txt"}));
}

TEST_F(PreferencesStoreTest, KeepInOwnFileGivesEachTextANewTimedName) {
    PreferencesStore store(file);
    // Both calls use one base name, most likely within one second, so the time alone cannot tell
    // the two files apart.
    const auto first = store.KeepInOwnFile("GameSettings.unreadable", "one");
    const auto second = store.KeepInOwnFile("GameSettings.unreadable", "two");
    EXPECT_NE(first, second);
    EXPECT_EQ(first.parent_path(), dir);
    EXPECT_TRUE(std::regex_match(first.filename().string(), std::regex(R"(GameSettings\.unreadable-\d{8}T\d{6}Z(-\d+)?)")))
        << first;
    EXPECT_EQ(ReadText(first), "one");
    EXPECT_EQ(ReadText(second), "two");
    // A store made without a file path has to throw here instead of choosing a place.
    EXPECT_THROW(PreferencesStore().KeepInOwnFile("x", "y"), std::runtime_error);
}

TEST_F(PreferencesStoreTest, ProcessKilledDuringWritesLeavesAFileThatParses) {
    // The rounds share one file, so each child opens what its killed predecessor left. The delay
    // grows from 3 ms to 36 ms and the payload from 20000 to 31000 characters, which moves the
    // kill to different points of the work.
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferencesStore store(file);
            const std::string payload(20000 + round * 1000, 'x');
            // There is no way out of this loop: the child ends by SIGKILL, so no destructor tidies
            // up after it.
            for (long i = 0;; ++i) {
                store.Set("GameSettings", payload + std::to_string(i));
                store.Set("Counter", std::to_string(i));
                store.EndFrame();
                // Forced writes at 0, 8, 16 and so on are mixed with those that EndFrame alone
                // hands over.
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
        // With counter "17" the other entry must be all x followed by exactly "17". The suffix
        // check alone would also accept "117", so the first character other than x must stand
        // where the counter begins.
        EXPECT_TRUE(progress.ends_with(counter) && progress.find_first_not_of('x') == progress.size() - counter.size())
            << "round " << round;
    }
}

}  // namespace
