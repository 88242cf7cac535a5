/*
 * Converts between dates and dotted number texts, using the same Split for the text and for the
 * modifier string so that a field and its name share a position. Writing throws on an unknown
 * modifier, while reading ignores names it does not know and answers bad input with
 * EarliestDateTime. Reading first collects the numbers into a fixed array, then checks ranges and
 * the calendar before it builds a date.
 */
#include "foundation/common/DateText.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/Clock.h"
#include "foundation/common/Errors.h"

namespace Common::Extensions {
namespace {

// Returns at least one part and keeps empty ones: "2024..5" gives three parts, the middle one
// empty. The views point into the given text, so it must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

/// A whole number as the stored texts may hold it: surrounding blanks and a leading sign allowed, 32-bit range.
std::optional<std::int32_t> ParseField(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so the plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end pointer must reach the end of the text, or 12x would pass as 12.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return number;
}

// kFieldNames is indexed by these values, so both must keep the same order.
enum Field { Year, Month, Day, Hour, Minute, Second, Millisecond, FieldCount };
constexpr std::string_view kFieldNames[FieldCount] = {"y", "M", "d", "h", "m", "s", "ms"};

}  // namespace

DateTime EarliestDateTime() {
    using namespace std::chrono;
    return DateTime{sys_days{year{1} / January / 1}};
}

std::string ToConvertableString(DateTime dateTime, std::string_view modifierString) {
    using namespace std::chrono;
    // floor rounds towards the past, so before 1970 the time of day is never negative: 1 ms before
    // the epoch is the previous day at 23:59:59.999.
    const auto day = floor<days>(dateTime);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{dateTime - day};
    std::string text;
    for (const auto part : Split(modifierString, '/')) {
        long long field = 0;
        if (part == "y") field = static_cast<int>(date.year());
        else if (part == "M") field = static_cast<unsigned>(date.month());
        else if (part == "d") field = static_cast<unsigned>(date.day());
        else if (part == "h") field = time.hours().count();
        else if (part == "m") field = time.minutes().count();
        else if (part == "s") field = time.seconds().count();
        else if (part == "ms") field = time.subseconds().count();
        else throw ArgumentError("Unexpected Date-modifier", std::string(part));
        // Each field adds at least one digit, so the text is empty only before the first.
        if (!text.empty()) text.push_back('.');
        text += std::to_string(field);
    }
    return text;
}

DateTime FromConvertableString(std::string_view value, std::string_view modifierString) {
    using namespace std::chrono;
    bool blank = true;
    for (const char c : value) blank = blank && IsBlank(c);
    if (blank) return EarliestDateTime();

    const auto numbers = Split(value, '.');
    const auto names = Split(modifierString, '/');
    std::int32_t fields[FieldCount] = {};
    for (int f = 0; f < FieldCount; ++f) {
        std::size_t position = 0;
        while (position < names.size() && names[position] != kFieldNames[f]) ++position;
        // A skipped field stays 0, which passes the range test for times but not for year, month
        // or day; a text lacking one of those gives EarliestDateTime.
        if (position >= names.size() || position >= numbers.size()) continue;
        const auto number = ParseField(numbers[position]);
        if (!number) return EarliestDateTime();
        fields[f] = *number;
    }

    const bool inRange = fields[Year] >= 1 && fields[Year] <= 9999 && fields[Month] >= 1 && fields[Month] <= 12 &&
                         fields[Day] >= 1 && fields[Day] <= 31 && fields[Hour] >= 0 && fields[Hour] <= 23 && fields[Minute] >= 0 &&
                         fields[Minute] <= 59 && fields[Second] >= 0 && fields[Second] <= 59 &&
                         fields[Millisecond] >= 0 && fields[Millisecond] <= 999;
    if (!inRange) return EarliestDateTime();
    const year_month_day date{year{fields[Year]}, month{static_cast<unsigned>(fields[Month])},
                              day{static_cast<unsigned>(fields[Day])}};
    // Catches days the month does not have, such as 2023.2.29.
    if (!date.ok()) return EarliestDateTime();
    return DateTime{sys_days{date}} + hours{fields[Hour]} + minutes{fields[Minute]} + seconds{fields[Second]} +
           milliseconds{fields[Millisecond]};
}

DateTime UtcToLocal(DateTime dateTime) {
    // The offset itself rather than the difference of two clock readings, which would differ by the time between them.
    return dateTime + std::chrono::duration_cast<std::chrono::milliseconds>(engine::Clock::LocalOffset());
}

}  // namespace Common::Extensions
