// The bomb stock of a flight: made full from a record, one bomb per drop while any is left, refilled whole.
#include <gtest/gtest.h>

#include <vector>

#include "aircraft/components/BombUpgradeData.h"

namespace {

using Game::Airplane::Upgrades::BombUpgradeData;
using Game::Airplane::Weapons::BombTypes;

TEST(BombUpgradeData, DecreaseDropsOneWhileAnyIsLeftAndRestoreRefills) {
    const auto stock = BombUpgradeData{BombTypes::_250, 2}.CreateClass();
    EXPECT_EQ(stock->Type, BombTypes::_250);
    EXPECT_EQ(stock->GetCount(), 2);
    std::vector<std::int32_t> announced;
    stock->onCountChange.Connect([&](std::int32_t n) { announced.push_back(n); });

    for (int drop = 0; drop < 2; ++drop) {
        bool success = false;
        stock->Decrease(success);
        EXPECT_TRUE(success);
    }
    bool success = false;
    stock->Decrease(success);
    EXPECT_FALSE(success);  // none left: the caller's flag stays as it was
    EXPECT_EQ(stock->GetCount(), 0);
    stock->Restore();
    EXPECT_EQ(stock->GetCount(), 2);
    EXPECT_EQ(announced, (std::vector<std::int32_t>{1, 0, 2}));
}

TEST(BombUpgradeData, TheEmptyRecordIsKind25WithNoBombs) {
    EXPECT_TRUE(BombUpgradeData::Empty().IsEmpty());
    EXPECT_FALSE((BombUpgradeData{BombTypes::_25, 1}).IsEmpty());
    EXPECT_FALSE((BombUpgradeData{BombTypes::_50, 0}).IsEmpty());
    EXPECT_NE(BombUpgradeData::Empty().CreateClass(), BombUpgradeData::Empty().CreateClass());
}

}  // namespace
