/*
 * Covers the conversions between log types, flag sets, engine levels and text. Several cases cast
 * numbers outside the enum, because such values have a defined result in each conversion tested
 * with them: no flag, a test that holds, or the number as text.
 */
#include <gtest/gtest.h>

#include "diagnostics/log_client/LogType.h"

namespace {
using namespace Diagnostics;

TEST(LogTypeFlagsTest, FlagOfEachTypeAndOfOtherTypes) {
    const struct {
        LogType type;
        LogTypeFlags flag;
    } cases[] = {
        {LogType::Error, LogTypeFlags::Error},
        {LogType::Assert, LogTypeFlags::Assert},
        {LogType::Warning, LogTypeFlags::Warning},
        {LogType::Log, LogTypeFlags::Log},
        {LogType::Exception, LogTypeFlags::Exception},
        {static_cast<LogType>(5), LogTypeFlags::Nothing},
        {static_cast<LogType>(-1), LogTypeFlags::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogTypeFlagsExtensions::GetFlagsFromLogType(c.type), c.flag) << static_cast<int>(c.type);
}

TEST(LogTypeFlagsTest, HasTypeNeedsEveryBitAndAlwaysHoldsForOtherTypes) {
    const auto errors = LogTypeFlags::Error | LogTypeFlags::Assert | LogTypeFlags::Exception;
    // The bits are 1 for Error, 2 for Assert and 16 for Exception, which add up to 19. Scene files
    // store these sets as plain numbers, so changing a bit changes what stored scenes mean.
    EXPECT_EQ(static_cast<int>(errors), 19);
    EXPECT_TRUE(LogTypeFlagsExtensions::HasType(errors, LogType::Exception));
    EXPECT_FALSE(LogTypeFlagsExtensions::HasType(errors, LogType::Warning));
    EXPECT_FALSE(LogTypeFlagsExtensions::HasType(LogTypeFlags::Nothing, LogType::Error));
    // A type outside the enum needs no bit, as the table above shows for 5 and -1, and a
    // requirement of no bits is met even by an empty set.
    EXPECT_TRUE(LogTypeFlagsExtensions::HasType(LogTypeFlags::Nothing, static_cast<LogType>(7)));
    EXPECT_TRUE(LogTypeFlagsExtensions::HasType(LogTypeFlags::All, LogType::Log));
}

TEST(LogTypeFlagsTest, EngineLevelsMapToLogTypes) {
    EXPECT_EQ(FromEngineLogType(engine::LogType::Info), LogType::Log);
    EXPECT_EQ(FromEngineLogType(engine::LogType::Warning), LogType::Warning);
    EXPECT_EQ(FromEngineLogType(engine::LogType::Error), LogType::Error);
    EXPECT_EQ(FromEngineLogType(engine::LogType::Exception), LogType::Exception);
    EXPECT_EQ(ToString(LogType::Assert), "Assert");
    EXPECT_EQ(ToString(static_cast<LogType>(9)), "9");
}

}  // namespace
