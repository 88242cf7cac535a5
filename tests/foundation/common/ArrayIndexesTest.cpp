/*
 * Checks a set of indexes from 0 to 63 held in one 64-bit word, where bit n stands for index n.
 * Get and GetMax remove the index they return unless passed false, so repeated calls drain the set
 * from either end until -1 reports it empty. The word itself is public, and the tests read and
 * write it directly to compare it with the methods.
 */
#include "foundation/common/ArrayIndexes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Common::ArrayIndexes;

// Runs one call on an empty set and expects the exact range message; the last check shows that a
// refused call leaves the word unchanged.
void ExpectRangeError(void (*call)(ArrayIndexes&), const char* what) {
    ArrayIndexes set;
    try {
        call(set);
        ADD_FAILURE() << what;
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "This struct supports only values till 64 bits") << what;
    }
    EXPECT_EQ(set.number, 0u) << what;
}

TEST(ArrayIndexes, GetAndGetMaxTakeTheEndsOfTheSet) {
    ArrayIndexes set;
    set.Set(3);
    set.Set(63);
    EXPECT_EQ(set.GetMax(), 63);
    EXPECT_FALSE(set.Contains(63));
    // Passing false only looks at the lowest index, so 3 is still there for the removing Get
    // below.
    EXPECT_EQ(set.Get(false), 3);
    EXPECT_TRUE(set.Contains(3));
    EXPECT_TRUE(set.Any());
    EXPECT_EQ(set.Get(), 3);
    EXPECT_FALSE(set.Any());
}

TEST(ArrayIndexes, AnEmptySetGivesMinusOne) {
    ArrayIndexes set;
    EXPECT_EQ(set.Get(), -1);
    EXPECT_EQ(set.GetMax(), -1);
    EXPECT_EQ(set.Get(false), -1);
    EXPECT_FALSE(set.Any());
}

TEST(ArrayIndexes, DrainsInOrder) {
    ArrayIndexes set;
    for (int i : {40, 0, 17, 63, 5}) set.Set(i);
    std::vector<int> ascending;
    for (int i = set.Get(); i != -1; i = set.Get()) ascending.push_back(i);
    EXPECT_EQ(ascending, (std::vector<int>{0, 5, 17, 40, 63}));

    for (int i : {40, 0, 17}) set.Set(static_cast<std::int16_t>(i));
    std::vector<int> descending;
    for (int i = set.GetMax(); i != -1; i = set.GetMax()) descending.push_back(i);
    EXPECT_EQ(descending, (std::vector<int>{40, 17, 0}));
}

TEST(ArrayIndexes, IndexesOutsideTheWordAreErrors) {
    ExpectRangeError([](ArrayIndexes& s) { s.Set(64); }, "Set(64)");
    ExpectRangeError([](ArrayIndexes& s) { s.Set(std::int16_t{64}); }, "Set(int16 64)");
    ExpectRangeError([](ArrayIndexes& s) { s.Set(-1); }, "Set(-1)");
    ExpectRangeError([](ArrayIndexes& s) { s.Set(std::int16_t{-64}); }, "Set(int16 -64)");
    ExpectRangeError([](ArrayIndexes& s) { (void)s.Contains(-1); }, "Contains(-1)");

    // With every bit set, an index above 63 is still just absent, while a negative one throws as
    // shown above.
    ArrayIndexes set;
    set.number = ~std::uint64_t{0};
    EXPECT_FALSE(set.Contains(64));
    EXPECT_FALSE(set.Contains(1000));
    EXPECT_TRUE(set.Contains(63));
}

TEST(ArrayIndexes, TheWideSetTakesTheLow16Bits) {
    ArrayIndexes set;
    // 65543 keeps only its low 16 bits, which are 7, so bit 7 is set and no error is raised.
    set.Set(65536 + 7);
    EXPECT_EQ(set.number, std::uint64_t{1} << 7);
}

TEST(ArrayIndexes, TheRawWordIsTheSet) {
    ArrayIndexes set;
    set.Set(63);
    EXPECT_EQ(set.number, std::uint64_t{1} << 63);
    set.number = 0b1010;
    EXPECT_TRUE(set.Contains(1));
    EXPECT_TRUE(set.Contains(3));
    EXPECT_FALSE(set.Contains(2));
    EXPECT_EQ(set.Get(false), 1);
    EXPECT_EQ(set.GetMax(false), 3);
    set.Reset();
    EXPECT_EQ(set.number, 0u);
}

}  // namespace
