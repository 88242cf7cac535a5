/*
 * Turns numbers into display text by way of a decimal digit string, so rounding works on decimal
 * digits and not on binary fractions. A value becomes a Decimal, a pattern of "0", "#", "," and
 * "." becomes a Pattern, and Write scales, rounds and lays out the result. The money, distance and
 * short forms choose a pattern and add a suffix. The last two functions convert between floats and
 * scaled integers without using text.
 */
#include "foundation/common/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/math/Mathf.h"
#include "foundation/common/Errors.h"

namespace Common::Extensions {
namespace {

/// A decimal number: 0.d1d2d3... x 10^scale. No trailing zeros in `digits`; empty `digits` is zero.
struct Decimal {
    std::string digits;
    int scale = 0;
    bool negative = false;
};

// Dropping end zeros leaves the value unchanged because `scale` counts from the front: "1200" and
// "12" with scale 4 are both 1200.
void TrimTrailingZeros(Decimal& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.scale = 0;
}

/// The seven significant digits a single-precision value shows.
Decimal FromSingle(float value) {
    Decimal number;
    number.negative = std::signbit(value);
    if (value == 0.0f) return number;
    char buffer[32];
    // "d.dddddde+XX": correctly rounded from the exact binary value.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 6);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    number.digits.push_back(text[0]);
    number.digits.append(text.substr(2, e - 2));
    // One is added because the scientific form has one digit before the point and Decimal has
    // none.
    number.scale = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    TrimTrailingZeros(number);
    return number;
}

Decimal FromInteger(std::int64_t value) {
    Decimal number;
    number.negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose positive
    // counterpart does not fit in int64_t.
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    if (magnitude == 0) return number;
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    TrimTrailingZeros(number);
    return number;
}

struct Pattern {
    int mandatoryIntegerDigits = 0;
    bool grouping = false;
    int decimals = 0;
    int mandatoryDecimals = 0;
    /// Commas right before the separator (or the end) divide by 1000 each.
    int thousandsScaling = 0;
};

// A comma's meaning depends on what follows: between integer placeholders it turns on grouping
// ("#,#"), after the last one it scales ("0,," divides by 1,000,000). A comma before the first
// placeholder or after the point throws, as does any other character or a second point.
Pattern ParsePattern(std::string_view text) {
    Pattern pattern;
    bool inDecimals = false;
    bool seenPlaceholder = false;
    bool seenZero = false;
    int pendingCommas = 0;
    for (const char c : text) {
        if (c == '0' || c == '#') {
            if (inDecimals) {
                ++pattern.decimals;
                // A "0" makes the decimals before it mandatory too: "0.#0" always shows two.
                if (c == '0') pattern.mandatoryDecimals = pattern.decimals;
                continue;
            }
            if (pendingCommas > 0) pattern.grouping = true;
            pendingCommas = 0;
            seenPlaceholder = true;
            if (c == '0') seenZero = true;
            // A "#" after the first "0" of the integer part is mandatory too.
            if (seenZero) ++pattern.mandatoryIntegerDigits;
        } else if (c == '.' && !inDecimals) {
            inDecimals = true;
        } else if (c == ',' && !inDecimals && seenPlaceholder) {
            ++pendingCommas;
        } else {
            throw std::invalid_argument("Unsupported character '" + std::string(1, c) + "' in the number pattern \"" +
                                        std::string(text) + "\"");
        }
    }
    pattern.thousandsScaling = pendingCommas;
    return pattern;
}

/// Rounds to `decimals` places, halves away from zero (on the digits, so on the decimal form already reduced).
void RoundTo(Decimal& number, int decimals) {
    if (number.digits.empty()) return;
    // The number of digits to keep. For 12.345 at two decimals it is 2 + 2 = 4, so the fifth
    // digit, 5, rounds "1234" up to "1235". When negative, the value is too small to reach the
    // last place and becomes zero.
    const long long position = static_cast<long long>(number.scale) + decimals;
    if (position < 0) {
        number.digits.clear();
        TrimTrailingZeros(number);
        return;
    }
    if (position >= static_cast<long long>(number.digits.size())) return;
    const bool up = number.digits[static_cast<std::size_t>(position)] >= '5';
    number.digits.resize(static_cast<std::size_t>(position));
    // Trailing nines carry into the digit before them. If all go, a new leading 1 appears: 9.99 at
    // one decimal becomes "1" with scale 2, which is 10.
    if (up) {
        while (!number.digits.empty() && number.digits.back() == '9') number.digits.pop_back();
        if (number.digits.empty()) {
            number.digits = "1";
            ++number.scale;
        } else {
            ++number.digits.back();
        }
    }
    TrimTrailingZeros(number);
}

std::string Write(Decimal number, const Pattern& pattern) {
    // Scaling must precede rounding, so that 1500 with "0," is rounded as 1.5 and shows 2.
    if (!number.digits.empty()) number.scale -= 3 * pattern.thousandsScaling;
    RoundTo(number, pattern.decimals);
    const auto count = static_cast<int>(number.digits.size());

    std::string integer;
    if (count > 0 && number.scale > 0) {
        integer = number.digits.substr(0, static_cast<std::size_t>(std::min(number.scale, count)));
        // Restores the zeros trimmed from the digits: "12" with scale 4 becomes "1200".
        if (count < number.scale) integer.append(static_cast<std::size_t>(number.scale - count), '0');
    }
    if (static_cast<int>(integer.size()) < pattern.mandatoryIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(pattern.mandatoryIntegerDigits) - integer.size(), '0');
    if (pattern.grouping && integer.size() > 3) {
        std::string grouped;
        for (std::size_t i = 0; i < integer.size(); ++i) {
            // A comma goes in wherever the digits left are a multiple of three, as in "1,234,567".
            // Padding zeros are already in place, so they are grouped too.
            if (i > 0 && (integer.size() - i) % 3 == 0) grouped.push_back(',');
            grouped.push_back(integer[i]);
        }
        integer = std::move(grouped);
    }

    std::string fraction;
    if (count > 0) {
        // A negative scale means zeros right after the point: 0.05 is "5" with scale -1, giving
        // the fraction "05".
        if (number.scale < 0) fraction.assign(static_cast<std::size_t>(-number.scale), '0');
        if (count > number.scale) fraction.append(number.digits.substr(static_cast<std::size_t>(std::max(number.scale, 0))));
    }
    if (static_cast<int>(fraction.size()) < pattern.mandatoryDecimals)
        fraction.append(static_cast<std::size_t>(pattern.mandatoryDecimals) - fraction.size(), '0');

    std::string text;
    // The sign is tested after rounding, so -0.004 with "0.00" shows "0.00".
    if (number.negative && count > 0) text.push_back('-');
    text += integer;
    if (!fraction.empty()) {
        text.push_back('.');
        text += fraction;
    }
    return text;
}

float PowerOfTen(int exponent) { return static_cast<float>(std::pow(10.0, exponent)); }

}  // namespace

// Reserves one digit for the mandatory "0": (6, 2) gives "###0.##". A negative accuracy, or a
// count that leaves no integer digit, throws.
std::string GetValueFormatter(int numbersCount, int accuracy) {
    const long long optionalIntegerDigits = static_cast<long long>(numbersCount) - accuracy - 1;
    if (accuracy < 0 || optionalIntegerDigits < 0) throw ArgumentError("Wrong number params!");
    std::string pattern(static_cast<std::size_t>(optionalIntegerDigits), '#');
    pattern += "0.";
    pattern.append(static_cast<std::size_t>(accuracy), '#');
    return pattern;
}

std::string FormatSingle(float value, std::string_view pattern) {
    // Parsed before the special values are handled, so a bad pattern throws even for NaN or
    // infinity.
    const Pattern parsed = ParsePattern(pattern);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return Write(FromSingle(value), parsed);
}

// Never passes through float, so all digits of a large value are kept.
std::string FormatInteger(std::int64_t value, std::string_view pattern) {
    return Write(FromInteger(value), ParsePattern(pattern));
}

std::string ToFormattedString(float value, int numbersCount, int accuracy) {
    return FormatSingle(value, GetValueFormatter(numbersCount, accuracy));
}

std::string ToDistanceString(float kilometres, int accuracy) {
    // The three extra digits give a "##0." integer part: 12.345 at accuracy 1 shows "12.3 km".
    const std::string pattern = GetValueFormatter(accuracy + 3, accuracy);
    // Written as a negated comparison so that NaN also gives "--".
    if (!(kilometres >= 0.1f)) return "--";
    return FormatSingle(kilometres, pattern) + " km";
}

std::string ToMoneyString(float value) { return FormatSingle(value, GetValueFormatter(6, 0)) + "$"; }

std::string ToMoneyString(int value) { return ToMoneyString(static_cast<float>(value)); }

// Groups with commas first and then swaps them: 1234567 with a space gives "1 234 567$". Zero has
// no mandatory digit in this pattern, so it gives "$".
std::string ToMoneyFormattedString(int value, char replacement) {
    std::string text = FormatInteger(value, "#,#") + "$";
    for (char& c : text)
        if (c == ',') c = replacement;
    return text;
}

// Negative values take the first branch and are written in full.
std::string ToShortString(int value) {
    if (value < 1000) return std::to_string(value);
    if (value <= 999999) return DisplayShort(value, 3);
    if (value <= 999999999) return DisplayShort(value, 6);
    return DisplayShort(value, 9);
}

// Adds one "k" per three powers of ten: 1234 with 3 gives "1.23k", 1500000 with 6 gives "1.5kk".
std::string DisplayShort(int value, int dividerSize) {
    const float shown = static_cast<float>(value) / PowerOfTen(dividerSize);
    std::string text = FormatSingle(shown, "###.##");
    if (dividerSize >= 3) text.append(static_cast<std::size_t>(dividerSize / 3), 'k');
    return text;
}

// Results outside the 32-bit range stop at its ends and NaN gives 0, because casting such values
// would be undefined. For example, 1.5 at accuracy 2 gives 150.
std::int32_t ToScaledInteger(float value, int accuracy) {
    const float product = value * PowerOfTen(accuracy);
    const double rounded = engine::Mathf::Round(static_cast<double>(product));
    if (std::isnan(rounded)) return 0;
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}

// The reverse of ToScaledInteger when given the same accuracy: 150 at 2 gives 1.5.
float FromScaledInteger(std::int64_t value, int accuracy) { return static_cast<float>(value) / PowerOfTen(accuracy); }

}  // namespace Common::Extensions
