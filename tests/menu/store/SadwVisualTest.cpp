/*
 * Checks how the summary values become bar fills and colours. The tests write the shared current
 * summary by hand, call the screen's visual, and read back the two images of the bars that the
 * fixture collected. With a maximum of 100, a value of 50 is a fill of 0.5.
 */
#include "menu/store/SadwVisual.h"

#include <gtest/gtest.h>

#include "tests/menu/store/StoreFixture.h"

namespace store_test {
namespace {

class SadwVisualTest : public StoreFixture {
public:
    void Expect(const Bar& bar, engine::Color back, float backFill, float frontFill, const char* name) {
        EXPECT_EQ(bar.back->color, back) << name;
        EXPECT_FLOAT_EQ(bar.back->fillAmount(), backFill) << name;
        EXPECT_EQ(bar.front->color, UI::SadwVisual::CurrentColor) << name;
        EXPECT_FLOAT_EQ(bar.front->fillAmount(), frontFill) << name;
    }
};

TEST_F(SadwVisualTest, SetUpFillsTheWhiteBarsAndClearsThePreview) {
    Upgrades::UpgradeSadwController::Current() = {50, 40, 30, 20};
    // A leftover fill of 0.7 makes sure that the zero expected below comes from SetUp and not from
    // the images' starting state.
    for (auto& bar : bars) bar.back->set_fillAmount(0.7f);
    uac->Visual().SetUp();
    const float fills[] = {0.5f, 0.4f, 0.3f, 0.2f};
    for (std::size_t i = 0; i < bars.size(); ++i) Expect(bars[i], UI::SadwVisual::CurrentColor, 0.0f, fills[i], "bar");
}

TEST_F(SadwVisualTest, AGainShowsGreenBeyondTheBarALossRedBehindAShorterBar) {
    Upgrades::UpgradeSadwController::Current() = {50, 40, 30, 20};
    // Engine0 from level 0 to level 1: speed +5, weight -3.
    uac->Visual().DrawDifference(Key(AirplaneTagName::Engine0), 0, 1);
    // On a gain the front bar keeps the current 50 / 100 and the green back bar reaches out to 55
    // / 100.
    Expect(bars[0], UI::SadwVisual::PlusColor, 0.55f, 0.5f, "speed");
    Expect(bars[1], UI::SadwVisual::CurrentColor, 0.0f, 0.4f, "armor");
    Expect(bars[2], UI::SadwVisual::CurrentColor, 0.0f, 0.3f, "damage");
    // On a loss the front bar shrinks to (20 - 3) / 100 and the red back bar stays at the old 20 /
    // 100.
    Expect(bars[3], UI::SadwVisual::MinusColor, 0.2f, 0.17f, "weight");

    // Back from level 2 to level 1: the reverse.
    uac->Visual().DrawDifference(Key(AirplaneTagName::Engine0), 2, 1);
    // The preview starts again from the current 50, not from the bars drawn before: level 1 minus
    // level 2 is speed -5 and weight +3, giving 0.45 in front of 0.5.
    Expect(bars[0], UI::SadwVisual::MinusColor, 0.5f, 0.45f, "speed");
    Expect(bars[3], UI::SadwVisual::PlusColor, 0.23f, 0.2f, "weight");
}

TEST_F(SadwVisualTest, ColoursAreGreenWhiteRed) {
    EXPECT_EQ(UI::SadwVisual::PlusColor, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(UI::SadwVisual::CurrentColor, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(UI::SadwVisual::MinusColor, engine::Color(1, 0, 0, 1));
}

TEST_F(SadwVisualTest, AZeroMaximumIsAnErrorNotADivision) {
    auto* bar = screen->GetComponentInChildren<UI::SadwVisual>();
    EXPECT_ANY_THROW(bar->SetUp(10, 0));
    EXPECT_ANY_THROW(bar->DrawDifference(10, 5, 0));
}

}  // namespace
}  // namespace store_test
