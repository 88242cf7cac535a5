/*
 * Runs a log request machine on the test's own thread against a scripted request module and checks
 * the exact sequence of calls it makes. Entries go into the receive buffer, move to the send
 * buffer and leave in batches through the module, which notes every call and the indexes in each
 * batch. One machine serves all passes of a test, so what it keeps between passes, such as the
 * session, shows in the next call list. Failures, not-found answers and cancellation are scripted
 * before a pass starts, and the tests then check what was called and that the send buffer is
 * empty.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "diagnostics/log_client/LogRequestMachine.h"
#include "diagnostics/log_client/ReceiveLogBuffer.h"
#include "diagnostics/log_client/SendLogBuffer.h"
#include "tests/support/LogCapture.h"

namespace {
using namespace Diagnostics;

// A scripted request module: each operation answers from its queue (Ok when the queue is empty); "throw" fails.
class ScriptedModule final : public ILogServiceRequestModule {
public:
    enum class Step { Ok, NotFound, Throw };
    std::deque<Step> putDevice, getSession, postReport, postEvents;
    std::vector<std::string> calls;
    std::vector<std::vector<int>> batches;  // indexes per PostEvents call
    // Number the ids handed out, and grow only on an Ok answer: a GetSession that throws or
    // answers NotFound uses up no number, so the next success is still s1.
    int sessions = 0, reports = 0;

    LogServiceAnswer PutDevice(const CancellationToken&) override { return Next(putDevice, "PutDevice"); }
    LogServiceAnswer GetSession(std::string& sessionId, const CancellationToken&) override {
        const auto answer = Next(getSession, "GetSession");
        if (answer == LogServiceAnswer::Ok) sessionId = "s" + std::to_string(++sessions);
        return answer;
    }
    LogServiceAnswer PostReport(const std::string& sessionId, std::string& reportId,
                                const CancellationToken&) override {
        // The session id is part of the recorded call, so an expected list also proves which
        // session the machine used.
        const auto answer = Next(postReport, "PostReport " + sessionId);
        if (answer == LogServiceAnswer::Ok) reportId = "r" + std::to_string(++reports);
        return answer;
    }
    LogServiceAnswer PostEvents(const std::string& reportId, const EventBatch& events,
                                const CancellationToken&) override {
        // The indexes are copied out as plain ints before the step is played, so a batch that is
        // refused is recorded too and can be compared with its resend.
        std::vector<int> indexes;
        for (const auto& e : events) indexes.push_back(e->Index);
        batches.push_back(indexes);
        return Next(postEvents, "PostEvents " + reportId);
    }

private:
    LogServiceAnswer Next(std::deque<Step>& queue, const std::string& call) {
        // Recorded before the answer is chosen, so calls that throw or answer NotFound also appear
        // in the list.
        calls.push_back(call);
        if (queue.empty()) return LogServiceAnswer::Ok;
        const auto step = queue.front();
        queue.pop_front();
        if (step == Step::Throw) throw LogServiceRequestError(call + " failed");
        return step == Step::NotFound ? LogServiceAnswer::NotFound : LogServiceAnswer::Ok;
    }
};

using Step = ScriptedModule::Step;

class LogRequestMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        options->MaxLogsPerRequest = 50;
        options->MaxRequestAttempts = 3;
        context->Requester = module;
        context->SendBufferPtr = send;
        context->EventMapper = std::make_shared<SendLogEntryToLogEventEntityMapper>();
        context->LogEventEntityPool = eventPool;
    }
    void Add(int count) {
        for (int i = 0; i < count; ++i) receive->StoreEntry("m" + std::to_string(i), nullptr, LogType::Error, 1);
        send->MoveAllFrom(*receive, ReceiveLogEntryToSendLogEntryMapper{});
    }
    // Built on first use, so a test can still change the options or replace the requester after
    // SetUp. Later calls return the same machine.
    LogRequestMachine& Machine() {
        if (!machine) machine = std::make_unique<LogRequestMachine>(context, options);
        return *machine;
    }
    // One whole pass: claim, run to the end, back to idle. Run is synchronous, so the results can
    // be checked as soon as this returns. A failed ASSERT here leaves only this helper, not the
    // test that called it.
    void Pass() {
        ASSERT_TRUE(Machine().TryStart());
        EXPECT_FALSE(Machine().TryStart());  // claimed
        Machine().Run(CancellationToken());
        EXPECT_FALSE(Machine().IsRunning());
        EXPECT_EQ(Machine().StateIndex(), LogRequestStateIndex::None);
    }

    testing_support::LogCapture log;
    std::shared_ptr<LogServiceClientOptions> options = std::make_shared<LogServiceClientOptions>();
    std::shared_ptr<ScriptedModule> module = std::make_shared<ScriptedModule>();
    std::shared_ptr<ReceiveLogBuffer> receive =
        std::make_shared<ReceiveLogBuffer>(std::make_shared<LogPool<ReceiveLogEntry>>(), 500);
    std::shared_ptr<SendLogBuffer> send =
        std::make_shared<SendLogBuffer>(std::make_shared<LogPool<SendLogEntry>>(), 500);
    std::shared_ptr<LogPool<LogEventEntity>> eventPool = std::make_shared<LogPool<LogEventEntity>>(50, 50);
    std::shared_ptr<LogRequestMachineContext> context = std::make_shared<LogRequestMachineContext>();
    std::unique_ptr<LogRequestMachine> machine;
};

TEST_F(LogRequestMachineTest, DeliversInBatchesAndKeepsTheSessionForTheNextPass) {
    // With 50 logs per request, 120 entries go out as 50, 50 and 20, with indexes 0 to 119, all
    // under one report.
    Add(120);
    Pass();
    EXPECT_EQ(module->calls, (std::vector<std::string>{"GetSession", "PostReport s1", "PostEvents r1", "PostEvents r1",
                                                       "PostEvents r1"}));
    ASSERT_EQ(module->batches.size(), 3u);
    EXPECT_EQ(module->batches[0].size(), 50u);
    EXPECT_EQ(module->batches[2].size(), 20u);
    EXPECT_EQ(module->batches[0].front(), 0);
    EXPECT_EQ(module->batches[2].back(), 119);
    EXPECT_EQ(send->Count(), 0);
    EXPECT_EQ(eventPool->Size(), 50);  // every wire entity came back

    // The second pass makes no GetSession call because s1 is still held, but it opens a new
    // report, r2.
    module->calls.clear();
    Add(1);
    Pass();
    EXPECT_EQ(module->calls, (std::vector<std::string>{"PostReport s1", "PostEvents r2"}));
}

TEST_F(LogRequestMachineTest, FailureInTheFirstStateDropsTheBufferAndTheNextPassStartsAfresh) {
    options->DebugMode = true;
    // Only the first GetSession throws. The queue is then empty, so the second pass gets Ok and,
    // as no session was counted before, s1.
    module->getSession = {Step::Throw};
    Add(5);
    Pass();
    EXPECT_EQ(send->Count(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "Error: GetSession failed"));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "[LogRequestMachine] Finished"));
    module->calls.clear();
    Add(2);
    Pass();
    EXPECT_EQ(module->calls, (std::vector<std::string>{"GetSession", "PostReport s1", "PostEvents r1"}));
}

TEST_F(LogRequestMachineTest, DebugModeTellsTheStates) {
    options->DebugMode = true;
    Add(1);
    Pass();
    const auto lines = log.Texts(engine::LogType::Info);
    // A single entry still gives two moves to PostEvents: the first posts it, and the second finds
    // nothing left, posts no empty batch and leads to None.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[LogRequestMachine] Started", "[LogRequestMachine] Initial State: GetSession",
                         "[LogRequestMachine] MoveTo State: PostReport", "[LogRequestMachine] MoveTo State: PostEvents",
                         "[LogRequestMachine] MoveTo State: PostEvents", "[LogRequestMachine] MoveTo State: None",
                         "[LogRequestMachine] Finished"}));
}

TEST_F(LogRequestMachineTest, NotFoundAnswersGoBackAndResendTheSameBatch) {
    // Each NotFound steps back to whatever supplies the missing thing: GetSession to PutDevice,
    // PostEvents to PostReport, PostReport to GetSession. The three here just fit the limit of
    // three attempts, so the pass still delivers.
    module->getSession = {Step::NotFound};            // unknown device
    module->postEvents = {Step::NotFound};            // the report was forgotten
    module->postReport = {Step::Ok, Step::NotFound};  // and then the session
    Add(3);
    Pass();
    EXPECT_EQ(module->calls,
              (std::vector<std::string>{"GetSession", "PutDevice", "GetSession", "PostReport s1", "PostEvents r1",
                                        "PostReport s1", "GetSession", "PostReport s2", "PostEvents r2"}));
    ASSERT_EQ(module->batches.size(), 2u);
    EXPECT_EQ(module->batches[0], module->batches[1]);
    EXPECT_EQ(module->batches[1], (std::vector<int>{0, 1, 2}));
}

TEST_F(LogRequestMachineTest, ServiceThatKeepsAnsweringNotFoundEndsThePass) {
    // More NotFound steps than the pass can use up, so it is the attempt limit that ends it, not
    // the script running out.
    module->getSession = std::deque<Step>(20, Step::NotFound);
    Add(3);
    Pass();
    EXPECT_EQ(send->Count(), 0);
    // MaxRequestAttempts (3) fallbacks are allowed, the fourth not-found ends the pass.
    EXPECT_EQ(module->calls.size(), 7u);
}

TEST_F(LogRequestMachineTest, CancelledPassEndsAndDropsTheBuffer) {
    CancellationSource source;
    source.Cancel();
    struct CancelAware final : ILogServiceRequestModule {
        LogServiceAnswer PutDevice(const CancellationToken& c) override { return Check(c); }
        LogServiceAnswer GetSession(std::string&, const CancellationToken& c) override { return Check(c); }
        LogServiceAnswer PostReport(const std::string&, std::string&, const CancellationToken& c) override {
            return Check(c);
        }
        LogServiceAnswer PostEvents(const std::string&, const EventBatch&, const CancellationToken& c) override {
            return Check(c);
        }
        static LogServiceAnswer Check(const CancellationToken& c) {
            c.ThrowIfCancellationRequested();
            return LogServiceAnswer::Ok;
        }
    };
    // Replaced before the first Machine() call, so the machine is built with this module in its
    // context.
    context->Requester = std::make_shared<CancelAware>();
    Add(4);
    ASSERT_TRUE(Machine().TryStart());
    // Called directly because Pass() would hand over a token that is not cancelled. The
    // cancellation must end inside Run: an exception escaping it would fail the test before the
    // checks below.
    Machine().Run(source.Token());
    EXPECT_FALSE(Machine().IsRunning());
    EXPECT_EQ(send->Count(), 0);
}

}  // namespace
