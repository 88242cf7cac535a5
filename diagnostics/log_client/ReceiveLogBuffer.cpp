#include "diagnostics/log_client/ReceiveLogBuffer.h"

namespace Diagnostics {

ReceiveLogBuffer::ReceiveLogBuffer(std::shared_ptr<ILogPool<ReceiveLogEntry>> pool, int capacity)
    : BaseLogBuffer(std::move(pool)), capacity_(capacity) {}

void ReceiveLogBuffer::StoreEntry(std::string_view condition, const std::string_view* stackTrace, LogType logType,
                                  std::int64_t time) {
    auto entry = pool_->Get();
    entry->Condition.assign(condition);
    entry->HasStackTrace = stackTrace != nullptr;
    if (stackTrace) entry->StackTrace.assign(*stackTrace);
    entry->Type = logType;
    entry->Time = time;

    std::lock_guard lock(LockObj);
    if (CountLocked() >= capacity_) RemoveFirst();
    Append(std::move(entry));
}

}  // namespace Diagnostics
