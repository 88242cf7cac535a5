#pragma once
// What travels to the log service. JSON member names are the field names, in the order declared here.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "diagnostics/log_client/LogEntries.h"

namespace Diagnostics {

/// One message of a report.
struct LogEventEntity final : ILogPoolItem {
    std::int32_t Index = 0;
    /// UTC seconds since 1970-01-01.
    std::int64_t Time = 0;
    /// 0 to 4 for the five log types, -1 for any other.
    std::int16_t Type = 0;
    std::string Message;
    /// Written as null when `HasStackTrace` is false (stack traces were not captured).
    std::string StackTrace;
    bool HasStackTrace = false;

    void Reset() override {
        Index = 0;
        Time = 0;
        Type = 0;
        Message.clear();
        StackTrace.clear();
        HasStackTrace = false;
    }
};

/// The description of this device.
struct LogDeviceInfoEntity {
    std::string Model;
    std::string Name;
    std::string OperatingSystem;
    std::string OperatingSystemFamily;
    std::string ProcessorType;
};

nlohmann::ordered_json ToJson(const LogEventEntity& entity);
nlohmann::ordered_json ToJson(const LogDeviceInfoEntity& entity);

/// Compact JSON text. Bytes that are not UTF-8 become U+FFFD, so any log text can be sent.
std::string DumpCompact(const nlohmann::ordered_json& json);

}  // namespace Diagnostics
