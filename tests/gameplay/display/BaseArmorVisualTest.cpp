/*
 * Checks the share of lost hit points and the icon colour made from it, including values outside
 * the normal range.
 */
#include <gtest/gtest.h>

#include "gameplay/display/BaseArmorVisual.h"

namespace {

using Game::Display::BaseArmorVisual;

struct FractionCase {
    int maxHp;
    int hp;
    float fraction;
};

class DamageFraction : public ::testing::TestWithParam<FractionCase> {};

TEST_P(DamageFraction, IsTheLostShareOfTheHitPointsInFloatingPoint) {
    const FractionCase& c = GetParam();
    EXPECT_FLOAT_EQ(BaseArmorVisual::DamageFraction(c.maxHp, c.hp), c.fraction);
}

// Integer division would turn 1/3 into 0. No maximum gives 0 instead of a division by zero, and -5
// of 10 gives 15/10 = 1.5, unclamped.
INSTANTIATE_TEST_SUITE_P(Cases, DamageFraction,
                         ::testing::Values(FractionCase{40, 40, 0.0f}, FractionCase{40, 20, 0.5f},
                                           FractionCase{3, 2, 1.0f / 3.0f}, FractionCase{40, 0, 1.0f},
                                           FractionCase{0, 5, 0.0f}, FractionCase{10, -5, 1.5f}));

// Damage 1.5 is coloured as 1, full red without green, while a base of 1.2 passes through above 1.
TEST(ArmorIconColor, ClampsTheDamageForTheColourButNotTheBaseBrightness) {
    const engine::Color over = BaseArmorVisual::DamageColor(1.5f, 0.4f);
    EXPECT_FLOAT_EQ(over.r, 1.0f);
    EXPECT_FLOAT_EQ(over.g, 0.0f);
    const engine::Color bright = BaseArmorVisual::DamageColor(0.0f, 1.2f);
    EXPECT_FLOAT_EQ(bright.r, 1.2f);
    EXPECT_FLOAT_EQ(bright.g, 1.2f);
}

}  // namespace
