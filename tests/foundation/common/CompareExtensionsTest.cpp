/*
 * Tests comparing two values with an operation chosen at run time, and the ordering of keys as -1,
 * 0 or 1. NaN has a fixed place in that order, so the outcomes differ from those of the built-in
 * float operators.
 */
#include "foundation/common/CompareExtensions.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

using Common::CompareOperation;
using Common::CompareExtensions::Compare;
using Common::CompareExtensions::CompareTo;

TEST(CompareExtensions, EachOperationTestsTheOrder) {
    const struct {
        CompareOperation operation;
        bool less, equal, greater;  // value1 = 1, 2, 3 against value2 = 2
    } cases[] = {
        {CompareOperation::Equals, false, true, false},
        {CompareOperation::Greater, false, false, true},
        {CompareOperation::Less, true, false, false},
        {CompareOperation::GreaterOrEqual, false, true, true},
        {CompareOperation::LessOrEqual, true, true, false},
    };
    for (const auto& c : cases) {
        const int op = static_cast<int>(c.operation);
        EXPECT_EQ(Compare(c.operation, 1, 2), c.less) << op;
        EXPECT_EQ(Compare(c.operation, 2, 2), c.equal) << op;
        EXPECT_EQ(Compare(c.operation, 3, 2), c.greater) << op;
        // 1.5 lies below 2, so this pair must agree with the less column, as the equal strings
        // must with the equal one.
        EXPECT_EQ(Compare(c.operation, 1.5f, 2.0f), c.less) << op;
        EXPECT_EQ(Compare(c.operation, std::string("b"), std::string("b")), c.equal) << op;
    }
}

TEST(CompareExtensions, NaturalOrderingOfKeys) {
    EXPECT_EQ(CompareTo(false, true), -1);
    EXPECT_EQ(CompareTo(true, true), 0);
    EXPECT_EQ(CompareTo(std::string("apple"), std::string("banana")), -1);
    // Built-in comparisons with NaN are false even against itself; here it equals itself and sorts
    // below every number, which gives keys a consistent order.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(CompareTo(nan, -1e30f), -1) << "NaN orders first";
    EXPECT_EQ(CompareTo(0.0f, nan), 1);
    EXPECT_EQ(CompareTo(nan, nan), 0);
    EXPECT_EQ(CompareTo(-0.0f, 0.0f), 0);
    EXPECT_TRUE(Compare(CompareOperation::LessOrEqual, nan, 0.0f));
}

TEST(CompareExtensions, AnUnknownOperationIsAnError) {
    // The casts make values that name no operation; they must throw, as a plain false would look
    // like a valid answer.
    EXPECT_THROW(Compare(static_cast<CompareOperation>(5), 1, 2), std::out_of_range);
    EXPECT_THROW(Compare(static_cast<CompareOperation>(-1), 1, 2), std::out_of_range);
}

}  // namespace
