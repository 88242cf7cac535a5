#pragma once
// The pooled entries of the client's two buffers.
//
// An entry is owned by exactly one place at a time: its pool, a buffer (through the buffer's chain of `Next`), or
// the code that took it from a pool. `Reset` clears every field, the link included, and keeps string capacity, so
// a warm pool hands out entries that can be filled without allocating.
#include <cstdint>
#include <memory>
#include <string>

#include "diagnostics/log_client/LogType.h"

namespace Diagnostics {

/// Anything a `LogPool` can keep for reuse.
class ILogPoolItem {
public:
    virtual ~ILogPoolItem() = default;
    virtual void Reset() = 0;
};

template <typename TSelf>
struct BaseLogEntry : ILogPoolItem {
    /// The following entry of the same buffer, or none.
    std::unique_ptr<TSelf> Next;
};

/// What both buffers keep of one message.
struct LogMessageFields {
    /// The message text as stored (formatted).
    std::string Condition;
    /// The stack trace as stored; meaningful only when `HasStackTrace`.
    std::string StackTrace;
    bool HasStackTrace = false;
    LogType Type = LogType::Log;
    /// UTC seconds since 1970-01-01.
    std::int64_t Time = 0;

    /// Clears the fields and keeps the strings' capacity.
    void ResetMessage() {
        Condition.clear();
        StackTrace.clear();
        HasStackTrace = false;
        Type = LogType::Log;
        Time = 0;
    }
};

/// A captured message waiting in the receive buffer.
struct ReceiveLogEntry final : BaseLogEntry<ReceiveLogEntry>, LogMessageFields {
    void Reset() override {
        Next.reset();
        ResetMessage();
    }
};

/// A message waiting in the send buffer; `Index` is its sequence number there.
struct SendLogEntry final : BaseLogEntry<SendLogEntry>, LogMessageFields {
    std::int32_t Index = 0;

    void Reset() override {
        Next.reset();
        ResetMessage();
        Index = 0;
    }
};

}  // namespace Diagnostics
