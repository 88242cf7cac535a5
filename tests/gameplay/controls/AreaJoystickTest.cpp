#include "gameplay/controls/AreaJoystick.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "tests/gameplay/controls/ControlsFixture.h"

namespace {

using AreaJoystickTest = controls_test::ControlsFixture;

engine::PointerEventData At(glm::vec2 screen) {
    engine::PointerEventData data;
    data.position = screen;
    data.pressPosition = screen;
    return data;
}

TEST_F(AreaJoystickTest, ADragFarBeyondTheTravelReportsLengthOneAndStopsTheKnobAtTheRange) {
    std::vector<glm::vec2> values;
    std::vector<bool> controlSet;
    area->onValueChanged.Connect([&](glm::vec2 v) { values.push_back(v); });
    area->onControlSet.Connect([&](bool b) { controlSet.push_back(b); });
    auto* group = area->stickAnchorCanvasGroup.Get();
    EXPECT_EQ(group->alpha, 0.0f);

    auto down = At({150, 200});
    area->OnPointerDown(down);
    EXPECT_TRUE(area->IsStickEnabled());
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(values.empty());  // a press reports nothing

    auto drag = At({150 + 300, 200 + 400});
    area->OnDrag(drag);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(glm::length(values[0]), 1.0f, 1e-6f);
    EXPECT_NEAR(values[0].x, 0.6f, 1e-5f);
    EXPECT_NEAR(values[0].y, 0.8f, 1e-5f);
    const glm::vec2 knobAt = engine::RectTransform::Of(knob->gameObject())->anchoredPosition();
    EXPECT_NEAR(knobAt.x, 90.0f, 1e-3f);
    EXPECT_NEAR(knobAt.y, 120.0f, 1e-3f);

    auto inside = At({150 + 30, 200});
    area->OnDrag(inside);
    EXPECT_NEAR(values.back().x, 0.2f, 1e-5f);  // within the travel: offset / range

    area->OnPointerUp(inside);
    EXPECT_EQ(values.back(), glm::vec2(0.0f));
    EXPECT_EQ(engine::RectTransform::Of(knob->gameObject())->anchoredPosition(), glm::vec2(0.0f));
    EXPECT_FALSE(area->IsStickEnabled());
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(controlSet, (std::vector<bool>{true, false}));
}

}  // namespace
