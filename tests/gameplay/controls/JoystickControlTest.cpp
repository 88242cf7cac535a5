#include <gtest/gtest.h>

#include <vector>

#include "engine/driver/InputScript.h"
#include "engine/ui/EventTrigger.h"
#include "gameplay/controls/JoystickControl.h"
#include "gameplay/controls/ScreenTouchSwipeDetector.h"
#include "gameplay/controls/SwipeController.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using Game::Controls::InputGrid;
using Game::Controls::JoystickControl;
using Game::Controls::ScreenTouchSwipeDetector;
using Game::Controls::sendSwipeData;
using Game::Controls::SwipeController;

/// On the 800 x 600 canvas: the stick's base of 200 x 200 centred at screen (150, 150) with its event trigger, the
/// knob of 60 x 60 at its centre, and the scene's swipe detection over the whole screen.
class JoystickControlTest : public ui_test::UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        InputGrid::SetScreeSize({800, 600, 0});
        auto* swipes = Make("Swipes");
        swipes->SetActive(false);
        auto* controller = swipes->AddComponent<SwipeController>();
        controller->data = {false, true, false, true, false, 30.0f};
        controller->TouchGrid.rows = 2;
        controller->TouchGrid.cols = 2;
        swipes->SetActive(true);
        detector = swipes->GetComponent<ScreenTouchSwipeDetector>();
        detector->onSwipe().Connect(
            [this](const sendSwipeData& swipe) { swipeStarts.push_back(swipe.startInfo.position); });

        auto* base = Box("Stick", nullptr, {-250, -150}, {200, 200});
        base->AddComponent<engine::EventTrigger>();
        base->SetActive(false);
        knob = engine::RectTransform::Of(*Box("Knob", base, {0, 0}, {60, 60}));
        stick = base->AddComponent<JoystickControl>();
        stick->drawCanvas = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(*canvasObject));
        stick->threshold = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(*base));
        stick->touch = engine::Ref<engine::RectTransform>(knob);
        stick->onTouchStarted.Connect([this](bool started) { touchEvents.push_back(started); });
        base->SetActive(true);
        Step();
    }

    /// Plays `events` (an input script) and runs frames until `seconds` of it have passed.
    void Play(const char* events, float seconds) {
        engine::InputScriptPlayer::Play(engine::InputScript::Parse(nlohmann::json::parse(events)));
        Advance(seconds);
    }

    ScreenTouchSwipeDetector* detector = nullptr;
    JoystickControl* stick = nullptr;
    engine::RectTransform* knob = nullptr;
    std::vector<bool> touchEvents;
    std::vector<glm::vec2> swipeStarts;
};

TEST_F(JoystickControlTest, TheFirstFingerDrivesTheKnobAndASecondFingerNeitherTakesNorEndsTheTouch) {
    EXPECT_EQ(touchEvents, std::vector<bool>{false});
    EXPECT_FLOAT_EQ(stick->MaxModule(), 90.0f);
    Play(R"([
        {"time": 0.0, "type": "touch_down", "finger": 0, "x": 155, "y": 148},
        {"time": 0.1, "type": "touch_move", "finger": 0, "x": 195, "y": 150},
        {"time": 0.2, "type": "touch_down", "finger": 1, "x": 140, "y": 160},
        {"time": 0.3, "type": "touch_move", "finger": 0, "x": 350, "y": 150},
        {"time": 0.4, "type": "touch_up", "finger": 1},
        {"time": 0.5, "type": "touch_move", "finger": 0, "x": 150, "y": 200},
        {"time": 0.7, "type": "touch_up", "finger": 0}
    ])",
         0.18f);
    ASSERT_TRUE(stick->TouchStarted());
    ASSERT_EQ(stick->TouchId(), 0);
    EXPECT_EQ(detector->LockList(), std::vector<int>{0});
    EXPECT_NEAR(knob->anchoredPosition().x, 45.0f, 1e-3f);
    EXPECT_NEAR(knob->anchoredPosition().y, 0.0f, 1e-3f);

    Advance(0.2f);  // the second finger is down; the first has moved far out: the knob stops at its travel
    EXPECT_EQ(stick->TouchId(), 0);
    EXPECT_NEAR(knob->anchoredPosition().x, 90.0f, 1e-3f);

    Advance(0.2f);  // the second finger lifted: the touch goes on
    EXPECT_TRUE(stick->TouchStarted());
    EXPECT_EQ(stick->TouchId(), 0);
    EXPECT_EQ(detector->LockList(), std::vector<int>{0});
    EXPECT_NEAR(knob->anchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(knob->anchoredPosition().y, 50.0f, 1e-3f);

    Advance(0.2f);  // the first finger lifted: the touch ends and the knob is back at the centre
    EXPECT_FALSE(stick->TouchStarted());
    EXPECT_FALSE(stick->TouchId().has_value());
    EXPECT_TRUE(detector->LockList().empty());
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(0.0f));
    EXPECT_EQ(touchEvents, (std::vector<bool>{false, true, false}));
    // The stick's finger made no swipe.
    EXPECT_TRUE(swipeStarts.empty());
}

TEST_F(JoystickControlTest, ATouchThatBeginsOffTheKnobTracksNoFingerAndTheKnobStays) {
    Play(R"([
        {"time": 0.0, "type": "touch_down", "finger": 0, "x": 190, "y": 150},
        {"time": 0.1, "type": "touch_move", "finger": 0, "x": 230, "y": 150},
        {"time": 0.3, "type": "touch_up", "finger": 0}
    ])",
         0.2f);
    EXPECT_TRUE(stick->TouchStarted());
    EXPECT_FALSE(stick->TouchId().has_value());
    EXPECT_EQ(knob->anchoredPosition(), glm::vec2(0.0f));
    Advance(0.2f);
    EXPECT_FALSE(stick->TouchStarted());
    // Not locked, the finger's drag is a swipe.
    ASSERT_EQ(swipeStarts.size(), 1u);
    EXPECT_EQ(swipeStarts[0], glm::vec2(190, 150));
}

}  // namespace
