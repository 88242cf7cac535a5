#pragma once
// The send buffer: messages handed over for delivery, numbered, the oldest dropped when full.
//
// `onLogsAdded` is raised after a move, outside the lock, on the thread that moved. Handlers may be added and
// removed from any thread; a raise calls the handlers present when it began.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "diagnostics/log_client/LogBuffer.h"

namespace Diagnostics {

class ISendLogBuffer {
public:
    virtual ~ISendLogBuffer() = default;
    virtual void MoveAllFrom(ILogBuffer<ReceiveLogEntry>& source,
                             const ILogMapper<ReceiveLogEntry, SendLogEntry>& mapper) = 0;
};

class SendLogBuffer final : public BaseLogBuffer<SendLogEntry>, public ISendLogBuffer {
public:
    using Handler = std::function<void()>;
    using HandlerId = std::uint64_t;

    /// Holds at most `capacity` entries (at least the newest one).
    SendLogBuffer(std::shared_ptr<ILogPool<SendLogEntry>> pool, int capacity);

    /// Under this buffer's lock (then the source's, per move), moves every entry of `source` to the end, each
    /// numbered one above the last entry (0 in an empty buffer); then raises `onLogsAdded`.
    void MoveAllFrom(ILogBuffer<ReceiveLogEntry>& source,
                     const ILogMapper<ReceiveLogEntry, SendLogEntry>& mapper) override;

    /// `onLogsAdded`: returns an id for RemoveLogsAddedHandler (never 0).
    HandlerId AddLogsAddedHandler(Handler handler);
    void RemoveLogsAddedHandler(HandlerId id);

    int Capacity() const { return capacity_; }

private:
    using HandlerList = std::vector<std::pair<HandlerId, std::shared_ptr<const Handler>>>;

    int capacity_;
    // Copy-on-write handler list; the lock only guards swapping the pointer.
    mutable std::mutex handlersLock_;
    std::shared_ptr<const HandlerList> handlers_;
    HandlerId lastHandlerId_ = 0;
};

}  // namespace Diagnostics
