/*
 * Exercises three text helpers of the log client: doubling apostrophes, cutting a stack trace to a
 * number of lines, and deriving an identity from a message and its trace. Expected traces come
 * from Lines, so the truncation cases differ just in line count and in whether a final break is
 * present.
 */
#include <gtest/gtest.h>

#include <string>

#include "diagnostics/log_client/LogTextTools.h"

namespace {
using namespace Diagnostics;

std::string Lines(int count, bool trailingBreak) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += "line" + std::to_string(i);
        if (i < count || trailingBreak) text += "\n";
    }
    return text;
}

TEST(LogStringFormatterTest, DoublesApostrophesAndNothingElse) {
    const LogStringFormatter formatter;
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"It's", "It''s"},
        {"''", "''''"},
        {R"(quote " backslash \ tab	)", R"(quote " backslash \ tab	)"},
        {"Ünïcødé ✈ 'x'", "Ünïcødé ✈ ''x''"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatter.Format(c.in), c.out) << c.in;
}

TEST(LogStacktraceTruncatorTest, KeepsTextBeforeTheDeepthLineBreak) {
    const LogStacktraceTruncator ten(10);
    // The cut falls at the 10th line break and drops that break too, so the result ends in
    // "line10" with nothing after it.
    EXPECT_EQ(ten.Truncate(Lines(12, true)), Lines(10, false));
    EXPECT_EQ(ten.Truncate(Lines(10, false)), Lines(10, false));  // 9 breaks: whole text
    EXPECT_EQ(ten.Truncate(Lines(10, true)), Lines(10, false));   // the 10th break is the trailing one
    EXPECT_EQ(ten.Truncate(""), "");
    EXPECT_EQ(LogStacktraceTruncator(1).Truncate("a\nb"), "a");
    // A depth of zero or below switches truncation off, so even the trailing break survives.
    EXPECT_EQ(LogStacktraceTruncator(0).Truncate(Lines(12, true)), Lines(12, true));
    EXPECT_EQ(LogStacktraceTruncator(-2).Truncate(Lines(3, true)), Lines(3, true));
}

TEST(LogIdProviderTest, SameTextsGiveSameIdentityAndSplitsDiffer) {
    const LogIdProvider ids;
    EXPECT_EQ(ids.Get("boom", "at A"), ids.Get("boom", "at A"));
    EXPECT_EQ(ids.Get("boom", "at A").size(), 16u);
    EXPECT_NE(ids.Get("boom", "at A"), ids.Get("boom", "at B"));
    // Both pairs join to "abc", so the identity has to depend on where the message ends and the
    // trace begins.
    EXPECT_NE(ids.Get("ab", "c"), ids.Get("a", "bc"));
    EXPECT_NE(ids.Get("", ""), ids.Get(" ", ""));
}

}  // namespace
