#pragma once
// The request loop: one pass delivers the send buffer to the service through the request states.
//
// A pass runs on the client's worker thread. `TryStart` claims the machine with a compare-and-swap before a pass
// is dispatched; `Run` ends the pass and releases the claim (full barriers on both sides). Session and report
// identifiers outlive passes: once a session exists, a pass starts at `PostReport`.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "diagnostics/log_client/Cancellation.h"
#include "diagnostics/log_client/LogBuffer.h"
#include "diagnostics/log_client/LogServiceRequestModule.h"

namespace Diagnostics {

enum class LogRequestStateIndex : std::int32_t {
    None = -1,
    PutDevice = 0,
    GetSession = 1,
    PostReport = 2,
    PostEvents = 3
};

/// "None", "PutDevice", "GetSession", "PostReport", "PostEvents".
std::string ToString(LogRequestStateIndex index);

/// The state to run next.
struct LogRequestStateResult {
    LogRequestStateIndex Index = LogRequestStateIndex::None;
};

struct LogRequestMachineVariables {
    /// Empty until `GetSession` sets it; cleared when the service no longer knows it.
    std::string SessionId;
    /// Empty until `PostReport` sets it.
    std::string ReportId;
    /// Not-found answers in this pass; a pass ends with an error once they exceed `MaxRequestAttempts`, so a
    /// service that forgets everything cannot keep the loop going.
    int NotFoundAnswers = 0;
};

class ILogRequestMachineContext {
public:
    virtual ~ILogRequestMachineContext() = default;
    virtual ILogBuffer<SendLogEntry>& SendBuffer() = 0;
};

struct LogRequestMachineContext final : ILogRequestMachineContext {
    std::shared_ptr<ILogServiceRequestModule> Requester;
    std::shared_ptr<ILogBuffer<SendLogEntry>> SendBufferPtr;
    std::shared_ptr<const Diagnostics::SendLogEntryToLogEventEntityMapper> EventMapper;
    std::shared_ptr<ILogPool<LogEventEntity>> LogEventEntityPool;

    ILogBuffer<SendLogEntry>& SendBuffer() override { return *SendBufferPtr; }
};

class ILogRequestState {
public:
    virtual ~ILogRequestState() = default;
    /// Runs the state's request on the calling (worker) thread; throws to end the pass.
    virtual LogRequestStateResult ExecuteAsync(const CancellationToken& cancellation) = 0;
    /// Forgets what the state held for this pass; never throws.
    virtual void Reset() = 0;
};

class LogRequestMachine {
public:
    LogRequestMachine(std::shared_ptr<LogRequestMachineContext> context,
                      std::shared_ptr<const LogServiceClientOptions> options);
    ~LogRequestMachine();

    /// Claims the machine for one pass; false when a pass is running.
    bool TryStart();
    /// Runs the claimed pass to its end: errors (cancellation included) end it and drop what is left in the send
    /// buffer; every state is reset; then the claim is released. Never throws.
    void Run(const CancellationToken& cancellation);

    bool IsRunning() const { return isRunning_.load(std::memory_order_seq_cst); }
    LogRequestStateIndex StateIndex() const { return stateIndex_.load(); }
    /// Worker thread only (or while no pass runs).
    const LogRequestMachineVariables& Variables() const { return *variables_; }

private:
    void Debug(const std::string& line) const;

    std::shared_ptr<LogRequestMachineContext> context_;
    std::shared_ptr<const LogServiceClientOptions> options_;
    std::shared_ptr<LogRequestMachineVariables> variables_;
    std::array<std::unique_ptr<ILogRequestState>, 4> states_;
    std::atomic<bool> isRunning_{false};
    std::atomic<LogRequestStateIndex> stateIndex_{LogRequestStateIndex::None};
};

}  // namespace Diagnostics
