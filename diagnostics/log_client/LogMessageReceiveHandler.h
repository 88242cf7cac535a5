#pragma once
// Capture: filters each engine log message, stores it in the receive buffer and, for a new error, hands the
// buffered messages to the send buffer.
//
// Thread rule: any thread may log, so the whole capture path runs under the handler's capture lock (lock order:
// capture, then the send buffer's, then the receive buffer's). Messages logged by the ignored thread (the client's
// own worker) and messages logged from inside a capture are never captured. `Dispose` unsubscribes and returns
// only when no capture is in flight; nothing is captured afterwards.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "diagnostics/log_client/LogErrorCache.h"
#include "diagnostics/log_client/LogServiceClientOptions.h"
#include "diagnostics/log_client/LogTextTools.h"
#include "diagnostics/log_client/ReceiveLogBuffer.h"
#include "diagnostics/log_client/SendLogBuffer.h"

namespace Diagnostics {

class LogMessageReceiveHandler {
public:
    LogMessageReceiveHandler(std::shared_ptr<const LogServiceClientOptions> options,
                             std::shared_ptr<ReceiveLogBuffer> receiveBuffer, std::shared_ptr<SendLogBuffer> sendBuffer,
                             std::shared_ptr<const ReceiveLogEntryToSendLogEntryMapper> mapper,
                             std::shared_ptr<ILogErrorCache> errorCache, std::shared_ptr<ILogIdProvider> idProvider,
                             std::shared_ptr<const ILogStringFormatter> formatter,
                             std::shared_ptr<const ILogStacktraceTruncator> truncator);
    ~LogMessageReceiveHandler();

    /// Listens to the engine's log-message event. The listener keeps the handler alive while a call is in flight.
    static void Subscribe(const std::shared_ptr<LogMessageReceiveHandler>& handler);

    /// The capture algorithm; never throws (a failure drops the message).
    void OnLogMessageReceived(std::string_view condition, std::string_view stackTrace, LogType type);

    /// Messages logged on this thread are not captured.
    void IgnoreThread(std::thread::id thread) { ignoredThread_.store(thread); }

    void Dispose();

private:
    void Capture(std::string_view condition, std::string_view stackTrace, LogType type);

    std::shared_ptr<const LogServiceClientOptions> options_;
    std::shared_ptr<ReceiveLogBuffer> receiveBuffer_;
    std::shared_ptr<SendLogBuffer> sendBuffer_;
    std::shared_ptr<const ReceiveLogEntryToSendLogEntryMapper> mapper_;
    std::shared_ptr<ILogErrorCache> errorCache_;
    std::shared_ptr<ILogIdProvider> idProvider_;
    std::shared_ptr<const ILogStringFormatter> formatter_;
    std::shared_ptr<const ILogStacktraceTruncator> truncator_;

    std::atomic<std::thread::id> ignoredThread_{};
    std::mutex captureLock_;
    bool disposed_ = false;          // under captureLock_
    std::uint64_t listenerId_ = 0;   // under captureLock_
    std::string condition_, stack_, id_;  // scratch texts, under captureLock_
};

}  // namespace Diagnostics
