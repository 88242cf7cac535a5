// A gun's ammunition store: what `Decrease` answers and announces, and the store's empty, refill and copy rules.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "aircraft/components/FireAmmunitionUpgradeData.h"

namespace {

using Game::Airplane::Upgrades::FireAmmunitionUpgradeData;

TEST(FireAmmunitionUpgradeData, DecreaseAnswersEmptyAndAnnouncesOnlyCountsAtZeroOrAbove) {
    struct Case {
        std::int32_t count, take;
        bool empty;
        std::int32_t left;
        std::vector<std::int32_t> announced;
    };
    const Case cases[] = {
        {3, 1, false, 2, {2}},     // rounds left
        {3, 3, true, 0, {0}},      // exactly the last rounds: empty, and 0 is announced
        {3, 5, true, 0, {}},       // more than is left: empty, nothing announced
        {0, 1, true, 0, {}},       // firing an empty store
        {0, 0, true, 0, {0}},
        {5, -2, false, 7, {7}},    // a negative amount puts rounds back
        {std::numeric_limits<std::int32_t>::min() + 1, std::numeric_limits<std::int32_t>::max(), true, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " - " + std::to_string(c.take));
        FireAmmunitionUpgradeData store(10, c.count);
        std::vector<std::int32_t> announced;
        store.onCountUpdate.Connect([&](std::int32_t n) { announced.push_back(n); });
        EXPECT_EQ(store.Decrease(c.take), c.empty);
        EXPECT_EQ(store.Count(), c.left);
        EXPECT_EQ(store.IsEmpty(), c.left <= 0);
        EXPECT_EQ(announced, c.announced);
    }
}

TEST(FireAmmunitionUpgradeData, DestroyEmptiesAndRestoreRefillsBothAnnounced) {
    FireAmmunitionUpgradeData store(40, 25);
    std::vector<std::int32_t> announced;
    store.onCountUpdate.Connect([&](std::int32_t n) { announced.push_back(n); });
    store.Destroy();
    EXPECT_TRUE(store.IsEmpty());
    store.Restore();
    EXPECT_EQ(store.Count(), 40);
    EXPECT_EQ(announced, (std::vector<std::int32_t>{0, 40}));
    EXPECT_FALSE(store.Locked());
    EXPECT_TRUE(FireAmmunitionUpgradeData(0, 0).Locked());
}

TEST(FireAmmunitionUpgradeData, EmptyAndInfinityAreNewStoresAndCopiesKeepNoHandlers) {
    auto a = FireAmmunitionUpgradeData::Empty();
    auto b = FireAmmunitionUpgradeData::Empty();
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->IsEmpty() && a->Locked());
    const auto infinite = FireAmmunitionUpgradeData::Infinity();
    EXPECT_EQ(infinite->Count(), std::numeric_limits<std::int32_t>::max());
    EXPECT_FALSE(infinite->Decrease(1));

    FireAmmunitionUpgradeData table(30, 20);
    int calls = 0;
    table.onCountUpdate.Connect([&](std::int32_t) { ++calls; });
    FireAmmunitionUpgradeData store = table;
    EXPECT_EQ(store, table);
    store.Decrease(1);
    EXPECT_EQ(calls, 0);  // the table entry's listener does not follow a gun's store
    EXPECT_EQ(table.Count(), 20);
}

}  // namespace
