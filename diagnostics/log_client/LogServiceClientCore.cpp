/*
 * Builds the client's parts from one options object and drives them with a single worker thread.
 * Captured lines pass through the handler into the buffers; when entries reach the send buffer,
 * its callback calls TryRun, which claims the request machine and raises a flag that WorkerLoop
 * turns into a pass. After a pass the worker calls TryRun itself, so work that piled up meanwhile
 * is picked up. The public methods forward to the shared State, and Dispose cancels and unhooks
 * the inputs before it stops the thread.
 */
#include "diagnostics/log_client/LogServiceClientCore.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "diagnostics/log_client/LogServiceWebRequester.h"

namespace Diagnostics {

struct LogServiceClientCore::State {
    void TryRun();
    void WorkerLoop();
    void Dispose();

    std::shared_ptr<const LogServiceClientOptions> options_;
    std::shared_ptr<ILogServiceRequestModule> requestModule_;
    std::shared_ptr<LogPool<ReceiveLogEntry>> receivePool_;
    std::shared_ptr<LogPool<SendLogEntry>> sendPool_;
    std::shared_ptr<LogPool<LogEventEntity>> eventEntityPool_;
    std::shared_ptr<ReceiveLogBuffer> receiveBuffer_;
    std::shared_ptr<SendLogBuffer> sendBuffer_;
    std::shared_ptr<LogErrorCache> errorCache_;
    std::shared_ptr<ILogIdProvider> idProvider_;
    std::shared_ptr<LogStringFormatter> formatter_;
    std::shared_ptr<LogStacktraceTruncator> truncator_;
    std::shared_ptr<ReceiveLogEntryToSendLogEntryMapper> receiveToSendMapper_;
    std::shared_ptr<SendLogEntryToLogEventEntityMapper> sendToEventMapper_;
    std::shared_ptr<LogServiceClientDeviceOptionsToLogDeviceInfoEntityMapper> deviceMapper_;
    std::shared_ptr<LogMessageReceiveHandler> handler_;
    std::shared_ptr<LogRequestMachineContext> context_;
    std::unique_ptr<LogRequestMachine> machine_;
    // One source serves all passes and is never renewed, so a pass that starts after Dispose sees
    // a cancelled token from its first check.
    CancellationSource lifetime_;

    SendLogBuffer::HandlerId logsAddedHandler_ = 0;
    // Holds the id of no thread until the worker stores its own, so before that no caller of
    // Dispose is taken for the worker.
    std::atomic<std::thread::id> workerId_{};
    std::atomic<bool> disposed_{false};
    std::atomic<std::uint64_t> finishedPasses_{0};
    std::mutex disposeLock_;

    std::mutex workerLock_;
    std::condition_variable workerWake_;
    // A bool is enough: it is raised after a successful TryStart, and the machine cannot be
    // claimed again until that pass has run.
    bool runRequested_ = false;  // under workerLock_
    bool stop_ = false;          // under workerLock_
    std::thread worker_;
};

LogServiceClientCore::LogServiceClientCore(LogServiceClientOptions options) : state_(std::make_shared<State>()) {
    auto& s = *state_;
    // Defaults are filled in while the options are still mutable; from the next step on all parts
    // share one const object.
    if (!options.LogIdProvider) options.LogIdProvider = std::make_shared<LogIdProvider>();
    if (!options.WebRequester) options.WebRequester = std::make_shared<HttpLogServiceWebRequester>();
    s.options_ = std::make_shared<const LogServiceClientOptions>(std::move(options));
    const auto& o = *s.options_;

    s.deviceMapper_ = std::make_shared<LogServiceClientDeviceOptionsToLogDeviceInfoEntityMapper>();
    // Throws for an unusable address or identifier. Nothing is subscribed and no thread runs yet,
    // so the exception needs no cleanup here.
    s.requestModule_ =
        std::make_shared<LogServiceRequestModule>(s.options_, s.deviceMapper_, o.UserSettingsProvider, o.WebRequester);
    s.receivePool_ =
        std::make_shared<LogPool<ReceiveLogEntry>>(o.ReceiveBufferPoolCapacity, o.ReceiveBufferPoolCapacity);
    s.sendPool_ = std::make_shared<LogPool<SendLogEntry>>(o.SendBufferPoolMaxCapacity, o.SendBufferPoolStartCapacity);
    s.eventEntityPool_ =
        std::make_shared<LogPool<LogEventEntity>>(o.EventEntityPoolCapacity, o.EventEntityPoolCapacity);
    s.receiveBuffer_ = std::make_shared<ReceiveLogBuffer>(s.receivePool_, o.ReceiveBufferCapacity);
    s.sendBuffer_ = std::make_shared<SendLogBuffer>(s.sendPool_, o.SendBufferCapacity);
    s.errorCache_ = std::make_shared<LogErrorCache>(o.ErrorCacheCapacity);
    s.idProvider_ = o.LogIdProvider;
    s.formatter_ = std::make_shared<LogStringFormatter>();
    s.truncator_ = std::make_shared<LogStacktraceTruncator>(o.StackTraceDeep);
    s.receiveToSendMapper_ = std::make_shared<ReceiveLogEntryToSendLogEntryMapper>();
    s.sendToEventMapper_ = std::make_shared<SendLogEntryToLogEventEntityMapper>();
    s.handler_ = std::make_shared<LogMessageReceiveHandler>(s.options_, s.receiveBuffer_, s.sendBuffer_,
                                                            s.receiveToSendMapper_, s.errorCache_, s.idProvider_,
                                                            s.formatter_, s.truncator_);
    s.context_ = std::make_shared<LogRequestMachineContext>();
    s.context_->Requester = s.requestModule_;
    s.context_->SendBufferPtr = s.sendBuffer_;
    s.context_->EventMapper = s.sendToEventMapper_;
    s.context_->LogEventEntityPool = s.eventEntityPool_;
    s.machine_ = std::make_unique<LogRequestMachine>(s.context_, s.options_);

    // The state owns the buffer that stores this callback, so a strong pointer would form a cycle
    // and the state would never be freed. The locked pointer keeps the state alive for the length
    // of the call.
    s.logsAddedHandler_ = s.sendBuffer_->AddLogsAddedHandler([weak = std::weak_ptr<State>(state_)] {
        if (auto state = weak.lock()) state->TryRun();
    });
    // Capture begins before the worker exists. A message arriving in between may already claim a
    // pass; the request is not lost, because the worker tests the flag before it first sleeps.
    LogMessageReceiveHandler::Subscribe(s.handler_);
    try {
        s.worker_ = std::thread([shared = state_] { shared->WorkerLoop(); });
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so a failed thread
        // start has to undo both registrations by hand.
        s.sendBuffer_->RemoveLogsAddedHandler(s.logsAddedHandler_);
        s.handler_->Dispose();
        throw;
    }
}

LogServiceClientCore::~LogServiceClientCore() { Dispose(); }

void LogServiceClientCore::TryRun() { state_->TryRun(); }
void LogServiceClientCore::Dispose() { state_->Dispose(); }
bool LogServiceClientCore::IsRunning() const { return state_->machine_->IsRunning(); }
bool LogServiceClientCore::IsDisposed() const { return state_->disposed_.load(); }
std::uint64_t LogServiceClientCore::FinishedPasses() const { return state_->finishedPasses_.load(); }
int LogServiceClientCore::ReceiveBufferCount() const { return state_->receiveBuffer_->Count(); }
int LogServiceClientCore::SendBufferCount() const { return state_->sendBuffer_->Count(); }
const LogServiceClientOptions& LogServiceClientCore::Options() const { return *state_->options_; }

void LogServiceClientCore::State::TryRun() {
    if (disposed_.load()) return;
    // Tested before the claim, so an empty buffer does not cost a pass.
    if (sendBuffer_->Count() == 0) return;
    // From here on the flag must be raised: the claim is released by Run alone, and a claim
    // without a request would make TryRun refuse for good.
    if (!machine_->TryStart()) return;
    {
        // The worker tests the flag under the same lock, so the notification cannot fall between
        // its test and its sleep.
        std::lock_guard lock(workerLock_);
        runRequested_ = true;
    }
    workerWake_.notify_one();
}

void LogServiceClientCore::State::WorkerLoop() {
    // Before anything this thread could log: the client never captures its own lines.
    workerId_.store(std::this_thread::get_id());
    handler_->IgnoreThread(std::this_thread::get_id());
    for (;;) {
        {
            // The lock is dropped before the pass runs; otherwise TryRun and Dispose on other
            // threads would block for as long as the network takes.
            std::unique_lock lock(workerLock_);
            workerWake_.wait(lock, [this] { return runRequested_ || stop_; });
            // A pass claimed just before dispose still runs, on the cancelled token: it ends at once and releases
            // the run flag.
            if (!runRequested_) return;
            runRequested_ = false;
        }
        machine_->Run(lifetime_.Token());
        // Counted after Run has released the claim, so a reader can briefly see IsRunning false
        // with the old count.
        finishedPasses_.fetch_add(1);
        // Messages that arrived while the pass was ending found the machine still running.
        TryRun();
    }
}

void LogServiceClientCore::State::Dispose() {
    // A second caller waits until the first has stopped the worker, except the worker itself: a dispose on
    // another thread may be joining it.
    const bool onWorker = workerId_.load() == std::this_thread::get_id();
    std::unique_lock disposeLock(disposeLock_, std::defer_lock);
    if (!onWorker) disposeLock.lock();
    // The exchange, not the lock, picks the one caller that tears down, since the worker gets here
    // without holding the lock. It also makes TryRun refuse new claims from now on.
    if (disposed_.exchange(true)) return;
    // Comes before the join below, which would otherwise sit through the remaining attempts and
    // delays of the pass in flight.
    lifetime_.Cancel();
    sendBuffer_->RemoveLogsAddedHandler(logsAddedHandler_);
    handler_->Dispose();
    {
        std::lock_guard lock(workerLock_);
        // Stays set. If a pass is pending as well, the worker runs it, has its TryRun refused by
        // disposed_, and leaves at the next wait.
        stop_ = true;
    }
    workerWake_.notify_all();
    // Destroying a std::thread that is still joinable terminates the process, so it must be either
    // joined or detached here.
    if (worker_.joinable()) {
        // On its own worker (from inside a pass) the loop cannot be waited for: it ends by itself after the pass,
        // and its reference keeps this state alive until then.
        if (onWorker)
            worker_.detach();
        else
            worker_.join();
    }
}

}  // namespace Diagnostics
