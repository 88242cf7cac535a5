/*
 * Delivers the send buffer's entries to the log service by running one state after another until a
 * state answers None. The usual path gets a session, posts a report and then posts batches of
 * events until the buffer is empty; a not-found answer goes back one state to renew what the
 * service no longer knows. The states hand ids to each other through one shared variables object.
 * A caller must win TryStart before it calls Run, which gives the claim back as its last step.
 */
#include "diagnostics/log_client/LogRequestMachine.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace Diagnostics {

// A value outside the enum is printed as its number, so 9 gives "9".
std::string ToString(LogRequestStateIndex index) {
    switch (index) {
        case LogRequestStateIndex::None:
            return "None";
        case LogRequestStateIndex::PutDevice:
            return "PutDevice";
        case LogRequestStateIndex::GetSession:
            return "GetSession";
        case LogRequestStateIndex::PostReport:
            return "PostReport";
        case LogRequestStateIndex::PostEvents:
            return "PostEvents";
    }
    return std::to_string(static_cast<std::int32_t>(index));
}

namespace {

using Index = LogRequestStateIndex;

class BaseState : public ILogRequestState {
public:
    BaseState(std::shared_ptr<LogRequestMachineContext> context, std::shared_ptr<LogRequestMachineVariables> variables,
              std::shared_ptr<const LogServiceClientOptions> options)
        : context_(std::move(context)), variables_(std::move(variables)), options_(std::move(options)) {}
    void Reset() override {}

protected:
    // A not-found answer sends the pass back to an earlier state; bounded per pass.
    LogRequestStateResult FallBack(Index to, const char* what) {
        // The count is shared by all states and set to zero at the start of a pass, so two states
        // that keep sending each other back also reach the limit. With MaxRequestAttempts 3, three
        // not-found answers are allowed and the fourth throws; with 0, one is allowed and the
        // second throws.
        if (++variables_->NotFoundAnswers > std::max(1, options_->MaxRequestAttempts))
            throw LogServiceRequestError(std::string(what) + ": the service keeps answering 404");
        return {to};
    }

    std::shared_ptr<LogRequestMachineContext> context_;
    std::shared_ptr<LogRequestMachineVariables> variables_;
    std::shared_ptr<const LogServiceClientOptions> options_;
};

class PutDeviceState final : public BaseState {
public:
    using BaseState::BaseState;
    LogRequestStateResult ExecuteAsync(const CancellationToken& cancellation) override {
        // There is no earlier state to go back to, so a not-found answer ends the pass as a
        // failure.
        if (context_->Requester->PutDevice(cancellation) == LogServiceAnswer::NotFound)
            throw LogServiceRequestError("PutDevice: the service answered 404");
        return {Index::GetSession};
    }
};

class GetSessionState final : public BaseState {
public:
    using BaseState::BaseState;
    LogRequestStateResult ExecuteAsync(const CancellationToken& cancellation) override {
        std::string sessionId;
        if (context_->Requester->GetSession(sessionId, cancellation) == LogServiceAnswer::NotFound)
            return FallBack(Index::PutDevice, "GetSession");  // the device is unknown: describe it first
        // The session id outlives the pass: the next Run finds it and starts at PostReport.
        variables_->SessionId = std::move(sessionId);
        return {Index::PostReport};
    }
};

class PostReportState final : public BaseState {
public:
    using BaseState::BaseState;
    LogRequestStateResult ExecuteAsync(const CancellationToken& cancellation) override {
        std::string reportId;
        if (context_->Requester->PostReport(variables_->SessionId, reportId, cancellation) ==
            LogServiceAnswer::NotFound) {
            // Clearing the id matters beyond this pass: if the pass fails before a new session
            // arrives, the next one starts at GetSession and not with the rejected id.
            variables_->SessionId.clear();
            return FallBack(Index::GetSession, "PostReport");
        }
        variables_->ReportId = std::move(reportId);
        return {Index::PostEvents};
    }
};

class PostEventsState final : public BaseState {
public:
    using BaseState::BaseState;

    LogRequestStateResult ExecuteAsync(const CancellationToken& cancellation) override {
        // A batch survives a not-found answer and is sent again under the new report.
        if (batch_.empty()) {
            auto& buffer = context_->SendBuffer();
            // At least one entry is taken per request. A limit of 0 would leave the batch empty,
            // and the pass would end with entries still waiting.
            const int limit = std::max(1, options_->MaxLogsPerRequest);
            // Only this worker takes entries out, so a count seen here cannot shrink before the moves.
            while (static_cast<int>(batch_.size()) < limit && buffer.Count() > 0) {
                auto entity = context_->LogEventEntityPool->Get();
                buffer.MoveFirst(*entity, *context_->EventMapper);
                batch_.push_back(std::move(entity));
            }
        }
        // An empty batch here means the buffer was empty too, which is the normal end of a pass.
        if (batch_.empty()) return {Index::None};
        if (context_->Requester->PostEvents(variables_->ReportId, batch_, cancellation) == LogServiceAnswer::NotFound) {
            variables_->ReportId.clear();
            return FallBack(Index::PostReport, "PostEvents");
        }
        // Returns the delivered entities to the pool and empties the batch, so the same state,
        // entered again, fills it with the next entries. With a limit of 50 and 120 entries
        // waiting, it posts 50, 50 and 20, then finds nothing and ends.
        Reset();
        return {Index::PostEvents};
    }

    void Reset() override {
        // Also runs at the end of each pass, so a batch kept after a not-found answer does not
        // leak into the next pass when this one fails.
        for (auto& entity : batch_) context_->LogEventEntityPool->Return(std::move(entity));
        batch_.clear();
    }

private:
    ILogServiceRequestModule::EventBatch batch_;
};

}  // namespace

LogRequestMachine::LogRequestMachine(std::shared_ptr<LogRequestMachineContext> context,
                                     std::shared_ptr<const LogServiceClientOptions> options)
    : context_(std::move(context)),
      options_(std::move(options)),
      variables_(std::make_shared<LogRequestMachineVariables>()) {
    states_[static_cast<std::size_t>(Index::PutDevice)] =
        std::make_unique<PutDeviceState>(context_, variables_, options_);
    states_[static_cast<std::size_t>(Index::GetSession)] =
        std::make_unique<GetSessionState>(context_, variables_, options_);
    states_[static_cast<std::size_t>(Index::PostReport)] =
        std::make_unique<PostReportState>(context_, variables_, options_);
    states_[static_cast<std::size_t>(Index::PostEvents)] =
        std::make_unique<PostEventsState>(context_, variables_, options_);
}

LogRequestMachine::~LogRequestMachine() = default;

bool LogRequestMachine::TryStart() {
    bool expected = false;
    // Of several callers at once, exactly one changes false to true and may call Run; the others
    // get false until that pass ends.
    return isRunning_.compare_exchange_strong(expected, true, std::memory_order_seq_cst);
}

void LogRequestMachine::Debug(const std::string& line) const {
    if (options_->DebugMode) engine::Log::Info(line);
}

void LogRequestMachine::Run(const CancellationToken& cancellation) {
    bool failed = false;
    try {
        Debug("[LogRequestMachine] Started");
        variables_->NotFoundAnswers = 0;
        // Only the session is reused between passes; each pass asks for a new report before it
        // posts events.
        auto index = variables_->SessionId.empty() ? Index::GetSession : Index::PostReport;
        stateIndex_.store(index);
        Debug("[LogRequestMachine] Initial State: " + ToString(index));
        while (index != Index::None) {
            const auto result = states_[static_cast<std::size_t>(index)]->ExecuteAsync(cancellation);
            index = result.Index;
            stateIndex_.store(index);
            Debug("[LogRequestMachine] MoveTo State: " + ToString(index));
        }
    } catch (const std::exception& e) {
        // Any exception ends the pass this way, a cancellation thrown as OperationCanceledError
        // included, so the entries still waiting are dropped then too.
        failed = true;
        // Building or writing the debug line may itself throw; swallowing that keeps the cleanup
        // and the release of the claim below reachable.
        try {
            Debug(std::string("Error: ") + e.what());
        } catch (...) {
        }
    } catch (...) {
        failed = true;
        try {
            Debug("Error: unknown error");
        } catch (...) {
        }
    }
    stateIndex_.store(Index::None);
    // Must come before the claim is released, because the entity pool has no lock and the next
    // pass may run on it at once.
    for (auto& state : states_) state->Reset();
    // A failed pass drops what it could not deliver. A pass that delivered everything leaves alone what arrived
    // after its last look at the buffer: the caller looks again once the claim is released.
    if (failed) context_->SendBuffer().Clear();
    try {
        Debug("[LogRequestMachine] Finished");
    } catch (...) {
    }
    // Comes last, since another caller may start a pass from here on. An entry added during this
    // pass, whose sender failed in TryStart, is picked up by the caller's new look at the buffer
    // after this store.
    isRunning_.store(false, std::memory_order_seq_cst);
}

}  // namespace Diagnostics
