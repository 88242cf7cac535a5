/*
 * Checks the shared behaviour of pointers that turn an arrow towards a target and show it while a
 * range rule allows. The angle rule is tested alone first. A subclass then supplies the target and
 * the range answer, so the tests steer both by setting fields, calling FindTarget to take over a
 * new target and running a frame to see the effect.
 */
#include "gameplay/display/BasePointerController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Transform.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Display::BasePointerController;

struct ArrowAngleCase {
    glm::vec3 direction;
    std::optional<float> degrees;
};

class ArrowAngle : public ::testing::TestWithParam<ArrowAngleCase> {};

TEST_P(ArrowAngle, TurnsTheRightAxisAlongTheDirectionAndRefusesAZeroOne) {
    const ArrowAngleCase& c = GetParam();
    const auto angle = BasePointerController::ArrowAngle(c.direction);
    ASSERT_EQ(angle.has_value(), c.degrees.has_value());
    // Both sides are known to agree here, so a filled angle means the expected value is filled as
    // well.
    if (angle) {
        EXPECT_NEAR(*angle, *c.degrees, 1e-4f);
    }
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Only x and y count: (1, 1, 5) gives 45 like (1, 1, 0), and (0, 0, 4) is refused as zero. NaN
// must be refused too, or it would reach the rotation.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowAngle,
    ::testing::Values(ArrowAngleCase{{10, 0, 0}, 0.0f}, ArrowAngleCase{{0, 3, 0}, 90.0f}, ArrowAngleCase{{0, -3, 0}, -90.0f},
                      ArrowAngleCase{{-2, 0, 0}, 180.0f}, ArrowAngleCase{{1, 1, 0}, 45.0f}, ArrowAngleCase{{1, 1, 5}, 45.0f},
                      ArrowAngleCase{{0, 0, 0}, std::nullopt}, ArrowAngleCase{{0, 0, 4}, std::nullopt},
                      ArrowAngleCase{{kNaN, 1, 0}, std::nullopt}));

// A pointer whose range rule the test sets.
class FixedRangePointer : public BasePointerController {
public:
    bool inRange = true;
    // Handed out only when FindTarget asks for it, so changing this field alone does not retarget
    // the pointer.
    engine::Transform* next = nullptr;

protected:
    bool IsDistanceAppropriate() override { return inRange; }
    engine::Transform* SetUpTarget() override { return next; }
};

class PointerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        airplane = Make("Airplane");
        holder = Make("AirdromePointer", airplane);
        arrow = Make("Arrow", holder);
        arrow->SetActive(false);
        flag = Make("Flag");
        pointer = holder->AddComponent<FixedRangePointer>();
        pointer->pointer = engine::Ref<engine::GameObject>(arrow);
        pointer->next = &flag->transform();
    }
    float ArrowDegrees() const { return holder->transform().eulerAngles().z; }

    engine::GameObject* airplane = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::GameObject* flag = nullptr;
    FixedRangePointer* pointer = nullptr;
};

TEST_F(PointerTest, ShowsTheArrowOnlyWithATargetInRangeAndSwitchesItOnlyOnAChange) {
    Step();
    EXPECT_FALSE(arrow->activeSelf()) << "no target yet";

    flag->transform().set_position({30, 30, 0});
    pointer->FindTarget();
    Step();
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_NEAR(ArrowDegrees(), 45.0f, 1e-3f);

    // Someone else hid the arrow: an unchanged state leaves it alone.
    arrow->SetActive(false);
    // The pointer compares with its own last state, not with the object, so the hidden arrow stays
    // hidden.
    Step();
    EXPECT_FALSE(arrow->activeSelf());

    // Leaving the range and coming back makes two real changes, and the second shows the arrow
    // again.
    pointer->inRange = false;
    Step();
    EXPECT_FALSE(pointer->IsPointerActive());
    pointer->inRange = true;
    Step();
    EXPECT_TRUE(arrow->activeSelf());

    pointer->next = nullptr;
    // Taking over a null target hides the arrow although the range rule still says yes.
    pointer->FindTarget();
    Step();
    EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(PointerTest, AMirroredAirplaneFlipsTheDirection) {
    // The holder is a child of the airplane, so the negative x scale mirrors it as well.
    airplane->transform().set_localScale({-1, 1, 1});
    flag->transform().set_position({0, 20, 0});
    pointer->FindTarget();
    Step();
    // Straight up, seen through the mirror, is pointed at as straight down.
    EXPECT_NEAR(holder->transform().eulerAngles().z, 270.0f, 1e-3f);
}

TEST_F(PointerTest, ATargetOnTheArrowKeepsTheLastRotation) {
    // Turns the arrow to -90 degrees first, so that a reset to no rotation would be noticed below.
    flag->transform().set_position({0, -10, 0});
    pointer->FindTarget();
    Step();
    const glm::quat before = holder->transform().rotation();

    // The direction is now zero and ArrowAngle has no answer, so the rotation must be left as it
    // was.
    flag->transform().set_position(holder->transform().position());
    Step();
    const glm::quat after = holder->transform().rotation();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(std::isnan(after[i]));
        EXPECT_FLOAT_EQ(after[i], before[i]);
    }
    // Having no angle does not count as having no target: the arrow remains shown.
    EXPECT_TRUE(arrow->activeSelf());
}

}  // namespace
