#include "diagnostics/log_client/LogType.h"

namespace Diagnostics {

std::string ToString(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // "Other" types are named by number, so a written entry still says what came in.
    return std::to_string(static_cast<std::int32_t>(type));
}

LogType FromEngineLogType(engine::LogType type) {
    switch (type) {
        case engine::LogType::Info:
            return LogType::Log;
        case engine::LogType::Warning:
            return LogType::Warning;
        case engine::LogType::Error:
            return LogType::Error;
        case engine::LogType::Exception:
            return LogType::Exception;
    }
    return static_cast<LogType>(-1);
}

}  // namespace Diagnostics
