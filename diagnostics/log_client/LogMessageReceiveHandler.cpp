/*
 * Turns engine log callbacks into stored entries, all under one capture lock. Each accepted
 * message goes to the receive buffer; a message of a start-send type whose identity is new also
 * moves everything buffered so far to the send buffer, so an error travels with the messages
 * before it. Subscribe and Dispose may overlap, and disposed_ and listenerId_ decide which of them
 * removes the listener.
 */
#include "diagnostics/log_client/LogMessageReceiveHandler.h"

#include <chrono>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace Diagnostics {
namespace {
// Kept per thread, so a message logged by the capture itself is turned away before it tries to
// take captureLock_, which this thread already holds.
thread_local bool insideCapture = false;
}

LogMessageReceiveHandler::LogMessageReceiveHandler(
    std::shared_ptr<const LogServiceClientOptions> options, std::shared_ptr<ReceiveLogBuffer> receiveBuffer,
    std::shared_ptr<SendLogBuffer> sendBuffer, std::shared_ptr<const ReceiveLogEntryToSendLogEntryMapper> mapper,
    std::shared_ptr<ILogErrorCache> errorCache, std::shared_ptr<ILogIdProvider> idProvider,
    std::shared_ptr<const ILogStringFormatter> formatter, std::shared_ptr<const ILogStacktraceTruncator> truncator)
    : options_(std::move(options)),
      receiveBuffer_(std::move(receiveBuffer)),
      sendBuffer_(std::move(sendBuffer)),
      mapper_(std::move(mapper)),
      errorCache_(std::move(errorCache)),
      idProvider_(std::move(idProvider)),
      formatter_(std::move(formatter)),
      truncator_(std::move(truncator)) {}

LogMessageReceiveHandler::~LogMessageReceiveHandler() { Dispose(); }

void LogMessageReceiveHandler::Subscribe(const std::shared_ptr<LogMessageReceiveHandler>& handler) {
    // The lambda owns a reference to the handler, so while the listener is registered the
    // destructor cannot be relied on to unsubscribe; Dispose has to be called.
    const auto id = engine::Log::AddListener(
        [handler](const std::string& text, const std::string& stackTrace, engine::LogType type) {
            handler->OnLogMessageReceived(text, stackTrace, FromEngineLogType(type));
        });
    // Dispose may have run since AddListener, when listenerId_ was still 0 and gave it nothing to
    // remove. In that case the listener is removed here.
    bool disposed = false;
    {
        std::lock_guard lock(handler->captureLock_);
        disposed = handler->disposed_;
        if (!disposed) handler->listenerId_ = id;
    }
    if (disposed) engine::Log::RemoveListener(id);
}

void LogMessageReceiveHandler::OnLogMessageReceived(std::string_view condition, std::string_view stackTrace,
                                                    LogType type) {
    if (insideCapture || std::this_thread::get_id() == ignoredThread_.load()) return;
    insideCapture = true;
    try {
        Capture(condition, stackTrace, type);
    } catch (...) {
        // A log call must never fail because of the log client; the message is dropped.
    }
    insideCapture = false;
}

void LogMessageReceiveHandler::Capture(std::string_view condition, std::string_view stackTrace, LogType type) {
    const auto& options = *options_;
    std::lock_guard lock(captureLock_);
    if (disposed_) return;
    if (!LogTypeFlagsExtensions::HasType(options.CaptureLogTypes, type)) return;

    formatter_->Format(condition, condition_);
    std::string_view stack;
    if (options.CaptureStackTrace) {
        formatter_->Format(truncator_->Truncate(stackTrace), stack_);
        stack = stack_;
    }
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch());
    // A null stack pointer means that stack traces are not captured, which differs from a captured
    // trace that is empty.
    receiveBuffer_->StoreEntry(condition_, options.CaptureStackTrace ? &stack : nullptr, type, now.count());

    if (!LogTypeFlagsExtensions::HasType(options.StartSendLogTypes, type)) return;
    // The identity is taken from the texts as received, before formatting.
    idProvider_->Get(condition, stackTrace, id_);
    // A repeated error stays in the receive buffer and leaves only with the next new one. Push
    // also renews its place among the recent identities.
    if (errorCache_->Push(id_)) return;
    sendBuffer_->MoveAllFrom(*receiveBuffer_, *mapper_);
}

void LogMessageReceiveHandler::Dispose() {
    std::uint64_t listenerId = 0;
    {
        std::lock_guard lock(captureLock_);  // waits for a capture in flight
        if (disposed_) return;
        disposed_ = true;
        listenerId = listenerId_;
        listenerId_ = 0;
    }
    // Called after captureLock_ is released; a message already on its way here finds disposed_ set
    // and is ignored.
    if (listenerId != 0) engine::Log::RemoveListener(listenerId);
}

}  // namespace Diagnostics
