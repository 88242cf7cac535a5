/*
 * Tests the stick area by calling its pointer handlers directly and by sending touches through
 * engine::Input. A press sets the origin and shows the stick, a drag reports the offset from that
 * origin divided by the travel and capped at length one, and a release reports zero and centres
 * the knob. One finger holds the stick at a time. Direct calls act at once, while each touch
 * change needs a Step to be delivered.
 */
#include "gameplay/controls/AreaJoystick.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "tests/gameplay/controls/ControlsFixture.h"

namespace {

using AreaJoystickTest = controls_test::ControlsFixture;

// The press position moves along with the position, so a drag built here carries no offset of its
// own: the area has to remember where the earlier press was.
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

    // The offset (300, 400) has length 500, beyond the travel of 150. It is cut to the direction
    // (0.6, 0.8), which puts the knob at 150 times that, (90, 120).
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

// The area's centre is at screen (200, 300); the knob's travel is 150 canvas units (pixels here).
TEST_F(AreaJoystickTest, ASecondFingerInTheAreaNeitherMovesTheKnobsOriginNorLetsGoOfTheStick) {
    std::vector<bool> controlSet;
    area->onControlSet.Connect([&](bool b) { controlSet.push_back(b); });
    engine::Input::TouchDown(0, {200, 300});
    Step();
    // This point is inside the area too. Had it become the origin, finger 0's move to (300, 300)
    // would give the offset (240, 220) instead of straight right.
    engine::Input::TouchDown(1, {60, 80});
    Step();
    engine::Input::TouchMove(1, {100, 80});
    Step();
    engine::Input::TouchUp(1);
    Step();
    EXPECT_TRUE(area->IsStickEnabled());
    EXPECT_TRUE(direction->IsControlSet());

    engine::Input::TouchMove(0, {300, 300});  // two thirds of the travel to the right of finger 0's press
    Step();
    EXPECT_NEAR(direction->Direction().x, 1.0f, 1e-5f);
    EXPECT_NEAR(direction->Direction().y, 0.0f, 1e-5f);
    const glm::vec2 knobAt = engine::RectTransform::Of(knob->gameObject())->anchoredPosition();
    EXPECT_NEAR(knobAt.x, 100.0f, 1e-3f);
    EXPECT_NEAR(knobAt.y, 0.0f, 1e-3f);

    engine::Input::TouchUp(0);
    Step();
    EXPECT_FALSE(direction->IsControlSet());
    // One true and one false: the second finger's press and lift raised nothing.
    EXPECT_EQ(controlSet, (std::vector<bool>{true, false}));
}

TEST_F(AreaJoystickTest, AFingerWhoseLiftTheAreaMissedHandsTheStickToTheNextFinger) {
    engine::Input::TouchDown(0, {200, 300});
    Step();
    // An inactive area gets no pointer-up event, so it comes back without having seen finger 0
    // leave.
    areaObject->SetActive(false);
    engine::Input::TouchUp(0);
    Step();
    areaObject->SetActive(true);

    engine::Input::TouchDown(1, {100, 300});
    Step();
    // Measured from finger 1's own press this is (0, 100), straight up. From finger 0's old origin
    // it would be (-100, 100), a diagonal.
    engine::Input::TouchMove(1, {100, 400});
    Step();
    EXPECT_NEAR(direction->Direction().x, 0.0f, 1e-5f);
    EXPECT_NEAR(direction->Direction().y, 1.0f, 1e-5f);
    engine::Input::TouchUp(1);
    Step();
    EXPECT_FALSE(area->IsStickEnabled());
    EXPECT_FALSE(direction->IsControlSet());
}

}  // namespace
