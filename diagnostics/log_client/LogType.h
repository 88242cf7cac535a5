#pragma once
// The log types the diagnostics facilities speak, their flag masks, and the mapping from the engine's log levels.
#include <cstdint>
#include <string>

#include "engine/platform/Log.h"

namespace Diagnostics {

/// A log message's type. Values above `Exception` stand for "any other type" and carry flag 0.
enum class LogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// A set of log types, one bit per type (1 << type).
enum class LogTypeFlags : std::uint32_t {
    Nothing = 0,
    Error = 1,
    Assert = 2,
    Warning = 4,
    Log = 8,
    Exception = 16,
    All = 31,
};

constexpr LogTypeFlags operator|(LogTypeFlags a, LogTypeFlags b) {
    return static_cast<LogTypeFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr LogTypeFlags operator&(LogTypeFlags a, LogTypeFlags b) {
    return static_cast<LogTypeFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

struct LogTypeFlagsExtensions {
    /// 1 << type for the five known types, `Nothing` for any other.
    static constexpr LogTypeFlags GetFlagsFromLogType(LogType type) {
        const auto value = static_cast<std::int32_t>(type);
        return value >= 0 && value <= 4 ? static_cast<LogTypeFlags>(1u << value) : LogTypeFlags::Nothing;
    }
    /// True when every bit of the type's flag is in `mask`; hence always true for a type without a flag.
    static constexpr bool HasType(LogTypeFlags mask, LogType type) {
        const auto flag = GetFlagsFromLogType(type);
        return (mask & flag) == flag;
    }
};

/// "Error", "Assert", "Warning", "Log", "Exception"; the number as text for any other value.
std::string ToString(LogType type);

/// The engine's levels as log types: Info is `Log`, Warning `Warning`, Error `Error`, Exception `Exception`;
/// a level the engine may add later is an "other" type (-1).
LogType FromEngineLogType(engine::LogType type);

}  // namespace Diagnostics
