#include "diagnostics/log_client/SendLogBuffer.h"

namespace Diagnostics {

SendLogBuffer::SendLogBuffer(std::shared_ptr<ILogPool<SendLogEntry>> pool, int capacity)
    : BaseLogBuffer(std::move(pool)), capacity_(capacity), handlers_(std::make_shared<const HandlerList>()) {}

void SendLogBuffer::MoveAllFrom(ILogBuffer<ReceiveLogEntry>& source,
                                const ILogMapper<ReceiveLogEntry, SendLogEntry>& mapper) {
    {
        std::lock_guard lock(LockObj);
        while (source.Count() > 0) {
            auto entry = pool_->Get();
            source.MoveFirst(*entry, mapper);
            entry->Index = Last ? Last->Index + 1 : 0;
            if (CountLocked() >= capacity_) RemoveFirst();
            Append(std::move(entry));
        }
    }
    std::shared_ptr<const HandlerList> handlers;
    {
        std::lock_guard lock(handlersLock_);
        handlers = handlers_;
    }
    for (const auto& [id, handler] : *handlers) (*handler)();
}

SendLogBuffer::HandlerId SendLogBuffer::AddLogsAddedHandler(Handler handler) {
    std::lock_guard lock(handlersLock_);
    auto next = std::make_shared<HandlerList>(*handlers_);
    const HandlerId id = ++lastHandlerId_;
    next->emplace_back(id, std::make_shared<const Handler>(std::move(handler)));
    handlers_ = std::move(next);
    return id;
}

void SendLogBuffer::RemoveLogsAddedHandler(HandlerId id) {
    std::lock_guard lock(handlersLock_);
    auto next = std::make_shared<HandlerList>(*handlers_);
    std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
    handlers_ = std::move(next);
}

}  // namespace Diagnostics
