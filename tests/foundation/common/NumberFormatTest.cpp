/*
 * Pins down the number texts and the scaled integers exactly, digit by digit. Formatting goes
 * through a pattern in which "0" is a mandatory digit and "#" an optional one; the value is first
 * reduced to seven significant digits and then rounded with halves going away from zero. Distance,
 * money and short count texts add their own rules and suffixes. Scaled integers follow another
 * rule, halves to even, so the two kinds of rounding must not be swapped. A last group of checks
 * shows that the machine's locale has no effect on the texts.
 */
#include "foundation/common/NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

#include "foundation/common/Errors.h"

namespace {

using namespace Common::Extensions;

// The integer part has numbersCount minus accuracy places, the last of them a "0", and accuracy
// optional places follow the point. For {5, 2} this is 5 - 2 = 3, so "##0" and then ".##". The
// point stays even when the accuracy is 0.
TEST(NumberPattern, IsBuiltFromDigitCountAndAccuracy) {
    const struct {
        int numbersCount, accuracy;
        const char* pattern;
    } cases[] = {
        {3, 2, "0.##"}, {5, 2, "##0.##"}, {6, 0, "#####0."}, {1, 0, "0."}, {4, 1, "##0.#"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetValueFormatter(c.numbersCount, c.accuracy), c.pattern) << c.numbersCount;
}

TEST(NumberPattern, RejectsParametersWithoutARequiredDigit) {
    const struct {
        // At least one integer place must remain and the accuracy may not be negative: {2, 2}
        // leaves 0 places, and {3, -1} would leave 4 but is refused for its accuracy. The smallest
        // int minus 1 overflows, so the check may not rely on that difference alone.
        int numbersCount, accuracy;
    } cases[] = {{2, 2}, {0, 0}, {3, -1}, {1, 5}, {std::numeric_limits<int>::min(), 1}};
    for (const auto& c : cases) {
        try {
            GetValueFormatter(c.numbersCount, c.accuracy);
            ADD_FAILURE() << c.numbersCount << ", " << c.accuracy;
        } catch (const Common::ArgumentError& e) {
            EXPECT_STREQ(e.what(), "Wrong number params!");
        }
    }
    EXPECT_THROW(ToFormattedString(1.0f, 2, 2), Common::ArgumentError);
}

TEST(DistanceText, FollowsThePatternRules) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0.1 km is still shown, while 0.09, zero, negative values and NaN become "--".
    const struct {
        float km;
        int accuracy;
        const char* text;
    } cases[] = {
        {0.1f, 2, "0.1 km"},
        {0.09f, 2, "--"},
        {-5.0f, 2, "--"},
        {-0.0f, 2, "--"},
        {nan, 2, "--"},
        {12.0f, 2, "12 km"},
        {1234.567f, 2, "1234.57 km"},  // the optional digits before "0" never cut integer digits
        {0.125f, 2, "0.13 km"},        // an exact half rounds away from zero
        {1.005f, 2, "1.01 km"},        // 1.00499999... shows as 1.005000 in seven digits, and that half rounds up
        {99.999f, 2, "100 km"},        // the carry reaches the integer digits; no trailing zeros
        {12.5f, 0, "13 km"},
        {3.14159f, 3, "3.142 km"},
        {123456.7f, 1, "123456.7 km"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToDistanceString(c.km, c.accuracy), c.text) << c.km;
}

// 16777216 has eight digits; cut to seven it is 1677722 followed by a zero, hence 16777220. Halves
// go away from zero, so 2.5 gives 3 and -2.5 gives -3, and -0.4 becomes 0 without a minus sign.
TEST(MoneyText, IsAWholeNumberOfSevenSignificantDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, "0$"},    {2.5f, "3$"},     {0.5f, "1$"},       {4.5f, "5$"},     {1500.0f, "1500$"},
        {0.4f, "0$"},    {-0.4f, "0$"},    {-2.5f, "-3$"},     {999999.5f, "1000000$"},
        {16777216.0f, "16777220$"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToMoneyString(c.value), c.text) << c.value;
    EXPECT_EQ(ToMoneyString(0), "0$");
    EXPECT_EQ(ToMoneyString(1500), "1500$");
    // Integers passed to this function lose their eighth digit too. ToMoneyFormattedString below
    // keeps them all.
    EXPECT_EQ(ToMoneyString(12345678), "12345680$");
    EXPECT_EQ(ToMoneyString(-12345678), "-12345680$");
}

// The smallest int is included because its absolute value does not fit in an int, so the digits
// cannot be obtained by negating the amount in that type.
TEST(MoneyText, GroupsEveryDigitOfTheAmount) {
    const struct {
        int value;
        char replacement;
        const char* text;
    } cases[] = {
        {1234567, '\'', "1'234'567$"},
        {0, '\'', "$"},  // the pattern has no mandatory digit
        {7, '\'', "7$"},
        {999, '\'', "999$"},
        {1000, '\'', "1'000$"},
        {123456, '\'', "123'456$"},
        {-1234567, '\'', "-1'234'567$"},
        {std::numeric_limits<int>::max(), '\'', "2'147'483'647$"},
        {std::numeric_limits<int>::min(), '\'', "-2'147'483'648$"},
        {1234567, ' ', "1 234 567$"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToMoneyFormattedString(c.value, c.replacement), c.text) << c.value;
    EXPECT_EQ(ToMoneyFormattedString(12345678), "12'345'678$") << "no seven-digit reduction for integers";
}

// Values below 1000 stay as they are, and so do negative ones: -5000 is not shortened. The suffix
// is chosen before rounding, which is why 999999 becomes 999.999 and then "1000k" instead of
// "1kk".
TEST(ShortCountText, DividesByThousandsAndAddsOneKPerThousand) {
    const struct {
        int value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {-5000, "-5000"},
        {1000, "1k"},
        {1500, "1.5k"},
        {12345, "12.35k"},   // 12.345 rounds half away from zero on its seven digits
        {999999, "1000k"},   // 999.999 rounds up to the next whole number
        {1000000, "1kk"},
        {2500000, "2.5kk"},
        {999999999, "1000kk"},
        {1234567890, "1.23kkk"},
        {std::numeric_limits<int>::max(), "2.15kkk"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToShortString(c.value), c.text) << c.value;

    // The second argument is the power of ten to divide by, and each three of it add one "k". The
    // caller picks it, so 500 with 3 is divided as well and shows as ".5k".
    EXPECT_EQ(DisplayShort(1500, 3), "1.5k");
    EXPECT_EQ(DisplayShort(2500000, 6), "2.5kk");
    EXPECT_EQ(DisplayShort(500, 3), ".5k") << "the pattern \"###.##\" has no mandatory digit";
    EXPECT_EQ(DisplayShort(42, 0), "42");
}

TEST(FormattedText, RoundsToThePatternAndDropsOptionalZeros) {
    const float inf = std::numeric_limits<float>::infinity();
    // Places in the pattern never limit the integer digits, so 1234.5 with three places still
    // prints 1235. Infinity and NaN come out as words and not as digits.
    const struct {
        float value;
        int numbersCount, accuracy;
        const char* text;
    } cases[] = {
        {3.14159f, 4, 2, "3.14"},
        {2.675f, 3, 2, "2.68"},  // 2.67499995 is 2.675000 in seven digits
        {0.5f, 1, 0, "1"},
        {1234.5f, 3, 0, "1235"},
        {-1.25f, 3, 1, "-1.3"},
        {-0.001f, 3, 2, "0"},  // a value that rounds to zero shows no minus sign
        {0.001f, 3, 2, "0"},
        {0.006f, 3, 2, "0.01"},
        {10.0f, 3, 2, "10"},
        {1e-20f, 3, 2, "0"},
        {3.4e38f, 3, 0, "340000000000000000000000000000000000000"},
        {inf, 3, 2, "Infinity"},
        {-inf, 3, 2, "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), 3, 2, "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToFormattedString(c.value, c.numbersCount, c.accuracy), c.text) << c.value;
}

TEST(FormattedText, HonoursMandatoryDigitsAndGrouping) {
    // Mandatory places are padded on both sides: 1.5 becomes 001.50. With "#" alone even the zero
    // before the point disappears, as the next line shows.
    EXPECT_EQ(FormatSingle(1.5f, "000.00"), "001.50");
    EXPECT_EQ(FormatSingle(0.5f, "#.##"), ".5");
    EXPECT_EQ(FormatSingle(1234567.0f, "#,##0.0"), "1,234,567.0");
    EXPECT_EQ(FormatInteger(1234567, "#,#"), "1,234,567");
    EXPECT_EQ(FormatInteger(1234567, "0,"), "1235") << "a comma before the end divides by 1000";
    // A percent sign is not supported in a pattern and is reported as an error instead of being
    // printed as it stands.
    EXPECT_THROW(FormatSingle(1.0f, "0.0%"), std::invalid_argument);
}

/// German-style numbers: "," before the decimals, "." between groups of three.
class CommaDecimals : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character's numeric value is the group size, so this is the value 3 and not the digit
    // "3". The last size repeats for all further groups.
    std::string do_grouping() const override { return "\3"; }
};

TEST(FormattedText, DoesNotFollowTheMachineLocale) {
    // The C++ side of the machine's locale comes from a facet built here, so the test needs no installed locale;
    // the C side is switched too where the machine has a German locale.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because the text behind the returned pointer may be overwritten by the next
    // setlocale call.
    const std::string saved = previous ? previous : "C";
    const bool germanC = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    // The locale takes over the new facet and deletes it with its last user, so there is no delete
    // here.
    const std::locale savedGlobal = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // A stream picks up the global locale when it is constructed, so it has to be created after
    // the switch.
    std::ostringstream machine;
    machine << 1234.5;
    // Proves that the switch took effect. Without this check the expectations below could pass
    // simply because nothing had changed.
    ASSERT_EQ(machine.str(), "1.234,5") << "the machine's own formatting uses the locale";
    if (germanC) {
        EXPECT_EQ(std::to_string(1.5), "1,500000");
    }

    EXPECT_EQ(ToDistanceString(1234.567f), "1234.57 km");
    EXPECT_EQ(ToFormattedString(3.14159f, 4, 2), "3.14");
    EXPECT_EQ(ToShortString(1500), "1.5k");
    EXPECT_EQ(ToMoneyFormattedString(1234567), "1'234'567$");
    EXPECT_EQ(ToMoneyString(1500), "1500$");

    std::locale::global(savedGlobal);
    // The C side is restored last, since installing a named global C++ locale also sets the C
    // locale.
    std::setlocale(LC_ALL, saved.c_str());
}

// The value is multiplied by ten to the power of the accuracy and a half goes to the even
// neighbour: 0.125 x 100 = 12.5 gives 12 and 0.375 x 100 = 37.5 gives 38. Products outside the
// 32-bit range stop at its limits, and NaN gives 0.
TEST(ScaledInteger, RoundsTheSinglePrecisionProductHalfToEven) {
    const struct {
        float value;
        int accuracy;
        std::int32_t scaled;
    } cases[] = {
        {0.125f, 2, 12},  {0.375f, 2, 38},  {12.345f, 2, 1234},  // 12.345f x 100 is exactly 1234.5 in single precision
        {0.3f, 2, 30},    {2.5f, 0, 2},     {3.5f, 0, 4},    {-2.5f, 0, -2},  {1.26f, 1, 13},
        {123.0f, -1, 12},  // 123 x 0.1 = 12.3
        {1e10f, 2, std::numeric_limits<std::int32_t>::max()},
        {-1e10f, 2, std::numeric_limits<std::int32_t>::min()},
        {std::numeric_limits<float>::quiet_NaN(), 2, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ToScaledInteger(c.value, c.accuracy), c.scaled) << c.value;
}

TEST(ScaledInteger, DividesBackInSinglePrecision) {
    // Without a second argument the accuracy is 2, so 1234 is divided by 100. A round trip gives
    // back the value to that many decimals: 98.76 becomes 9876 and then 98.76 again.
    EXPECT_FLOAT_EQ(FromScaledInteger(1234), 12.34f);
    EXPECT_FLOAT_EQ(FromScaledInteger(5, 0), 5.0f);
    EXPECT_FLOAT_EQ(FromScaledInteger(-250, 1), -25.0f);
    EXPECT_FLOAT_EQ(FromScaledInteger(ToScaledInteger(98.76f)), 98.76f);
}

}  // namespace
