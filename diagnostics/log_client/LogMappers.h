#pragma once
// Copies between the entry kinds on the way from capture to the wire.
#include "diagnostics/log_client/LogEntries.h"
#include "diagnostics/log_client/LogServiceClientOptions.h"
#include "diagnostics/log_client/LogWireEntities.h"

namespace Diagnostics {

template <typename TFrom, typename TTo>
class ILogMapper {
public:
    virtual ~ILogMapper() = default;
    virtual void Copy(const TFrom& from, TTo& to) const = 0;
};

/// `Condition`, `StackTrace`, `Type`, `Time`.
class ReceiveLogEntryToSendLogEntryMapper final : public ILogMapper<ReceiveLogEntry, SendLogEntry> {
public:
    void Copy(const ReceiveLogEntry& from, SendLogEntry& to) const override;
};

/// `Index`, `Condition` into `Message`, `StackTrace`, `Time`, and the type through `MapType`.
class SendLogEntryToLogEventEntityMapper final : public ILogMapper<SendLogEntry, LogEventEntity> {
public:
    void Copy(const SendLogEntry& from, LogEventEntity& to) const override;
    /// 0 to 4 for the five log types, -1 for any other.
    static std::int16_t MapType(LogType type);
};

/// The five device texts.
class LogServiceClientDeviceOptionsToLogDeviceInfoEntityMapper final
    : public ILogMapper<LogServiceClientDeviceOptions, LogDeviceInfoEntity> {
public:
    void Copy(const LogServiceClientDeviceOptions& from, LogDeviceInfoEntity& to) const override;
};

}  // namespace Diagnostics
