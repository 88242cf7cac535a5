/*
 * A source and its tokens share one State through a shared pointer, so a token still works after
 * its source is gone. Cancel sets the flag under the mutex, wakes the waiters and then runs the
 * callbacks without the lock. Unregister waits for that run to end.
 */
#include "diagnostics/log_client/Cancellation.h"

#include <vector>

namespace Diagnostics {

CancellationToken::CancellationToken() : state_(std::make_shared<State>()) {}

bool CancellationToken::IsCancellationRequested() const {
    std::lock_guard lock(state_->mutex);
    return state_->cancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledError();
}

bool CancellationToken::WaitFor(std::chrono::milliseconds duration) const {
    std::unique_lock lock(state_->mutex);
    return !state_->changed.wait_for(lock, duration, [this] { return state_->cancelled; });
}

CancellationToken::CallbackId CancellationToken::Register(std::function<void()> callback) const {
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->cancelled) {
            const CallbackId id = ++state_->lastId;
            state_->callbacks.emplace(id, std::move(callback));
            return id;
        }
    }
    // Runs outside the lock, because a callback that asks the token for its state would otherwise
    // lock the same mutex twice.
    callback();
    return 0;
}

void CancellationToken::Unregister(CallbackId id) const {
    std::unique_lock lock(state_->mutex);
    state_->callbacks.erase(id);
    // Once this returns, the callback is no longer running, so what it captured may be destroyed.
    // A callback that called this would wait for itself forever.
    state_->changed.wait(lock, [this] { return !state_->runningCallbacks; });
}

CancellationSource::CancellationSource() : state_(std::make_shared<CancellationToken::State>()) {}

void CancellationSource::Cancel() {
    std::map<CancellationToken::CallbackId, std::function<void()>> callbacks;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->cancelled) return;
        state_->cancelled = true;
        state_->runningCallbacks = true;
        callbacks.swap(state_->callbacks);
    }
    state_->changed.notify_all();
    for (auto& [id, callback] : callbacks) callback();
    {
        std::lock_guard lock(state_->mutex);
        state_->runningCallbacks = false;
    }
    state_->changed.notify_all();
}

bool CancellationSource::IsCancellationRequested() const {
    std::lock_guard lock(state_->mutex);
    return state_->cancelled;
}

}  // namespace Diagnostics
