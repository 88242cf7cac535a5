#pragma once
// One log message as the log file writes it.
#include <chrono>
#include <string>

#include "diagnostics/log_client/LogType.h"

namespace Diagnostics {

struct DebugData {
    std::string LogMsg;
    std::string StackTrace;
    LogType Type = LogType::Log;

    /// "[{date and time}:]\n[Message (Type={type}):]\n{LogMsg}\n", the local date and time now in the general
    /// invariant form "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
};

/// The general date-and-time form of a local time point: "MM/dd/yyyy HH:mm:ss".
std::string FormatGeneralDateTime(std::chrono::system_clock::time_point local);

}  // namespace Diagnostics
