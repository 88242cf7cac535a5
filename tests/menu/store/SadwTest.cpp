/*
 * Checks the four-value summary type by itself first, through its index, text form, addition,
 * subtraction and reset. It then checks how the summary loads from the upgrade tables and the
 * progress record. The plain tests build their values by hand and need no scene, while the load
 * tests depend on the fixture having made the BF109 tables and record.
 */
#include "menu/store/Sadw.h"

#include <gtest/gtest.h>

#include "tests/menu/store/StoreFixture.h"

namespace store_test {
namespace {

TEST(SadwTest, IndexerNamesTheFourValuesAndRefusesOthers) {
    Sadw value{1, 2, 3, 4};
    for (int i = 0; i < Sadw::MAX_SIZE_PARAMS; ++i) EXPECT_EQ(value[i], i + 1);
    value[3] = 9;
    EXPECT_EQ(value._wght, 9);
    for (int index : {-1, 4}) EXPECT_EQ(ErrorOf([&] { (void)value[index]; }), "Index out of range!") << index;
    EXPECT_EQ(value.ToString(), "S[1] A[2] D[3] W[9]");
}

TEST(SadwTest, UpdateAddsAndDifferenceSubtractsValueByValue) {
    Sadw sum{1, 2, 3, 4};
    sum.Update({10, -2, 0, -5});
    EXPECT_EQ(sum, (Sadw{11, 0, 3, -1}));
    EXPECT_EQ(Sadw::Difference({5, 0, 0, -3}, {15, 0, 2, -9}), (Sadw{-10, 0, -2, 6}));
    sum.Reset();
    EXPECT_EQ(sum, Sadw::Empty());
}

class SadwLoadTest : public StoreFixture {};

TEST_F(SadwLoadTest, LoadIsTheBaseWithEveryFittedChange) {
    Sadw current{7, 7, 7, 7};
    current.Load(AirplaneType::BF109);
    EXPECT_EQ(current, (Sadw{50, 40, 30, 20})) << "nothing fitted: the base values";

    Own(AirplaneTagName::Engine0, 3, 2);
    Own(AirplaneTagName::Armor1, 1);
    // A fitted part without a summary row adds nothing, and is no error.
    Own(AirplaneTagName::Pilot, 2);
    current.Load(AirplaneType::BF109);
    // Engine0 is bought to level 3 but fitted at level 2, and the fitted level counts: speed 50 +
    // 10, weight 20 - 6. Armor1 at level 1 turns armor 40 into 50.
    EXPECT_EQ(current, (Sadw{60, 50, 30, 14}));
}

TEST_F(SadwLoadTest, LoadWithoutTableOrRowRaises) {
    Sadw current;
    EXPECT_EQ(ErrorOf([&] { current.Load(AirplaneType::SPAD_S7); }), "SADW info for airplane [SPAD_S7] not found!");
    sadw->airplaneSADW.clear();
    EXPECT_EQ(ErrorOf([&] { current.Load(AirplaneType::BF109); }), "UpgradeSADWController is not filled!");
}

}  // namespace
}  // namespace store_test
