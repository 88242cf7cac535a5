/*
 * Checks that a data folder has one holder at a time, both inside one process and between two.
 * Each test works in a fresh folder named after the process id, which the fixture deletes before
 * and after. The killed-holder case forks, because only a separate process can die without running
 * the lock's destructor.
 */
#include "engine/platform/DataFolderLock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

namespace {
namespace fs = std::filesystem;
using engine::DataFolderInUse;
using engine::DataFolderLock;

class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("wingline-lock-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(DataFolderLockTest, OneHolderAtATimeAndTheMessageSaysWhy) {
    std::optional<DataFolderLock> first(std::in_place, dir);
    try {
        DataFolderLock second(dir);
        ADD_FAILURE() << "a second lock on a held folder";
    } catch (const DataFolderInUse& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(dir.string() + " is in use by another wingline run"));
    }
    // Resetting the optional runs the destructor, which is what lets the next lock succeed.
    first.reset();
    EXPECT_NO_THROW(DataFolderLock again(dir));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0) << "no lock file";
    EXPECT_THROW(DataFolderLock(dir / "missing"), std::runtime_error);
}

TEST_F(DataFolderLockTest, AKilledHolderLeavesNoLockBehind) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock lock(dir);
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
        for (;;) ::pause();
    }
    char byte = 0;
    // Blocks until the child has written its byte, which it does only after taking the lock;
    // without this wait the next line could lock the folder first.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_THROW(DataFolderLock{dir}, DataFolderInUse);
    ::kill(child, SIGKILL);
    int status = 0;
    // kill() only sends the signal, so the child must be reaped before the folder is tried again.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_NO_THROW(DataFolderLock{dir});
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
