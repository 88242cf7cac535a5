/*
 * Checks that a panel fades in from transparent to opaque each time it is enabled, and that the
 * fade runs on scaled game time. The tests step frames and read the alpha of the canvas group on
 * the same object.
 */
#include "menu/shell/ObjectAppearAnimation.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineFixture.h"

namespace {

class ObjectAppearAnimationTest : public testing_support::EngineFixture {};

TEST_F(ObjectAppearAnimationTest, EachEnableFadesInOverGameTime) {
    auto* panel = Make("Panel");
    panel->SetActive(false);
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    panel->AddComponent<Menu::ObjectAppearAnimation>()->timeAppear = 0.5f;

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Full alpha is set first so that the zero below must come from enabling.
        group->alpha = 1.0f;
        panel->SetActive(true);
        EXPECT_FLOAT_EQ(group->alpha, 0.0f);
        // Ten steps of 0.025 make 0.25 of the 0.5 seconds, hence alpha 0.5; one step is worth
        // 0.05, so the tolerance allows for about one frame.
        Step(10, 0.025f);  // a quarter of a second
        EXPECT_NEAR(group->alpha, 0.5f, 0.06f);
        Step(20, 0.025f);
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
        panel->SetActive(false);
    }
}

TEST_F(ObjectAppearAnimationTest, APausedGameHoldsTheFade) {
    auto* panel = Make("Panel");
    panel->SetActive(false);
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    panel->AddComponent<Menu::ObjectAppearAnimation>();
    panel->SetActive(true);
    Step(5);
    const float held = group->alpha;
    engine::Time::set_timeScale(0.0f);
    Step(50);
    EXPECT_FLOAT_EQ(group->alpha, held);
    // The held value must lie below one, since a finished fade would stay still even without the
    // pause.
    EXPECT_LT(held, 1.0f);
}

}  // namespace
