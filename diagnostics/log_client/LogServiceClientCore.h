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
//
// Lifetime: every part the worker touches lives in one shared state that the worker co-owns. So the client may
// be disposed or destroyed on its own worker (a settings snapshot that drops the last owner): the call returns at
// once, and the pass on the worker's stack unwinds on the cancelled token with everything still alive; the state
// goes when the worker ends.
#include <cstdint>
#include <memory>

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

    bool IsRunning() const;
    bool IsDisposed() const;
    /// Passes finished since construction (tests and diagnostics).
    std::uint64_t FinishedPasses() const;
    int ReceiveBufferCount() const;
    int SendBufferCount() const;
    const LogServiceClientOptions& Options() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace Diagnostics
