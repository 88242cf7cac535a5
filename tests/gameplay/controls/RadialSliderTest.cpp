/*
 * Drags a throttle slider along its arc and checks the value, the events and the drawing that
 * follow. A screen point becomes a turn, the turn is held between 0.451 (full) and 0.741 (idle),
 * and the resulting value must be the same in the slider, in AirplaneInput and in PartSources.
 * SetSliderModule sets the same slider from the input side, without a drag.
 */
#include "gameplay/controls/RadialSlider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "aircraft/components/PartSources.h"
#include "aircraft/controllers/AirplaneInput.h"
#include "tests/gameplay/controls/ControlsFixture.h"

namespace {

using Game::Airplane::Components::PartSources;
using Game::Airplane::Controls::AirplaneInput;
using Game::Controls::RadialSlider;

class RadialSliderTest : public controls_test::ControlsFixture {
protected:
    /// Drags to the point at `turn` (a fraction of a full turn: left 0, up 0.25, right 0.5, down 0.75), 80 units
    /// from the throttle's centre at screen (650, 300).
    void DragTo(float turn) {
        // Turn 0.5 gives 0 radians and the point (730, 300). Turn 0.25 gives -90 degrees, and the
        // minus before the sine puts that point above the centre, at (650, 380).
        const float radians = (turn * 360.0f - 180.0f) * std::numbers::pi_v<float> / 180.0f;
        engine::PointerEventData data;
        data.position = {650.0f + 80.0f * std::cos(radians), 300.0f - 80.0f * std::sin(radians)};
        slider->OnDrag(data);
    }
};

TEST_F(RadialSliderTest, TheArcMapsTurnsToThrottleAndClampsBeyondBothEnds) {
    std::vector<float> raised;
    std::vector<float> parts;
    input->onSliderValueChanged.Connect([&](float v) { raised.push_back(v); });
    PartSources::ThrottleChanged().Connect([&](float v) { parts.push_back(v); });
    struct Case {
        float turn;
        float targetAngle;
        float engineValue;
    };
    // The arc spans 0.741 - 0.451 = 0.29 of a turn and the value falls along it: 0.6 lies 0.149
    // past the full end, so 1 - 0.149 / 0.29 is about 0.486. Turn 0.1 is held at 0.451, and 0.95
    // at 0.741.
    const Case cases[] = {
        {0.451f, 0.451f, 1.0f},                    // the full-throttle end
        {0.6f, 0.6f, 1.0f - 0.149f / 0.29f},       // on the arc
        {0.741f, 0.741f, 0.0f},                    // the idle end
        {0.5f, 0.5f, 1.0f - 0.049f / 0.29f},       // right
        {0.25f, 0.451f, 1.0f},                     // up: beyond full
        {0.1f, 0.451f, 1.0f},
        {0.75f, 0.741f, 0.0f},                     // down: beyond idle
        {0.95f, 0.741f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        // Cleared per case, so the size check below counts the events of a single drag.
        raised.clear();
        parts.clear();
        DragTo(c.turn);
        EXPECT_NEAR(slider->TargetAngle(), c.targetAngle, 1e-4f);
        EXPECT_NEAR(slider->EngineValue(), c.engineValue, 1e-3f);
        EXPECT_GE(slider->EngineValue(), 0.0f);
        EXPECT_LE(slider->EngineValue(), 1.0f);
        EXPECT_EQ(AirplaneInput::Module(), slider->EngineValue());
        EXPECT_EQ(PartSources::Throttle(), slider->EngineValue());
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(raised[0], slider->EngineValue());  // the clamped new value
        EXPECT_EQ(parts, raised);
    }
}

TEST_F(RadialSliderTest, RedrawFollowsTheValueAndSetStateJumpsToTheEnds) {
    input->SetSliderModule(true);
    EXPECT_EQ(slider->EngineValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider->TargetAngle(), 0.451f);
    auto* image = slider->m_image.Get();
    EXPECT_NEAR(image->fillAmount(), 0.666f, 1e-5f);
    EXPECT_EQ(image->color.r, 1.0f);
    EXPECT_EQ(image->color.g, 0.0f);

    input->SetSliderModule(false);
    EXPECT_EQ(slider->EngineValue(), 0.0f);
    EXPECT_NEAR(image->fillAmount(), 0.1f, 1e-6f);
    EXPECT_EQ(image->color.g, 1.0f);
    // The idle turn is -266.76 degrees, compared as 93.24 after adding a full turn.
    EXPECT_NEAR(slider->RotateMoveMe.Get()->localEulerAngles().z, std::fmod(-360.0f * 0.741f + 360.0f, 360.0f), 1e-2f);
}

TEST_F(RadialSliderTest, ALockedThrottleIgnoresDragsButNotSetState) {
    RadialSlider::SetDragLock([] { return true; });
    // Unlocked, this drag would give 1, so a value of 0 shows that it was dropped.
    DragTo(0.451f);
    EXPECT_EQ(slider->EngineValue(), 0.0f);
    input->SetSliderModule(true);
    EXPECT_EQ(slider->EngineValue(), 1.0f);
}

}  // namespace
