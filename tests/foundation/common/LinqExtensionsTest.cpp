/*
 * Checks the sequence helpers and the layer masks. The selection tests feed lists of id and key
 * pairs to the min and max functions and look at the id to see which of several equal elements was
 * chosen. The remaining tests cover ForEach with and without an index and the bit masks derived
 * from an owner's layer.
 */
#include "foundation/common/LinqExtensions.h"

#include <gtest/gtest.h>

#include <ranges>
#include <string>
#include <vector>

namespace {

using namespace Common::LinqExtensions;

// The key is what gets compared; the id tells elements with equal keys apart.
struct Item {
    int id;
    int key;
};

int KeyOf(const Item& item) { return item.key; }

TEST(SelectionByKey, TheFirstOfEqualBestKeysWins) {
    const std::vector<Item> smallest{{0, 3}, {1, 1}, {2, 1}};
    EXPECT_EQ(MinByKey(smallest, KeyOf).id, 1);
    EXPECT_EQ(MinByKey_Index(smallest, KeyOf), 1);
    const std::vector<Item> largest{{0, 5}, {1, 7}, {2, 7}};
    EXPECT_EQ(MaxByKey(largest, KeyOf).id, 1);

    // A lone negative key shows that the search starts from the first element. A maximum that
    // started at 0 would never accept -2.
    const std::vector<Item> single{{4, -2}};
    EXPECT_EQ(MinByKey(single, KeyOf).id, 4);
    EXPECT_EQ(MaxByKey(single, KeyOf).id, 4);
    EXPECT_EQ(MinByKey_Index(single, KeyOf), 0);
}

TEST(SelectionByKey, BoolKeysOrderFalseFirst) {
    const std::vector<Item> items{{0, 1}, {1, 0}, {2, 1}, {3, 0}};
    const auto isSet = [](const Item& item) { return item.key != 0; };
    // The keys are true, false, true, false, so the minimum is the first false (id 1) and the
    // maximum the first true (id 0).
    EXPECT_EQ(MinByKey(items, isSet).id, 1);
    EXPECT_EQ(MaxByKey(items, isSet).id, 0);
}

TEST(SelectionByKey, VisitsAViewOnceInOrder) {
    int calls = 0;
    const std::vector<int> values{4, 2, 8, 2};
    // The view makes its elements on the fly (8, 4, 16, 4), so there is no stored object that a
    // result could refer to.
    auto doubled = values | std::views::transform([](int v) { return v * 2; });
    EXPECT_EQ(MinByKey(doubled, [&calls](int v) { ++calls; return v; }), 4);
    // One key call per element: a costly or counting key function runs four times for four values,
    // not once per comparison.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(MinByKey_Index(doubled, [](int v) { return v; }), 1);
}

TEST(SelectionByKey, AnEmptySequenceIsAnError) {
    const std::vector<Item> none;
    // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types
    // and could not share one initializer list otherwise.
    for (auto select : {+[](const std::vector<Item>& v) { MinByKey(v, KeyOf); },
                        +[](const std::vector<Item>& v) { MinByKey_Index(v, KeyOf); },
                        +[](const std::vector<Item>& v) { MaxByKey(v, KeyOf); }}) {
        try {
            select(none);
            ADD_FAILURE();
        } catch (const Common::InvalidOperationError& e) {
            EXPECT_STREQ(e.what(), "Collection is empty.");
        }
    }
}

TEST(ForEach, RunsInOrderWithOrWithoutIndexes) {
    std::vector<std::string> seen;
    const std::vector<std::string> names{"a", "b", "c"};
    ForEach(names, [&seen](const std::string& name) { seen.push_back(name); });
    EXPECT_EQ(seen, names);

    seen.clear();
    // The same ForEach accepts a callable with a second parameter, which receives the position
    // counted from 0.
    ForEach(names, [&seen](const std::string& name, int index) { seen.push_back(name + std::to_string(index)); });
    EXPECT_EQ(seen, (std::vector<std::string>{"a0", "b1", "c2"}));

    std::vector<int> values{1, 2, 3};
    // Elements are passed by reference, so a callable may change the container in place.
    ForEach(values, [](int& v) { v *= 10; });
    EXPECT_EQ(values, (std::vector<int>{10, 20, 30}));
}

// The values are the layer numbers themselves, which lets the mask functions take the enum as well
// as an integer.
enum class HitOwner { Enemy = 9, Friend = 10 };

TEST(LayerMasks, FollowTheSidesLayers) {
    // The bullet mask contains layers 8 and 16 for every owner listed: 256 + 65536 = 65792. Owner
    // 9 adds layer 10 (+1024) and owner 10 adds layer 9 (+512). Other owners have no opposing side
    // and get 0, including -1, which would be an invalid shift count.
    const struct {
        std::int32_t owner, bullet, opposer;
    } cases[] = {
        {9, 66816, 1024},  // layers 8, 10, 16 / 10
        {10, 66304, 512},  // layers 8, 9, 16 / 9
        {0, 65792, 0},     // layers 8, 16
        {16, 65792, 0},
        {-1, 65792, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetBulletLayerMask(c.owner), c.bullet) << c.owner;
        EXPECT_EQ(GetOpposerLayerMask(c.owner), c.opposer) << c.owner;
    }
    EXPECT_EQ(GetBulletLayerMask(HitOwner::Enemy), (1 << 8) | (1 << 10) | (1 << 16));
    EXPECT_EQ(GetOpposerLayerMask(HitOwner::Friend), 1 << 9);
}

}  // namespace
