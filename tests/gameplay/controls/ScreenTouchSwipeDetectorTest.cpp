/*
 * Feeds finger events into the engine's input and checks which of them a detector reports as taps,
 * swipes or special swipes. A controller is configured first and then activated, which gives its
 * object a detector; the detector's three signals are recorded in vectors that the tests read and
 * clear. A stroke takes effect only as frames run, so each event is followed by a Step. Further
 * tests cover locked fingers, grids that cannot be used and a second controller in the scene.
 */
#include "gameplay/controls/ScreenTouchSwipeDetector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "gameplay/controls/SwipeController.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Controls::Condition;
using Game::Controls::ControllerData;
using Game::Controls::InputGrid;
using Game::Controls::ISwiperDetector;
using Game::Controls::ScreenTouchSwipeDetector;
using Game::Controls::sendSwipeData;
using Game::Controls::sendTouchData;
using Game::Controls::SwipeController;
using Game::Controls::SwipeDirection;

/// A swipe controller over a 300 x 200 screen cut in 2 x 3 cells of 100 pixels, recording what its detector sends.
class ScreenTouchSwipeDetectorTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        InputGrid::SetScreeSize({300, 200, 0});
    }

    // In `data` the second flag sends taps, the fourth fills in the vector values on send, the
    // fifth selects eight directions instead of four, and the last number is the least swipe
    // length in pixels.
    ScreenTouchSwipeDetector* MakeController(ControllerData data, std::uint32_t rows = 2, std::uint32_t cols = 3) {
        auto* holder = Make("Swipes");
        // The object stays inactive until the data and the grid are set, because the controller
        // creates and sets up its detector from them on activation.
        holder->SetActive(false);
        controller = holder->AddComponent<SwipeController>();
        controller->data = data;
        controller->TouchGrid.rows = rows;
        controller->TouchGrid.cols = cols;
        holder->SetActive(true);
        auto* detector = holder->GetComponent<ScreenTouchSwipeDetector>();
        // Throws because gtest's fatal assertions work only in functions that return void, and the
        // code below needs the pointer.
        if (!detector) throw std::logic_error("the controller added no detector");
        EXPECT_EQ(static_cast<ISwiperDetector*>(detector), controller->swiper());
        detector->onTouch().Connect([this](const sendTouchData& touch) { touches.push_back(touch); });
        detector->onSwipe().Connect([this](const sendSwipeData& swipe) { swipes.push_back(swipe); });
        detector->onSpecialSwipe().Connect(
            [this](const std::string& name, const sendSwipeData&) { specials.push_back(name); });
        return detector;
    }
    /// Down at `from`, one frame, up at `to`, one frame.
    void Stroke(int finger, glm::vec2 from, glm::vec2 to) {
        engine::Input::TouchDown(finger, from);
        // Without a frame here the down and the up would arrive together, and the start would not
        // be seen on its own.
        Step();
        engine::Input::TouchUp(finger, to);
        Step();
    }

    // Names the controller made last: each MakeController call replaces it, so a test that needs
    // an earlier one must keep its own copy.
    SwipeController* controller = nullptr;
    std::vector<sendTouchData> touches;
    std::vector<sendSwipeData> swipes;
    std::vector<std::string> specials;
};

TEST_F(ScreenTouchSwipeDetectorTest, AFingerThatMovesLessThanTheMinimumIsATapAndAtTheMinimumASwipe) {
    const auto* detector = MakeController({false, true, false, false, false, 50.0f});
    EXPECT_TRUE(detector->initilizeComplete());
    EXPECT_TRUE(detector->sendTouches());
    EXPECT_EQ(detector->min_swipeLength(), 50.0f);
    // The minimum of 50 is inclusive: 49.99 pixels is still a tap, exactly 50 is a swipe. No
    // stroke produces both.
    const struct {
        float moved;
        std::size_t touches;
        std::size_t swipes;
    } cases[] = {{0.0f, 1, 0}, {10.0f, 1, 0}, {49.99f, 1, 0}, {50.0f, 0, 1}, {120.0f, 0, 1}};
    for (const auto& c : cases) {
        touches.clear();
        swipes.clear();
        Stroke(3, {20, 30}, {20 + c.moved, 30});
        EXPECT_EQ(touches.size(), c.touches) << c.moved;
        EXPECT_EQ(swipes.size(), c.swipes) << c.moved;
        if (!touches.empty()) {
            // Cells are numbered row by row from the top left, while y grows upwards: (20, 30) is
            // in the lower row, first column, so 1 * 3 + 0 = 3.
            EXPECT_EQ(touches[0].Cell_ID, 3u);
            EXPECT_EQ(touches[0].GridSize, (std::array<std::uint32_t, 2>{2, 3}));
        }
        // Lifting ends the tracking for taps and swipes alike, so the same finger can be used
        // again in the next case.
        EXPECT_FALSE(detector->IsTracking(3));
    }
}

TEST_F(ScreenTouchSwipeDetectorTest, WithoutSendTouchesATapSendsNothing) {
    // The 10 pixel stroke is below the minimum, so it can only be a tap, and the second flag is
    // off.
    MakeController({false, false, false, true, false, 50.0f});
    Stroke(0, {20, 30}, {30, 30});
    EXPECT_TRUE(touches.empty());
    EXPECT_TRUE(swipes.empty());
}

TEST_F(ScreenTouchSwipeDetectorTest, ASwipeCarriesItsCellsAndWithCalcVectorOnSendItsDirectionLengthAndDuration) {
    const double radians = 30.0 * std::numbers::pi / 180.0;
    const glm::vec2 from{10, 10};
    // The stroke ends near (183, 110), in the upper row and second column, hence the finish cell
    // 1. Its 30 degrees count as up-right among eight directions but as right among four, where
    // right reaches to 45.
    const glm::vec2 to = from + glm::vec2(static_cast<float>(200 * std::cos(radians)),
                                          static_cast<float>(200 * std::sin(radians)));
    for (const bool eight : {true, false}) {
        swipes.clear();
        MakeController({false, true, false, true, eight, 50.0f});
        engine::Input::TouchDown(1, from);
        Step();
        engine::Input::TouchMove(1, (from + to) * 0.5f);
        // Five frames lie between the one that sees the finger go down and the one that sees it
        // lift; the expected 0.1 seconds is 0.02 for each.
        Step(4);
        engine::Input::TouchUp(1, to);
        Step();
        ASSERT_EQ(swipes.size(), 1u);
        const auto& swipe = swipes[0];
        EXPECT_EQ(swipe.startInfo.Cell_ID, 3u);
        EXPECT_EQ(swipe.finishInfo.Cell_ID, 1u);
        EXPECT_NEAR(swipe.Length, 200.0f, 1e-3f);
        EXPECT_NEAR(glm::length(swipe.direction), 1.0f, 1e-6f);
        EXPECT_NEAR(swipe.deltaTime, 0.1f, 1e-4f);
        EXPECT_EQ(swipe.swipeDirection, eight ? SwipeDirection::UpRight : SwipeDirection::Rigth);
        // The next round needs a fresh detector, and a controller adds none while an earlier one
        // is still the scene's instance.
        runtime->DestroyImmediate(&controller->gameObject());
    }
    // Without it the optional values stay empty.
    swipes.clear();
    // The fourth flag is off here. Length, duration and vector stay zero, yet the named direction
    // and the cells are still filled in.
    MakeController({false, true, false, false, true, 50.0f});
    ASSERT_TRUE(controller->swiper());
    Stroke(2, {10, 10}, {10, 190});
    ASSERT_EQ(swipes.size(), 1u);
    EXPECT_EQ(swipes[0].Length, 0.0f);
    EXPECT_EQ(swipes[0].deltaTime, 0.0f);
    EXPECT_EQ(swipes[0].direction, glm::vec2(0.0f));
    EXPECT_EQ(swipes[0].swipeDirection, SwipeDirection::Up);
    EXPECT_EQ(swipes[0].finishInfo.Cell_ID, 0u);
}

TEST_F(ScreenTouchSwipeDetectorTest, LockedFingersMakeNothingAndAFingerLockedTwiceNeedsTwoUnlocks) {
    auto* detector = MakeController({false, true, false, true, false, 50.0f});
    // Locked after it went down: nothing when it lifts, even once unlocked.
    engine::Input::TouchDown(0, {10, 10});
    // This frame makes the detector track the finger, so the lock below has a started touch to
    // discard. Unlocking does not bring that touch back.
    Step();
    EXPECT_TRUE(detector->IsTracking(0));
    detector->LockInput(0);
    EXPECT_FALSE(detector->IsTracking(0));
    detector->UnlockInput(0);
    engine::Input::TouchUp(0, glm::vec2(200, 10));
    Step();
    EXPECT_TRUE(swipes.empty());

    // Locked before it goes down: no start, and a second finger meanwhile works.
    detector->LockInput(0);
    // Locks are counted per finger: after two of them, one unlock still leaves finger 0 in the
    // list.
    detector->LockInput(0);
    engine::Input::TouchDown(0, {10, 10});
    engine::Input::TouchDown(1, {10, 150});
    Step();
    engine::Input::TouchUp(0, glm::vec2(200, 10));
    engine::Input::TouchUp(1, glm::vec2(200, 150));
    Step();
    ASSERT_EQ(swipes.size(), 1u);
    // Finger 1 starts in the upper row, cell 0; a swipe of the locked finger would have started in
    // cell 3.
    EXPECT_EQ(swipes[0].startInfo.Cell_ID, 0u);

    detector->UnlockInput(0);
    EXPECT_EQ(detector->LockList(), std::vector<int>{0});
    Stroke(0, {10, 10}, {200, 10});
    EXPECT_EQ(swipes.size(), 1u);
    detector->UnlockInput(0);
    // Finger 7 was not locked, and unlocking it must change nothing.
    detector->UnlockInput(7);
    EXPECT_TRUE(detector->LockList().empty());
    Stroke(0, {10, 10}, {200, 10});
    EXPECT_EQ(swipes.size(), 2u);
}

TEST_F(ScreenTouchSwipeDetectorTest, ASpecialSwipeIsRaisedAfterTheSwipeWhenItsConditionIsMet) {
    MakeController({false, true, false, true, false, 50.0f});
    Condition acrossTheTop;
    acrossTheTop.checkGrid = true;
    // Maps a start cell to the finish cells it accepts: from 0 only to 2, the two ends of the
    // upper row.
    acrossTheTop.SetCellDependences({{0, {2}}});
    controller->specialSwipes["AcrossTheTop"] = acrossTheTop;
    Condition longOne;
    longOne.checkLength = true;
    longOne.SetLength(250.0f);
    controller->specialSwipes["Long"] = longOne;

    // The first stroke runs from cell 0 to 2 over 280 pixels and meets both conditions. The second
    // also ends in cell 2 but is only 200 long. The third is 280 long but runs from cell 3 to 5.
    Stroke(0, {10, 150}, {290, 150});
    EXPECT_EQ(specials, (std::vector<std::string>{"AcrossTheTop", "Long"}));
    specials.clear();
    Stroke(0, {10, 150}, {210, 150});
    EXPECT_EQ(specials, std::vector<std::string>{"AcrossTheTop"});
    specials.clear();
    Stroke(0, {10, 50}, {290, 50});
    EXPECT_EQ(specials, std::vector<std::string>{"Long"});
    specials.clear();
    Stroke(0, {10, 150}, {20, 150});  // a tap
    EXPECT_TRUE(specials.empty());
}

TEST_F(ScreenTouchSwipeDetectorTest, AGridWithoutRowsRaisesNotFilledAtTheFirstTouchDown) {
    // Lets the exception be logged and looked up below instead of ending the test.
    runtime->SetExceptionsFatal(false);
    const auto* detector = MakeController({false, true, false, true, false, 50.0f}, 0, 3);
    EXPECT_TRUE(detector->initilizeComplete());
    Step(3);
    // Idle frames do not look up a cell, so the empty grid goes unnoticed until a finger goes
    // down.
    EXPECT_EQ(log->Count(engine::LogType::Exception), 0u);
    engine::Input::TouchDown(0, {10, 10});
    Step();
    EXPECT_TRUE(log->Contains(engine::LogType::Exception, "Input Grid is not filled! [0;3]"));
}

TEST_F(ScreenTouchSwipeDetectorTest, CellsOfNoPixelsAreAnErrorWhenTheDetectorIsCreatedAndItStaysOff) {
    // Three pixels over four columns leave less than one pixel for a cell. The size must be set
    // before the controller is activated, as the check happens then.
    InputGrid::SetScreeSize({3, 200, 0});
    const auto* detector = MakeController({false, true, false, true, false, 50.0f}, 2, 4);
    EXPECT_FALSE(detector->initilizeComplete());
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "/Swipes"));
    // About 180 pixels long, so a working detector would report a swipe here.
    Stroke(0, {1, 10}, {2, 190});
    EXPECT_TRUE(swipes.empty());
    EXPECT_TRUE(touches.empty());
}

TEST_F(ScreenTouchSwipeDetectorTest, ASecondControllerKeepsTheFirstAsTheSceneInstanceAndAddsNoDetector) {
    MakeController({false, true, false, true, false, 50.0f});
    auto* first = controller;
    auto* other = Make("Other");
    other->AddComponent<SwipeController>();
    EXPECT_EQ(SwipeController::Instance(), first);
    EXPECT_EQ(other->GetComponent<ScreenTouchSwipeDetector>(), nullptr);
}

}  // namespace
