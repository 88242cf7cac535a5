/*
 * Exercises the handler that takes in log messages and decides when they are to be sent. Messages
 * are filtered, formatted and kept in the receive buffer until an error that is not in the error
 * cache moves everything waiting to the send buffer. The fixture counts these hand-overs in
 * `logsAdded`, which is how the tests tell a buffered message from one that triggers sending. Most
 * tests call the handler directly, and only the last one goes through the engine's log.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "diagnostics/log_client/LogMessageReceiveHandler.h"
#include "engine/base/StaticState.h"
#include "engine/platform/Clock.h"
#include "tests/diagnostics/AllocationCounter.h"
#include "tests/support/LogCapture.h"

namespace {
using namespace Diagnostics;

class LogMessageReceiveHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticState::ResetAll();
        // A fixed clock lets a test compare an entry's time exactly, as with the 1234 expected
        // below.
        engine::Clock::SetSource([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1234)); });
        Build();
    }
    void TearDown() override {
        if (handler) handler->Dispose();
        engine::StaticState::ResetAll();
    }
    // Copies `options` at the time of the call, so a test that changes them has to call this
    // again. That replaces the buffers and the handler, but `logsAdded` keeps its count.
    void Build() {
        auto shared = std::make_shared<const LogServiceClientOptions>(options);
        receive = std::make_shared<ReceiveLogBuffer>(std::make_shared<LogPool<ReceiveLogEntry>>(51, 51),
                                                     options.ReceiveBufferCapacity);
        send = std::make_shared<SendLogBuffer>(std::make_shared<LogPool<SendLogEntry>>(80, 50),
                                               options.SendBufferCapacity);
        send->AddLogsAddedHandler([this] { ++logsAdded; });
        handler = std::make_shared<LogMessageReceiveHandler>(
            shared, receive, send, std::make_shared<ReceiveLogEntryToSendLogEntryMapper>(),
            std::make_shared<LogErrorCache>(options.ErrorCacheCapacity), std::make_shared<LogIdProvider>(),
            std::make_shared<LogStringFormatter>(), std::make_shared<LogStacktraceTruncator>(options.StackTraceDeep));
    }
    void Receive(const std::string& text, LogType type, const std::string& stack = "") {
        handler->OnLogMessageReceived(text, stack, type);
    }
    // Empties the send buffer oldest first, so the position in the result is the order of arrival.
    std::vector<LogEventEntity> DrainSend() {
        std::vector<LogEventEntity> out;
        while (send->Count() > 0) send->MoveFirst(out.emplace_back(), SendLogEntryToLogEventEntityMapper{});
        return out;
    }

    testing_support::LogCapture quiet;
    LogServiceClientOptions options;
    std::shared_ptr<ReceiveLogBuffer> receive;
    std::shared_ptr<SendLogBuffer> send;
    std::shared_ptr<LogMessageReceiveHandler> handler;
    int logsAdded = 0;
};

// The log line and the warning wait until the error arrives, and then all three move in their
// order. Single quotes come out doubled in both message and stack trace.
TEST_F(LogMessageReceiveHandlerTest, LogAndWarningAreBufferedAndAnErrorHandsEverythingOver) {
    Receive("just saying", LogType::Log);
    Receive("careful", LogType::Warning);
    EXPECT_EQ(receive->Count(), 2);
    EXPECT_EQ(logsAdded, 0);
    Receive("it's broken", LogType::Error, "at A\nat 'B'");
    EXPECT_EQ(receive->Count(), 0);
    EXPECT_EQ(logsAdded, 1);
    const auto sent = DrainSend();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].Message, "just saying");
    EXPECT_EQ(sent[0].Type, 3);
    EXPECT_EQ(sent[2].Message, "it''s broken");
    EXPECT_EQ(sent[2].StackTrace, "at A\nat ''B''");
    EXPECT_EQ(sent[2].Time, 1234);
    EXPECT_EQ(sent[2].Index, 2);
}

TEST_F(LogMessageReceiveHandlerTest, RepeatedErrorIsBufferedButDoesNotSendAgainUntilEvicted) {
    Receive("boom", LogType::Error);
    EXPECT_EQ(logsAdded, 1);
    Receive("boom", LogType::Error);
    EXPECT_EQ(logsAdded, 1);
    EXPECT_EQ(receive->Count(), 1);
    Receive("boom", LogType::Error, "other stack");  // another identity
    EXPECT_EQ(logsAdded, 2);
    // With the "boom" that had another stack, these nine make ten other identities. Each is new
    // and hands over, which takes the count from 2 to 11.
    for (int i = 0; i < 9; ++i) Receive("distinct " + std::to_string(i), LogType::Exception);
    EXPECT_EQ(logsAdded, 11);
    Receive("boom", LogType::Error);  // 10 others since: forgotten
    EXPECT_EQ(logsAdded, 12);
}

TEST_F(LogMessageReceiveHandlerTest, CaptureFiltersAndStackTraceChoice) {
    options.CaptureLogTypes = LogTypeFlags::Error;
    options.CaptureStackTrace = false;
    Build();
    Receive("ignored", LogType::Warning);
    EXPECT_EQ(receive->Count(), 0);
    // The filter names only Error, yet a type outside the known ones is let through and hands over
    // like a new error. So two messages are sent in the end, and the warning is not one of them.
    Receive("other type passes both filters", static_cast<LogType>(6));
    EXPECT_EQ(logsAdded, 1);
    Receive("kept", LogType::Error, "at A");
    const auto sent = DrainSend();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[1].HasStackTrace);
    EXPECT_TRUE(sent[1].StackTrace.empty());
}

TEST_F(LogMessageReceiveHandlerTest, StackTraceIsCutToItsDepth) {
    std::string stack;
    for (int i = 0; i < 12; ++i) stack += "frame" + std::to_string(i) + "\n";
    Receive("deep", LogType::Error, stack);
    const auto sent = DrainSend();
    ASSERT_EQ(sent.size(), 1u);
    // Ten frames remain, frame0 to frame9. The 1 subtracted also takes off the line break before
    // frame10.
    EXPECT_EQ(sent[0].StackTrace, stack.substr(0, stack.find("frame10") - 1));
}

TEST_F(LogMessageReceiveHandlerTest, CapturingAllocatesNothingOnceThePoolsAreWarm) {
    std::string stack;
    for (int i = 0; i < 12; ++i) stack += "at Frame" + std::to_string(i) + " (it's here)\n";
    // One round: a full receive buffer of plain lines, warnings, an error already in the cache and two new ones
    // (each evicts a cached identity once the cache is full and hands the buffer over). Texts of one length, so a
    // warm entry always has the room.
    auto text = [](const char* kind, int round, int i) {
        // Four-letter kinds and zero-padded numbers give 28 characters each time, well within the
        // 48 of the buffer.
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%s %04d-%04d with 'quotes'", kind, round, i);
        return std::string(buffer);
    };
    struct Message {
        std::string text;
        LogType type;
    };
    // Builds all texts before the counting starts, so that their own allocations are left out.
    auto round = [&](int r) {
        std::vector<Message> messages;
        for (int i = 0; i < 60; ++i) messages.push_back({text("line", r, i), LogType::Log});
        for (int i = 0; i < 3; ++i) messages.push_back({text("warn", r, i), LogType::Warning});
        // The same text in each round, so after the first one it is a repeat and hands nothing
        // over. "boom" and "fail" carry the round number and are new each time.
        messages.push_back({text("same", 0, 0), LogType::Error});
        messages.push_back({text("boom", r, 0), LogType::Error});
        for (int i = 0; i < 20; ++i) messages.push_back({text("line", r, 100 + i), LogType::Log});
        messages.push_back({text("fail", r, 1), LogType::Exception});
        return messages;
    };
    auto play = [&](const std::vector<Message>& messages, std::size_t& allocations) {
        for (const auto& m : messages) {
            // Opened anew for each message and wrapped around Receive alone, so neither the loop
            // nor the Clear below is counted.
            diagnostics_test::CountAllocations counting;
            Receive(m.text, m.type, stack);
            allocations += counting.Count();
        }
        send->Clear();  // what a finished pass does
    };

    std::size_t warming = 0;
    // Eight rounds bring 17 different errors, more than the ten the cache remembers, so evictions
    // have also happened before the strict count begins.
    for (int r = 1; r <= 8; ++r) play(round(r), warming);
    EXPECT_GT(warming, 0u);

    const int handedOver = logsAdded;
    std::size_t warm = 0;
    for (int r = 9; r <= 13; ++r) play(round(r), warm);
    EXPECT_EQ(warm, 0u);
    // Five rounds with two new errors each.
    EXPECT_EQ(logsAdded - handedOver, 10);  // the rounds did hand messages over

    // The count sees the client's own allocations: a text longer than any before needs room.
    std::size_t longer = 0;
    play({{std::string(200, 'x'), LogType::Log}}, longer);
    EXPECT_GT(longer, 0u);
}

TEST_F(LogMessageReceiveHandlerTest, ListensToTheEngineLogExceptOnTheIgnoredThreadAndNotAfterDispose) {
    LogMessageReceiveHandler::Subscribe(handler);
    engine::Log::Info("from main");
    std::thread worker([this] {
        handler->IgnoreThread(std::this_thread::get_id());
        engine::Log::Error("from the ignored thread");
    });
    worker.join();
    handler->IgnoreThread(std::thread::id());  // a finished thread's id may be given to the next one
    std::thread other([] { engine::Log::Warning("from another thread"); });
    other.join();
    // The lines from the main thread and from the other thread. Had the ignored thread's error
    // been taken in, it would have emptied this buffer and raised `logsAdded`.
    EXPECT_EQ(receive->Count(), 2);
    // TearDown disposes the handler once more, so Dispose has to bear a second call.
    handler->Dispose();
    engine::Log::Error("after dispose");
    EXPECT_EQ(receive->Count(), 2);
    EXPECT_EQ(logsAdded, 0);
}

}  // namespace
