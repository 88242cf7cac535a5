#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "diagnostics/log_client/LogMessageReceiveHandler.h"
#include "engine/base/StaticState.h"
#include "engine/platform/Clock.h"
#include "tests/support/LogCapture.h"

namespace {
using namespace Diagnostics;

class LogMessageReceiveHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticState::ResetAll();
        engine::Clock::SetSource([] { return std::chrono::system_clock::time_point(std::chrono::seconds(1234)); });
        Build();
    }
    void TearDown() override {
        if (handler) handler->Dispose();
        engine::StaticState::ResetAll();
    }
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
    EXPECT_EQ(sent[0].StackTrace, stack.substr(0, stack.find("frame10") - 1));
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
    EXPECT_EQ(receive->Count(), 2);
    handler->Dispose();
    engine::Log::Error("after dispose");
    EXPECT_EQ(receive->Count(), 2);
    EXPECT_EQ(logsAdded, 0);
}

}  // namespace
