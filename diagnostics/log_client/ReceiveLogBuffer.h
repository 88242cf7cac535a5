#pragma once
// The receive buffer: the most recent captured messages, the oldest dropped when full.
#include <cstdint>
#include <string_view>

#include "diagnostics/log_client/LogBuffer.h"

namespace Diagnostics {

class IReceiveLogBuffer {
public:
    virtual ~IReceiveLogBuffer() = default;
    /// `stackTrace` null: none. `time` in UTC seconds since 1970-01-01.
    virtual void StoreEntry(std::string_view condition, const std::string_view* stackTrace, LogType logType,
                            std::int64_t time) = 0;
};

class ReceiveLogBuffer final : public BaseLogBuffer<ReceiveLogEntry>, public IReceiveLogBuffer {
public:
    /// Holds at most `capacity` entries (at least the newest one).
    ReceiveLogBuffer(std::shared_ptr<ILogPool<ReceiveLogEntry>> pool, int capacity);

    /// Thread rule: the entry is taken from the pool before the lock, so stores must not run concurrently with
    /// each other (the message handler serialises them under its capture lock).
    void StoreEntry(std::string_view condition, const std::string_view* stackTrace, LogType logType,
                    std::int64_t time) override;

    int Capacity() const { return capacity_; }

private:
    int capacity_;
};

}  // namespace Diagnostics
