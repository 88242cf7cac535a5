#include "diagnostics/log_client/LogServiceClientCore.h"

#include "diagnostics/log_client/LogServiceWebRequester.h"

namespace Diagnostics {

LogServiceClientCore::LogServiceClientCore(LogServiceClientOptions options) {
    if (!options.LogIdProvider) options.LogIdProvider = std::make_shared<LogIdProvider>();
    if (!options.WebRequester) options.WebRequester = std::make_shared<HttpLogServiceWebRequester>();
    options_ = std::make_shared<const LogServiceClientOptions>(std::move(options));
    const auto& o = *options_;

    deviceMapper_ = std::make_shared<LogServiceClientDeviceOptionsToLogDeviceInfoEntityMapper>();
    requestModule_ =
        std::make_shared<LogServiceRequestModule>(options_, deviceMapper_, o.UserSettingsProvider, o.WebRequester);
    receivePool_ = std::make_shared<LogPool<ReceiveLogEntry>>(o.ReceiveBufferPoolCapacity, o.ReceiveBufferPoolCapacity);
    sendPool_ = std::make_shared<LogPool<SendLogEntry>>(o.SendBufferPoolMaxCapacity, o.SendBufferPoolStartCapacity);
    eventEntityPool_ = std::make_shared<LogPool<LogEventEntity>>(o.EventEntityPoolCapacity, o.EventEntityPoolCapacity);
    receiveBuffer_ = std::make_shared<ReceiveLogBuffer>(receivePool_, o.ReceiveBufferCapacity);
    sendBuffer_ = std::make_shared<SendLogBuffer>(sendPool_, o.SendBufferCapacity);
    errorCache_ = std::make_shared<LogErrorCache>(o.ErrorCacheCapacity);
    idProvider_ = o.LogIdProvider;
    formatter_ = std::make_shared<LogStringFormatter>();
    truncator_ = std::make_shared<LogStacktraceTruncator>(o.StackTraceDeep);
    receiveToSendMapper_ = std::make_shared<ReceiveLogEntryToSendLogEntryMapper>();
    sendToEventMapper_ = std::make_shared<SendLogEntryToLogEventEntityMapper>();
    handler_ = std::make_shared<LogMessageReceiveHandler>(options_, receiveBuffer_, sendBuffer_, receiveToSendMapper_,
                                                          errorCache_, idProvider_, formatter_, truncator_);
    context_ = std::make_shared<LogRequestMachineContext>();
    context_->Requester = requestModule_;
    context_->SendBufferPtr = sendBuffer_;
    context_->EventMapper = sendToEventMapper_;
    context_->LogEventEntityPool = eventEntityPool_;
    machine_ = std::make_unique<LogRequestMachine>(context_, options_);

    // The send buffer's handlers run inside a capture, which Dispose waits out before this object can go away.
    logsAddedHandler_ = sendBuffer_->AddLogsAddedHandler([this] { OnSendBufferLogsAdded(); });
    LogMessageReceiveHandler::Subscribe(handler_);
    try {
        worker_ = std::thread([this] { WorkerLoop(); });
    } catch (...) {
        sendBuffer_->RemoveLogsAddedHandler(logsAddedHandler_);
        handler_->Dispose();
        throw;
    }
}

LogServiceClientCore::~LogServiceClientCore() { Dispose(); }

void LogServiceClientCore::TryRun() {
    if (disposed_.load()) return;
    if (sendBuffer_->Count() == 0) return;
    if (!machine_->TryStart()) return;
    {
        std::lock_guard lock(workerLock_);
        runRequested_ = true;
    }
    workerWake_.notify_one();
}

void LogServiceClientCore::WorkerLoop() {
    // Before anything this thread could log: the client never captures its own lines.
    handler_->IgnoreThread(std::this_thread::get_id());
    for (;;) {
        {
            std::unique_lock lock(workerLock_);
            workerWake_.wait(lock, [this] { return runRequested_ || stop_; });
            // A pass claimed just before dispose still runs, on the cancelled token: it ends at once and releases
            // the run flag.
            if (!runRequested_) return;
            runRequested_ = false;
        }
        machine_->Run(lifetime_.Token());
        finishedPasses_.fetch_add(1);
        // Messages that arrived while the pass was ending found the machine still running.
        TryRun();
    }
}

void LogServiceClientCore::Dispose() {
    std::lock_guard disposeLock(disposeLock_);
    if (disposed_.exchange(true)) return;
    lifetime_.Cancel();
    sendBuffer_->RemoveLogsAddedHandler(logsAddedHandler_);
    handler_->Dispose();
    {
        std::lock_guard lock(workerLock_);
        stop_ = true;
    }
    workerWake_.notify_all();
    if (worker_.joinable()) {
        if (worker_.get_id() == std::this_thread::get_id())
            worker_.detach();  // disposed from inside a pass (a settings provider): the loop ends by itself
        else
            worker_.join();
    }
}

}  // namespace Diagnostics
