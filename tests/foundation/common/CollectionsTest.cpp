/*
 * Covers small helpers for vectors and arrays: picking an index by key, checking bounds, pushing
 * in a new first element, combining flags and finding a threshold. Push and And work in place and
 * return the container they were given, which the tests confirm by address. Empty input is treated
 * differently by each: MinIndex and Push throw, And leaves the array empty, and IndexAtBoards
 * gives -1.
 */
#include "foundation/common/Collections.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace Common::Extensions;

namespace Upgrades {
// Lives in a nested namespace so that the missing-array test can show that the error carries the
// bare type name, without its qualifiers.
struct EngineUpgradeData {
    int level = 0;
};
}  // namespace Upgrades

TEST(MinIndex, PicksTheLastOfTheLargestKeys) {
    const struct {
        std::vector<bool> keys;
        int index;
    } cases[] = {
        {{true, false, true, false}, 2},
        {{false, false, false}, 2},
        {{true}, 0},
        {{false, true, true, true}, 3},
        {{true, false}, 0},
    };
    // True ranks above false, so {true, false, true, false} has its largest key at 0 and 2 and
    // gives 2; when all keys are equal the last index wins.
    const auto identity = [](bool key) { return key; };
    for (const auto& c : cases) EXPECT_EQ(MinIndex(c.keys, identity), c.index) << c.keys.size();

    const std::vector<std::string> names{"b", "zz", "a", "zz", "c"};
    EXPECT_EQ(MinIndex(names, [](const std::string& s) { return s; }), 3);
    const std::vector<float> fractions{0.5f, 0.9f, 0.1f};
    EXPECT_EQ(MinIndex(fractions, [](float f) { return f; }), 1);
}

TEST(MinIndex, AnEmptySequenceIsAnError) {
    try {
        MinIndex(std::vector<bool>{}, [](bool key) { return key; });
        ADD_FAILURE();
    } catch (const Common::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Collection is empty.");
    }
}

TEST(IndexInBounds, AcceptsOnlyIndexesOfTheArray) {
    const std::vector<int> three{1, 2, 3};
    const struct {
        // The index is 64 bits wide on purpose: 1 << 40 cut to 32 bits would become 0 and wrongly
        // count as inside the array.
        std::int64_t index;
        bool inBounds;
    } cases[] = {{-1, false}, {0, true}, {2, true}, {3, false}, {1LL << 40, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IndexInBounds(three, c.index), c.inBounds) << c.index;
        EXPECT_EQ(IndexInBounds(&three, c.index), c.inBounds) << c.index;
    }
    EXPECT_FALSE(IndexInBounds(std::vector<int>{}, 0));
    EXPECT_TRUE(IndexInBounds(std::array<int, 2>{}, 1));
}

TEST(IndexInBounds, AMissingArrayNamesTheElementType) {
    const std::vector<Upgrades::EngineUpgradeData>* missing = nullptr;
    try {
        IndexInBounds(missing, 0);
        ADD_FAILURE();
    } catch (const Common::ArgumentNullError& e) {
        EXPECT_EQ(e.paramName(), "Array of EngineUpgradeData-type");
    }
}

TEST(Push, ShiftsTowardsTheEndAndDropsTheLast) {
    std::vector<int> values{1, 2, 3};
    std::vector<int>& result = Push(values, 9);
    EXPECT_EQ(&result, &values);
    EXPECT_EQ(values, (std::vector<int>{9, 1, 2}));
    // The argument refers to the last element, which the shift overwrites, so Push has to secure
    // its value before moving anything: {9, 1, 2} becomes {2, 9, 1}.
    Push(values, values[2]);  // an element of the array itself
    EXPECT_EQ(values, (std::vector<int>{2, 9, 1}));

    std::array<float, 1> one{5.0f};
    Push(one, 7.0f);
    EXPECT_EQ(one[0], 7.0f);

    std::vector<int> empty;
    EXPECT_THROW(Push(empty, 1), Common::InvalidOperationError);
}

TEST(And, CombinesInPlaceWithMissingElementsFalse) {
    const struct {
        // The first array keeps its length: flags the other one lacks count as false, and its
        // surplus flags are ignored.
        std::vector<bool> array, other, result;
    } cases[] = {
        {{true, true, false}, {true}, {true, false, false}},
        {{true, true, false}, {false, true, true, true}, {false, true, false}},
        {{true, true}, {}, {false, false}},
        {{}, {true}, {}},
    };
    // Each case is copied because And changes its first argument and the table is const.
    for (auto c : cases) {
        std::vector<bool>& result = And(c.array, c.other);
        EXPECT_EQ(&result, &c.array);
        EXPECT_EQ(c.array, c.result);
    }
}

TEST(BitTests, AnyAndAllOverBits) {
    const auto set = [](bool bit) { return bit; };
    EXPECT_TRUE(Any(std::vector<bool>{false, true}, set));
    EXPECT_FALSE(Any(std::vector<bool>{false, false}, set));
    EXPECT_FALSE(Any(std::vector<bool>{}, set));
    EXPECT_TRUE(All(std::vector<bool>{true, true}, set));
    EXPECT_FALSE(All(std::vector<bool>{true, false}, set));
    // With no elements All is true, as no bit contradicts it, while Any above is false.
    EXPECT_TRUE(All(std::vector<bool>{}, set));
}

TEST(IndexAtBoards, FindsTheFirstBoardAboveThePercentage) {
    const std::vector<float> boards{0.3f, 0.6f, 1.0f};
    // A percentage equal to a board belongs to the next index, so 0.3 gives 1. There is none after
    // the last board, so 1.0 and 1.5 both stay at 2.
    const struct {
        float percentage;
        int index;
    } cases[] = {{0.0f, 0}, {0.29f, 0}, {0.3f, 1}, {0.6f, 2}, {0.99f, 2}, {1.0f, 2}, {1.5f, 2}, {-4.0f, 0}};
    for (const auto& c : cases) EXPECT_EQ(IndexAtBoards(boards, c.percentage), c.index) << c.percentage;
    EXPECT_EQ(IndexAtBoards(std::vector<float>{}, 0.5f), -1);
}

}  // namespace
