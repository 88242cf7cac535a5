#pragma once
// The remote error-log client: capture, buffers, duplicate cache and the request loop on a worker thread.
//
// Put together from one options object. It listens to the engine's log from construction on; an error that is not
// among the recent ones hands the buffered messages to the send buffer and starts a pass of the request loop on
// the client's own worker thread (one pass at a time; the caller never waits for the network).
//
// Concurrency: see LogMessageReceiveHandler (capture), SendLogBuffer (lock order) and LogRequestMachine (run
// flag). After a pass releases the run flag the send buffer is looked at again, so messages that arrived while
// the pass was ending start the next pass. `Dispose` cancels the pass in flight (retry delays and open requests
// end at once), stops capturing and waits for the worker; it is idempotent and also run by the destructor.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "diagnostics/log_client/Cancellation.h"
#include "diagnostics/log_client/LogErrorCache.h"
#include "diagnostics/log_client/LogMessageReceiveHandler.h"
#include "diagnostics/log_client/LogRequestMachine.h"
#include "diagnostics/log_client/LogServiceClientOptions.h"
#include "diagnostics/log_client/LogServiceRequestModule.h"
#include "diagnostics/log_client/ReceiveLogBuffer.h"
#include "diagnostics/log_client/SendLogBuffer.h"

namespace Diagnostics {

class LogServiceClientCore {
public:
    /// Throws std::invalid_argument when the address, store or device identifier is unusable.
    explicit LogServiceClientCore(LogServiceClientOptions options);
    ~LogServiceClientCore();
    LogServiceClientCore(const LogServiceClientCore&) = delete;
    LogServiceClientCore& operator=(const LogServiceClientCore&) = delete;

    /// Starts a pass when none runs and the send buffer holds messages; does not wait for it.
    void TryRun();
    void Dispose();
    /// The send buffer's `onLogsAdded`.
    void OnSendBufferLogsAdded() { TryRun(); }

    bool IsRunning() const { return machine_->IsRunning(); }
    bool IsDisposed() const { return disposed_.load(); }
    /// Passes finished since construction (tests and diagnostics).
    std::uint64_t FinishedPasses() const { return finishedPasses_.load(); }
    int ReceiveBufferCount() const { return receiveBuffer_->Count(); }
    int SendBufferCount() const { return sendBuffer_->Count(); }
    const LogServiceClientOptions& Options() const { return *options_; }

private:
    void WorkerLoop();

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
    CancellationSource lifetime_;

    SendLogBuffer::HandlerId logsAddedHandler_ = 0;
    std::atomic<bool> disposed_{false};
    std::atomic<std::uint64_t> finishedPasses_{0};
    std::mutex disposeLock_;

    std::mutex workerLock_;
    std::condition_variable workerWake_;
    bool runRequested_ = false;  // under workerLock_
    bool stop_ = false;          // under workerLock_
    std::thread worker_;
};

}  // namespace Diagnostics
