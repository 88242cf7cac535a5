#pragma once
// The date texts kept in the saved progress record: chosen fields as plain integers joined by ".", e.g.
// 2024.3.5.14.7.9 for "y/M/d/h/m/s". Dates carry no time zone.
#include <chrono>
#include <string>
#include <string_view>

namespace Common {

/// A calendar date and time of day to the millisecond, without a time zone (year 1 to 9999).
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

namespace Extensions {

/// The earliest representable date: year 1, January 1, 00:00:00.000.
DateTime EarliestDateTime();

/// `modifierString` split at "/"; each part names a field: "y" year, "M" month, "d" day, "h" hour (0 to 23), "m"
/// minute, "s" second, "ms" millisecond. The fields' values in that order, in plain decimal, joined by ".".
/// Another part throws ArgumentError "Unexpected Date-modifier" with that part as the parameter name.
std::string ToConvertableString(DateTime dateTime, std::string_view modifierString = "y/M/d");

/// The inverse: `value` split at "." and `modifierString` at "/"; each field takes the number at the position of
/// its name's first occurrence (0 when the name is absent or `value` has no number there). An empty or blank value,
/// a part that is not a whole number, or a field out of range (year 0, month 13, February 30) gives
/// EarliestDateTime(); never throws.
DateTime FromConvertableString(std::string_view value, std::string_view modifierString = "y/M/d");

/// `dateTime` plus the device's current offset from UTC (engine::Clock).
DateTime UtcToLocal(DateTime dateTime);

}  // namespace Extensions
}  // namespace Common
