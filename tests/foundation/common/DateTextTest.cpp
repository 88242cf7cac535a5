/*
 * Checks writing dates as numbers joined by dots and reading them back, with a pattern such as
 * y/M/d naming the field at each position. The two directions fail differently: writing throws on
 * an unknown pattern part, while reading answers unreadable text with the earliest date, 1.1.1.
 * Callers of the reader therefore cannot tell a bad text from a stored 1.1.1. The shift from UTC
 * to local time is tested with a device offset set by hand.
 */
#include "foundation/common/DateText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/base/StaticState.h"
#include "engine/platform/Clock.h"
#include "foundation/common/Errors.h"

namespace {

using namespace std::chrono;
using namespace Common::Extensions;
using Common::DateTime;

// The time of day is added as durations and is not range-checked, so 24 hours would simply give
// the next day.
DateTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime{sys_days{year{y} / month{mo} / day{d}}} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
}

TEST(DateText, WritesTheNamedFieldsInOrder) {
    // Numbers are written without leading zeros, and the slashes of the pattern become dots in the
    // text.
    const DateTime march5 = At(2024, 3, 5, 14, 7, 9, 45);
    const struct {
        DateTime date;
        const char* modifiers;
        const char* text;
    } cases[] = {
        {march5, "y/M/d/h/m/s", "2024.3.5.14.7.9"},
        {march5, "y/M/d", "2024.3.5"},
        {march5, "d/M/y", "5.3.2024"},
        {march5, "s/ms", "9.45"},
        {At(2024, 12, 31, 23, 59, 59, 999), "h/m/s/ms", "23.59.59.999"},
        {EarliestDateTime(), "y/M/d", "1.1.1"},
        {EarliestDateTime(), "y/M/d/h/m/s", "1.1.1.0.0.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToConvertableString(c.date, c.modifiers), c.text) << c.modifiers;
    EXPECT_EQ(ToConvertableString(march5), "2024.3.5") << "the default parts are y/M/d";
}

TEST(DateText, RejectsAnUnknownPartByName) {
    // Case matters, as M is the month and m the minute, so Y and D are unknown. An empty part,
    // from a double slash or an empty pattern, is rejected too.
    for (const char* modifiers : {"y/M/d/h/x", "y/M/Y", "y//d", "", "y/M/D"}) {
        try {
            ToConvertableString(At(2024, 3, 5), modifiers);
            ADD_FAILURE() << modifiers;
        } catch (const Common::ArgumentError& e) {
            EXPECT_EQ(e.message(), "Unexpected Date-modifier") << modifiers;
        }
    }
    try {
        ToConvertableString(At(2024, 3, 5), "y/M/d/h/x");
    } catch (const Common::ArgumentError& e) {
        // The error names the offending part itself, not the whole pattern.
        EXPECT_EQ(e.paramName(), "x");
        EXPECT_NE(std::string(e.what()).find("'x'"), std::string::npos) << e.what();
    }
}

TEST(DateText, ReadsTheFieldsAtTheirPositions) {
    // Position alone decides the meaning: with s/y/M/d/ms the leading 9 is the seconds and the
    // final 45 the milliseconds. Blanks around a number and a plus sign are accepted.
    const struct {
        const char* text;
        const char* modifiers;
        DateTime date;
    } cases[] = {
        {"2024.3.5.14.7.9", "y/M/d/h/m/s", At(2024, 3, 5, 14, 7, 9)},
        {"2024.3.5", "y/M/d/h/m/s", At(2024, 3, 5)},  // missing numbers are 0
        {"2024.3.5", "y/M/d", At(2024, 3, 5)},
        {"2024.3.5.99", "y/M/d", At(2024, 3, 5)},  // numbers without a part are ignored
        {"5.3.2024", "d/M/y", At(2024, 3, 5)},
        {"9.2024.3.5.45", "s/y/M/d/ms", At(2024, 3, 5, 0, 0, 9, 45)},
        {"2024.2.29", "y/M/d", At(2024, 2, 29)},
        {" 2024 .+3.5", "y/M/d", At(2024, 3, 5)},
        {"9999.12.31.23.59.59", "y/M/d/h/m/s", At(9999, 12, 31, 23, 59, 59)},
    };
    for (const auto& c : cases) EXPECT_EQ(FromConvertableString(c.text, c.modifiers), c.date) << c.text;
}

TEST(DateText, GivesTheEarliestDateForAnythingUnreadable) {
    // One bad field spoils the whole text; nothing is clamped or rolled over. 2023 is no leap
    // year, so 2023.2.29 does not become 1 March, and 99999999999, too big for 32 bits, must not
    // wrap into a valid year.
    const struct {
        const char* text;
        const char* modifiers;
    } cases[] = {
        {"", "y/M/d"},
        {"   ", "y/M/d"},
        {"2024.3", "y/M/d"},  // day 0
        {"2024.13.1", "y/M/d"},
        {"2023.2.29", "y/M/d"},
        {"2024.4.31", "y/M/d"},
        {"2024.3.300", "y/M/d"},
        {"0.1.1", "y/M/d"},
        {"10000.1.1", "y/M/d"},
        {"2024.3.5.24", "y/M/d/h"},
        {"2024.3.5.0.60", "y/M/d/h/m"},
        {"2024.3.5.0.0.0.1000", "y/M/d/h/m/s/ms"},
        {"2024.-3.5", "y/M/d"},
        {"2024.x.5", "y/M/d"},
        {"2024..5", "y/M/d"},
        {"2024.3.5e0", "y/M/d"},
        {"99999999999.1.1", "y/M/d"},
        {"2024.3.5", "M/d"},  // no year: year 0
    };
    for (const auto& c : cases) EXPECT_EQ(FromConvertableString(c.text, c.modifiers), EarliestDateTime()) << c.text;
}

TEST(DateText, TheDefaultRecordTimeReadsBackAsTheEarliestDate) {
    // The text holds three numbers but is read with six parts; the missing time fields become 0,
    // which is the midnight of the earliest date.
    const std::string stored = ToConvertableString(EarliestDateTime(), "y/M/d");
    EXPECT_EQ(stored, "1.1.1");
    EXPECT_EQ(FromConvertableString(stored, "y/M/d/h/m/s"), EarliestDateTime());
    EXPECT_EQ(EarliestDateTime(), DateTime{sys_days{year{1} / January / 1}});

    // The time has whole seconds because the pattern has no ms part, and a fraction would be lost
    // on the way.
    const DateTime saved = At(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(FromConvertableString(ToConvertableString(saved, "y/M/d/h/m/s"), "y/M/d/h/m/s"), saved);
}

// The device offset outlives a test, so the engine's static state is reset after each one.
class UtcToLocalTest : public ::testing::Test {
protected:
    void TearDown() override { engine::StaticState::ResetAll(); }
};

TEST_F(UtcToLocalTest, AddsTheDevicesOffset) {
    const DateTime utc = At(2024, 3, 5, 23, 30);
    // 150 minutes take 23:30 to 2:00 of the next day, so the date has to move as well; -300
    // minutes give 18:30 on the same day.
    engine::Clock::SetLocalOffset(minutes{150});
    EXPECT_EQ(UtcToLocal(utc), At(2024, 3, 6, 2, 0));
    engine::Clock::SetLocalOffset(minutes{-300});
    EXPECT_EQ(UtcToLocal(utc), At(2024, 3, 5, 18, 30));
    engine::Clock::SetLocalOffset(minutes{0});
    EXPECT_EQ(UtcToLocal(utc), utc);
}

}  // namespace
