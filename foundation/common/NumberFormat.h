#pragma once
// The texts a player reads for numbers: distances, money, short counts; and the scaled integers of leaderboard
// scores.
//
// Digit patterns: "0" is a mandatory digit, "#" an optional one, "." the place of the decimal separator and "," (in
// the integer part, between placeholders) asks for groups of three digits. Integer digits are never cut, however few
// placeholders stand before the separator. Decimals are rounded to the number of placeholders after the separator,
// halves away from zero; optional decimals that come out as trailing zeros are dropped, and so is the separator
// when no decimal remains. A single-precision value is first reduced to seven significant digits (correctly
// rounded), and only that decimal form is rounded to the pattern. The decimal separator is always "." and the group
// separator ",": texts never depend on the machine's locale. A value that rounds to zero has no minus sign.
#include <cstdint>
#include <string>
#include <string_view>

namespace Common::Extensions {

/// (numbersCount - accuracy - 1) times "#", then "0.", then accuracy times "#": GetValueFormatter(5, 2) is
/// "##0.##". Throws ArgumentError "Wrong number params!" when accuracy < 0 or numbersCount - accuracy <= 0.
std::string GetValueFormatter(int numbersCount, int accuracy = 2);

/// `value` written with a digit pattern (see the top of this file). "NaN", "Infinity" and "-Infinity" for the
/// non-finite values. Throws std::invalid_argument for a character the patterns do not use.
std::string FormatSingle(float value, std::string_view pattern);
/// The same for an integer, every digit exact (no seven-digit reduction).
std::string FormatInteger(std::int64_t value, std::string_view pattern);

/// `value` with GetValueFormatter(numbersCount, accuracy).
std::string ToFormattedString(float value, int numbersCount, int accuracy = 2);
/// Kilometres: "12 km", "1234.57 km" (pattern GetValueFormatter(accuracy + 3, accuracy)); "--" below 0.1 km and
/// for NaN.
std::string ToDistanceString(float kilometres, int accuracy = 2);
/// A whole amount without grouping, then "$": 1500 -> "1500$", 2.5 -> "3$".
std::string ToMoneyString(float value);
/// The same after converting the amount to single precision (12345678 -> "12345680$").
std::string ToMoneyString(int value);
/// Every digit, in groups of three joined by `replacement`, then "$": 1234567 -> "1'234'567$"; 0 -> "$" (the
/// pattern has no mandatory digit).
std::string ToMoneyFormattedString(int value, char replacement = '\'');
/// Below 1000 the plain integer; otherwise DisplayShort with 3 (up to 999999), 6 (up to 999999999) or 9.
std::string ToShortString(int value);
/// value / 10^dividerSize in single precision with the pattern "###.##", then "k" repeated dividerSize / 3 times:
/// (1500, 3) -> "1.5k", (2500000, 6) -> "2.5kk".
std::string DisplayShort(int value, int dividerSize);

/// The single-precision product value x 10^accuracy, rounded to the nearest integer with halves to even
/// (0.125 -> 12, 0.375 -> 38, 12.345 -> 1234). Saturates at the 32-bit range; NaN gives 0.
std::int32_t ToScaledInteger(float value, int accuracy = 2);
/// value / 10^accuracy in single precision.
float FromScaledInteger(std::int64_t value, int accuracy = 2);

}  // namespace Common::Extensions
