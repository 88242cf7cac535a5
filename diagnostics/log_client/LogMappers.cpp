/*
 * Copies field by field from captured to queued entry, from queued entry to wire entity, and from
 * device options to wire record.
 */
#include "diagnostics/log_client/LogMappers.h"

namespace Diagnostics {

void ReceiveLogEntryToSendLogEntryMapper::Copy(const ReceiveLogEntry& from, SendLogEntry& to) const {
    // Next and Index are left alone, since they describe the target's place in its own buffer.
    to.Condition = from.Condition;
    to.StackTrace = from.StackTrace;
    to.HasStackTrace = from.HasStackTrace;
    to.Type = from.Type;
    to.Time = from.Time;
}

void SendLogEntryToLogEventEntityMapper::Copy(const SendLogEntry& from, LogEventEntity& to) const {
    to.Index = from.Index;
    to.Message = from.Condition;
    to.StackTrace = from.StackTrace;
    to.HasStackTrace = from.HasStackTrace;
    to.Time = from.Time;
    to.Type = MapType(from.Type);
}

std::int16_t SendLogEntryToLogEventEntityMapper::MapType(LogType type) {
    const auto value = static_cast<std::int32_t>(type);
    // The five known types keep their enum number, so 4 stays 4, while 5 or -2 becomes -1.
    return value >= 0 && value <= 4 ? static_cast<std::int16_t>(value) : std::int16_t{-1};
}

void LogServiceClientDeviceOptionsToLogDeviceInfoEntityMapper::Copy(const LogServiceClientDeviceOptions& from,
                                                                    LogDeviceInfoEntity& to) const {
    to.Model = from.Model;
    to.Name = from.Name;
    to.OperatingSystem = from.OperatingSystem;
    to.OperatingSystemFamily = from.OperatingSystemFamily;
    to.ProcessorType = from.ProcessorType;
}

}  // namespace Diagnostics
