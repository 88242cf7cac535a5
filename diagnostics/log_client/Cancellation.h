#pragma once
// Cancellation of the client's work: a source that cancels once, and tokens that observe it from any thread.
//
// A token's waits end early when the source is cancelled; callbacks registered on a token run once, on the
// cancelling thread (or at once when registered after the cancellation), and may not register or unregister.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Diagnostics {

/// Thrown by work that stops because its token was cancelled.
class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
};

class CancellationToken {
public:
    using CallbackId = std::uint64_t;

    /// A token that is never cancelled.
    CancellationToken();

    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;
    /// Waits up to `duration`; false when the wait ended because of a cancellation.
    bool WaitFor(std::chrono::milliseconds duration) const;
    /// Runs `callback` when cancelled (at once when already cancelled); 0 when it ran at once.
    CallbackId Register(std::function<void()> callback) const;
    /// Removes a callback; when a cancellation is running callbacks, waits until they have finished.
    void Unregister(CallbackId id) const;

private:
    friend class CancellationSource;
    struct State {
        mutable std::mutex mutex;
        std::condition_variable changed;
        bool cancelled = false;
        bool runningCallbacks = false;
        std::map<CallbackId, std::function<void()>> callbacks;
        CallbackId lastId = 0;
    };
    explicit CancellationToken(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

class CancellationSource {
public:
    CancellationSource();
    CancellationToken Token() const { return CancellationToken(state_); }
    /// Cancels once; later calls do nothing.
    void Cancel();
    bool IsCancellationRequested() const;

private:
    std::shared_ptr<CancellationToken::State> state_;
};

}  // namespace Diagnostics
