/*
 * Follows log entries along the client's path: taken from a pool, filled in the receive buffer,
 * moved to the send buffer and turned into numbered events. The pools and buffers are bounded, so
 * most checks are about which entry goes when one is full and whether it finds its way back to its
 * pool. The counts depend on the sizes given to the pools and buffers here, so changing one means
 * recomputing the expected numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnostics/log_client/LogBuffer.h"
#include "diagnostics/log_client/ReceiveLogBuffer.h"
#include "diagnostics/log_client/SendLogBuffer.h"

namespace {
using namespace Diagnostics;

TEST(LogPoolTest, HandsOutOldestFirstResetsAndDropsBeyondMaxSize) {
    LogPool<ReceiveLogEntry> pool(2);
    // Nothing has been put into this pool, so Get has to create each entry.
    auto a = pool.Get();
    auto b = pool.Get();
    auto c = pool.Get();
    a->Condition = "a";
    b->Condition = "b";
    auto* first = a.get();
    pool.Return(std::move(a));
    pool.Return(std::move(b));
    pool.Return(std::move(c));  // full: dropped
    EXPECT_EQ(pool.Size(), 2);
    // The oldest returned entry comes out first and is cleared on the way, so the "a" written
    // above is gone.
    auto again = pool.Get();
    EXPECT_EQ(again.get(), first);
    EXPECT_TRUE(again->Condition.empty());

    // The second argument is the number of entries the pool starts with.
    LogPool<ReceiveLogEntry> unlimited(LogPool<ReceiveLogEntry>::UnlimitedMaxSize, 3);
    EXPECT_EQ(unlimited.Size(), 3);
    for (int i = 0; i < 10; ++i) unlimited.Return(std::make_unique<ReceiveLogEntry>());
    EXPECT_EQ(unlimited.Size(), 13);
}

// Runs the pool against a plain vector of the pointers it should hand out, once with a limit of 5
// and once without one.
TEST(LogPoolTest, OrderSurvivesWrappingAndGrowing) {
    for (const int maxSize : {5, LogPool<ReceiveLogEntry>::UnlimitedMaxSize}) {
        LogPool<ReceiveLogEntry> pool(maxSize);
        std::vector<ReceiveLogEntry*> expected;
        auto give = [&](int n) {
            for (int i = 0; i < n; ++i) {
                auto entry = std::make_unique<ReceiveLogEntry>();
                // The model leaves out an entry the full pool will drop. This must be decided
                // before Return, which changes the size.
                if (maxSize < 0 || pool.Size() < maxSize) expected.push_back(entry.get());
                pool.Return(std::move(entry));
            }
        };
        auto take = [&](int n) {
            for (int i = 0; i < n; ++i) {
                auto entry = pool.Get();
                ASSERT_FALSE(expected.empty());
                EXPECT_EQ(entry.get(), expected.front()) << "max " << maxSize << ", take " << i;
                expected.erase(expected.begin());
            }
        };
        give(4);
        take(3);
        // One entry is left from the first four. With a limit of 5 only 4 of these 12 are kept,
        // while the unlimited pool ends up with 13.
        give(12);  // wraps the ring (and grows an unlimited one past its first size)
        take(static_cast<int>(expected.size()));
        EXPECT_EQ(pool.Size(), 0);
    }
}

class BuffersTest : public ::testing::Test {
protected:
    void Store(ReceiveLogBuffer& buffer, const std::string& text) {
        buffer.StoreEntry(text, nullptr, LogType::Error, 100);
    }
    std::shared_ptr<LogPool<ReceiveLogEntry>> receivePool = std::make_shared<LogPool<ReceiveLogEntry>>(51, 51);
    // Starts with 50 entries and keeps at most 80, fewer than the 200 the send buffers below can
    // hold, so filling one also covers a pool that has run dry.
    std::shared_ptr<LogPool<SendLogEntry>> sendPool = std::make_shared<LogPool<SendLogEntry>>(80, 50);
    ReceiveLogEntryToSendLogEntryMapper toSend;
    SendLogEntryToLogEventEntityMapper toEvent;
};

TEST_F(BuffersTest, ReceiveBufferDropsOldestWhenFullAndReturnsItToThePool) {
    ReceiveLogBuffer buffer(receivePool, 50);
    for (int i = 0; i < 51; ++i) Store(buffer, "m" + std::to_string(i));
    EXPECT_EQ(buffer.Count(), 50);
    EXPECT_EQ(receivePool->Size(), 1);  // 51 taken, one dropped and returned
    SendLogEntry first;
    buffer.MoveFirst(first, toSend);
    // "m0" was the oldest of the 51 and made room for "m50".
    EXPECT_EQ(first.Condition, "m1");
    EXPECT_EQ(first.Type, LogType::Error);
    EXPECT_EQ(first.Time, 100);
}

TEST_F(BuffersTest, MoveFirstOnEmptyBufferThrowsBufferIsEmpty) {
    ReceiveLogBuffer buffer(receivePool, 50);
    SendLogEntry target;
    try {
        buffer.MoveFirst(target, toSend);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Buffer is empty");
    }
    Store(buffer, "only");
    buffer.MoveFirst(target, toSend);
    EXPECT_EQ(buffer.Count(), 0);
    EXPECT_THROW(buffer.MoveFirst(target, toSend), std::logic_error);  // both ends were reset
    Store(buffer, "again");
    EXPECT_EQ(buffer.Count(), 1);
}

TEST_F(BuffersTest, StackTraceIsKeptOnlyWhenGiven) {
    ReceiveLogBuffer buffer(receivePool, 50);
    const std::string_view stack = "at Main";
    // The trace is passed by pointer, so null says that none was given.
    buffer.StoreEntry("with", &stack, LogType::Exception, 5);
    buffer.StoreEntry("without", nullptr, LogType::Log, 6);
    SendLogEntry a, b;
    buffer.MoveFirst(a, toSend);
    buffer.MoveFirst(b, toSend);
    EXPECT_TRUE(a.HasStackTrace);
    EXPECT_EQ(a.StackTrace, "at Main");
    EXPECT_FALSE(b.HasStackTrace);
}

TEST_F(BuffersTest, SendBufferNumbersMovedEntriesAndDropsOldestWhenFull) {
    ReceiveLogBuffer receive(receivePool, 50);
    SendLogBuffer send(sendPool, 200);
    int raised = 0;
    send.AddLogsAddedHandler([&] { ++raised; });
    // Five rounds of 40 fill the send buffer to exactly 200, and no round exceeds the receive
    // buffer's 50. The handler is raised once for a whole move and not for each entry, hence 5.
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 40; ++i) Store(receive, "r" + std::to_string(round * 40 + i));
        send.MoveAllFrom(receive, toSend);
    }
    EXPECT_EQ(raised, 5);
    EXPECT_EQ(receive.Count(), 0);
    EXPECT_EQ(send.Count(), 200);
    Store(receive, "newest");
    send.MoveAllFrom(receive, toSend);
    EXPECT_EQ(send.Count(), 200);

    LogEventEntity event;
    send.MoveFirst(event, toEvent);
    EXPECT_EQ(event.Message, "r1");  // "r0" was dropped
    EXPECT_EQ(event.Index, 1);
    // Takes "r2" to "r199". With "r1" before and "newest" after, that makes the 200 entries held.
    for (int i = 0; i < 198; ++i) send.MoveFirst(event, toEvent);
    send.MoveFirst(event, toEvent);
    EXPECT_EQ(event.Message, "newest");
    EXPECT_EQ(event.Index, 200);  // numbering continues from the last entry

    // An emptied buffer numbers from 0 again.
    Store(receive, "fresh");
    send.MoveAllFrom(receive, toSend);
    send.MoveFirst(event, toEvent);
    EXPECT_EQ(event.Index, 0);
}

TEST_F(BuffersTest, ClearReturnsEveryEntryAndRemovedHandlersAreNotRaised) {
    ReceiveLogBuffer receive(receivePool, 50);
    SendLogBuffer send(sendPool, 200);
    int raised = 0;
    const auto id = send.AddLogsAddedHandler([&] { ++raised; });
    for (int i = 0; i < 30; ++i) Store(receive, "x");
    send.MoveAllFrom(receive, toSend);
    // The move took 30 of the pool's 50 entries, leaving 20. Clear brings it back to 50, below its
    // limit of 80, so none is dropped on return.
    const int poolBefore = sendPool->Size();
    send.Clear();
    EXPECT_EQ(send.Count(), 0);
    EXPECT_EQ(sendPool->Size(), poolBefore + 30);
    send.RemoveLogsAddedHandler(id);
    Store(receive, "y");
    send.MoveAllFrom(receive, toSend);
    // The one call comes from the first move, made before the handler was removed.
    EXPECT_EQ(raised, 1);
}

TEST_F(BuffersTest, EventTypeIsMappedAndOtherTypesBecomeMinusOne) {
    EXPECT_EQ(SendLogEntryToLogEventEntityMapper::MapType(LogType::Exception), 4);
    EXPECT_EQ(SendLogEntryToLogEventEntityMapper::MapType(LogType::Error), 0);
    EXPECT_EQ(SendLogEntryToLogEventEntityMapper::MapType(static_cast<LogType>(5)), -1);
    EXPECT_EQ(SendLogEntryToLogEventEntityMapper::MapType(static_cast<LogType>(-3)), -1);
}

}  // namespace
