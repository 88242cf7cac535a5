/*
 * Checks a fire button whose bar fill decides how many guns shoot. The fill is compared with
 * ascending borders, that many of the longest-idle guns fire, and the bar then refills over about
 * two seconds, during which a smaller salvo is possible. `MakeButton` builds bar, button and guns
 * and runs one frame, and the tests then set the fill by hand and read the shots back from the
 * button's record of firing times.
 */
#include <gtest/gtest.h>

#include <vector>

#include "aircraft/weapons/AntiaircraftGunController.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "gameplay/modes/FireEnableController.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Airplane::Weapons::AntiaircraftGunController;
using Game::Modes::FireEnableController;

/// A fire button over a bar, with `gunCount` guns that do not start firing by themselves.
class FireEnableControllerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        fatalExceptions = false;
        EngineFixture::SetUp();
    }
    FireEnableController* MakeButton(std::size_t gunCount, std::vector<float> borders) {
        auto* holder = Make("Fire");
        bar = Make("Bar", holder)->AddComponent<engine::Image>();
        button = holder->AddComponent<FireEnableController>();
        button->readyProgress = engine::Ref<engine::Image>(bar);
        button->progressBoarders = std::move(borders);
        for (std::size_t i = 0; i < gunCount; ++i) {
            auto* gun = Make("Gun" + std::to_string(i))->AddComponent<AntiaircraftGunController>();
            gun->shootOnStart = false;
            button->guns.emplace_back(gun);
        }
        // This frame runs the button's start, where wrong borders are reported, so the tests find
        // it ready or already refused.
        Step();
        return button;
    }
    /// The guns whose last shot is now, by their index.
    std::vector<std::int32_t> FiredNow() const {
        // Going through the guns in order makes the result ascending whatever the order of the
        // records. The exact time comparison works only while no frame has passed since `Fire`;
        // records still at time zero are left out.
        std::vector<std::int32_t> fired;
        for (std::size_t i = 0; i < button->guns.size(); ++i)
            for (const auto& record : button->LastTimeFireInvoked())
                if (record.index == static_cast<std::int32_t>(i) && record.time == engine::Time::time() &&
                    record.time > 0.0f)
                    fired.push_back(record.index);
        return fired;
    }

    engine::Image* bar = nullptr;
    FireEnableController* button = nullptr;
};

TEST_F(FireEnableControllerTest, TheBarsFillGivesTheNumberOfGunsByTheFirstBorderItIsBelow) {
    // The count is the index of the first border above the fill: 0.2 is not below 0.2 but is below
    // 0.5, so it gives 1. A full bar is below none and gives the last index, 3.
    MakeButton(3, {0.2f, 0.5f, 0.8f, 1.0f});
    const struct {
        float fill;
        std::int32_t guns;
    } cases[] = {{0.0f, 0}, {0.19f, 0}, {0.2f, 1}, {0.49f, 1}, {0.5f, 2}, {0.79f, 2}, {0.8f, 3}, {0.99f, 3}, {1.0f, 3}};
    for (const auto& c : cases) {
        bar->set_fillAmount(c.fill);
        EXPECT_EQ(button->GunsReady(), c.guns) << c.fill;
    }
}

TEST_F(FireEnableControllerTest, AFullBarFiresTheLeastRecentlyFiredGunsThenEmptiesAndRefillsOverTheRestoreTime) {
    // With three borders a full bar readies two guns, not three, which leaves gun 2 unfired for
    // the next salvo.
    MakeButton(3, {0.3f, 0.6f, 1.0f});
    bar->set_fillAmount(1.0f);
    button->Fire();
    EXPECT_EQ(FiredNow(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_TRUE(button->IsRestoring());
    Advance(1.0f);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.02f);
    button->Fire();  // between the first and second border: one gun, the one never fired
    EXPECT_EQ(FiredNow(), std::vector<std::int32_t>{2});
    Advance(2.1f);
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_FALSE(button->IsRestoring());
    button->Fire();  // guns 0 and 1 fired at the same time: the guns' order decides
    EXPECT_EQ(FiredNow(), (std::vector<std::int32_t>{0, 1}));
    Advance(2.1f);
    // Gun 2 has now waited longest, and guns 0 and 1 tie behind it, so 0 joins it by order.
    button->Fire();
    EXPECT_EQ(FiredNow(), (std::vector<std::int32_t>{0, 2}));
}

TEST_F(FireEnableControllerTest, BelowTheFirstBorderNothingFiresAndTheBarKeepsFilling) {
    MakeButton(2, {0.5f, 1.0f});
    // 0.4 is below the first border, so no gun is ready, and the attempt costs no fill and starts
    // no refill.
    bar->set_fillAmount(0.4f);
    button->Fire();
    EXPECT_TRUE(FiredNow().empty());
    EXPECT_EQ(bar->fillAmount(), 0.4f);
    EXPECT_FALSE(button->IsRestoring());
}

TEST_F(FireEnableControllerTest, MoreBordersThanGunsAndOneIsAnErrorAtStartAndTheButtonDoesNothing) {
    // Two guns allow at most three borders, since the first stands for no guns. With four, the
    // full bar stays untouched by `Fire`.
    MakeButton(2, {0.2f, 0.4f, 0.6f, 1.0f});
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "/Fire"));
    bar->set_fillAmount(1.0f);
    button->Fire();
    EXPECT_TRUE(FiredNow().empty());
    EXPECT_EQ(bar->fillAmount(), 1.0f);
}

}  // namespace
