/*
 * Feeds stick values and touches to the direction input and checks the heading it publishes, both
 * on the instance and through the static AirplaneInput. A stick shorter than the dead zone radius
 * of 0.3 leaves the last heading in place, and a longer one is normalized to length one. The touch
 * test covers the whole path, from engine::Input through the stick area to the heading, and needs
 * a Step after each touch change.
 */
#include "gameplay/controls/AirplaneDirectionInput.h"

#include <gtest/gtest.h>

#include "aircraft/controllers/AirplaneInput.h"
#include "tests/gameplay/controls/ControlsFixture.h"

namespace {

using AirplaneDirectionInputTest = controls_test::ControlsFixture;
using Game::Airplane::Controls::AirplaneInput;

void ExpectVec(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST_F(AirplaneDirectionInputTest, TheDeadZoneKeepsTheLastDirectionAndItsRadiusCounts) {
    struct Case {
        glm::vec2 stick;
        glm::vec2 direction;  // after the stick, starting from (1, 0)
        bool raised;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, {1.0f, 0.0f}, false},       // a released stick
        {{0.0f, 0.299f}, {1.0f, 0.0f}, false},     // just inside the dead zone
        {{-0.2f, -0.2f}, {1.0f, 0.0f}, false},     // |v| 0.283
        {{0.0f, 0.3f}, {0.0f, 1.0f}, true},        // exactly at the radius
        {{-0.36f, 0.48f}, {-0.6f, 0.8f}, true},    // |v| 0.6
        {{0.0f, -1.0f}, {0.0f, -1.0f}, true},      // full travel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stick.x << ", " << c.stick.y);
        // Brings the heading back to (1, 0), so that a rejected stick is not compared with what an
        // earlier case left behind.
        direction->ResetState();
        int raised = 0;
        const auto id = direction->AddDirectionUpdated([&](glm::vec2 d) {
            ++raised;
            ExpectVec(d, c.direction);
        });
        direction->OnJoystickValueChanged(c.stick);
        // The handler refers to locals of this iteration, so it has to go before they do.
        direction->RemoveDirectionUpdated(id);
        ExpectVec(direction->Direction(), c.direction);
        ExpectVec(AirplaneInput::Direction(), c.direction);
        EXPECT_EQ(raised, c.raised ? 1 : 0);
    }
}

TEST_F(AirplaneDirectionInputTest, StartsLevelToTheRightWithNoFingerOnTheStick) {
    ExpectVec(input->Direction(), {1.0f, 0.0f});
    EXPECT_FALSE(input->TouchStarted());
    EXPECT_FALSE(AirplaneInput::TouchStarted());
    EXPECT_EQ(AirplaneInput::Module(), 0.0f);
}

TEST_F(AirplaneDirectionInputTest, AFingerSteersAndLiftingItKeepsTheLastDirection) {
    // The area's centre is at screen (200, 300).
    engine::Input::TouchDown(0, {200, 300});
    Step();
    EXPECT_TRUE(AirplaneInput::TouchStarted());
    EXPECT_FALSE(background->activeSelf());
    // 100 of 150 units is about 0.67, beyond the dead zone, and normalizing turns it into a full
    // (0, 1).
    engine::Input::TouchMove(0, {200, 400});  // two thirds of the travel, straight up
    Step();
    ExpectVec(AirplaneInput::Direction(), {0.0f, 1.0f});

    // Letting go reports a zero stick, which falls in the dead zone, so the heading stays up while
    // the knob returns to the centre.
    engine::Input::TouchUp(0);
    Step();
    EXPECT_FALSE(AirplaneInput::TouchStarted());
    ExpectVec(AirplaneInput::Direction(), {0.0f, 1.0f});
    EXPECT_TRUE(background->activeSelf());
    EXPECT_EQ(engine::RectTransform::Of(knob->gameObject())->anchoredPosition(), glm::vec2(0.0f));
}

}  // namespace
