/*
 * Checks an arrow that turns towards a target and fades with distance. The static angle and
 * opacity rules are tested on plain numbers first. The fixture then runs the component in a scene,
 * where it must be initialized with a target and started before it moves or shows anything, and
 * where stopping it removes its object from the airplane.
 */
#include "gameplay/display/AirplanePointerController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Display::AirplanePointerController;

struct PointerAngleCase {
    glm::vec2 direction;
    float degrees;
};

class PointerAngle : public ::testing::TestWithParam<PointerAngleCase> {};

TEST_P(PointerAngle, IsTheAngleToTheXAxisNegativeBelowIt) {
    EXPECT_NEAR(AirplanePointerController::Angle(GetParam().direction), GetParam().degrees, 1e-3f);
}

// Angles run from -180 to 180, so (-3, -3) is -135 rather than 225. A zero direction gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, PointerAngle,
                         ::testing::Values(PointerAngleCase{{0, -40}, -90.0f}, PointerAngleCase{{0, 40}, 90.0f},
                                           PointerAngleCase{{5, 0}, 0.0f}, PointerAngleCase{{-5, 0}, 180.0f},
                                           PointerAngleCase{{-3, -3}, -135.0f}, PointerAngleCase{{0, 0}, 0.0f}));

struct PointerAlphaCase {
    float distanceShare;  // of maxDeltaDistance
    float alpha;
};

class PointerAlpha : public ::testing::TestWithParam<PointerAlphaCase> {};

// Opacity is 1 minus the share of the distance, but not less than 0.1: a share of 0.45 is 90 of
// 200 and gives 0.55, while 0.9 and beyond stay at 0.1.
TEST_P(PointerAlpha, FadesLinearlyToTheLeastOpacity) {
    EXPECT_NEAR(AirplanePointerController::Alpha(GetParam().distanceShare * 200.0f, 200.0f, 0.1f),
                GetParam().alpha, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerAlpha,
                         ::testing::Values(PointerAlphaCase{0.0f, 1.0f}, PointerAlphaCase{0.45f, 0.55f}, PointerAlphaCase{0.9f, 0.1f},
                                           PointerAlphaCase{1.0f, 0.1f}, PointerAlphaCase{5.0f, 0.1f}));

class AirplanePointerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* airplane = Make("Airplane");
        holder = Make("Pointer", airplane);
        sprite = Make("Sprite", holder);
        // Hidden at first, so that a visible sprite later proves that the started pointer switched
        // it on.
        sprite->SetActive(false);
        target = Make("Target");
        pointer = holder->AddComponent<AirplanePointerController>();
        pointer->pointerSprite = engine::Ref<engine::SpriteRenderer>(sprite->AddComponent<engine::SpriteRenderer>());
        pointer->maxDeltaDistance = 100.0f;
        pointer->Initialize(&target->transform());
    }
    float Opacity() const { return sprite->GetComponent<engine::SpriteRenderer>()->color.a; }

    engine::GameObject* holder = nullptr;
    engine::GameObject* sprite = nullptr;
    engine::GameObject* target = nullptr;
    AirplanePointerController* pointer = nullptr;
};

TEST_F(AirplanePointerTest, FollowsAMovingTargetOnceStartedAndIsGoneWhenStopped) {
    // Straight below at 45 of 100 units: the angle -90 reads back as 270, and the opacity is 1 -
    // 0.45 = 0.55.
    target->transform().set_position({0, -45, 0});
    Step(3);
    EXPECT_FALSE(sprite->activeSelf()) << "not started";
    EXPECT_FLOAT_EQ(holder->transform().eulerAngles().z, 0.0f);

    pointer->StartUpdatePointer();
    Step();
    EXPECT_TRUE(sprite->activeSelf());
    EXPECT_NEAR(holder->transform().eulerAngles().z, 270.0f, 1e-3f);
    EXPECT_NEAR(Opacity(), 0.55f, 1e-5f);

    // On the target itself the distance is 0, which gives full opacity.
    target->transform().set_position({0, 0, 0});
    Step();
    EXPECT_NEAR(Opacity(), 1.0f, 1e-5f);

    pointer->StopUpdatePointer();
    Step();
    // The holder was the airplane's only child. The test looks at the parent, because the holder
    // is not to be used after the stop.
    EXPECT_EQ(engine::GameObject::Find("Airplane")->transform().childCount(), 0u);
}

TEST_F(AirplanePointerTest, ANonPositiveFadeDistanceIsAnErrorAndLeavesTheArrowStill) {
    // Set after Initialize, so the value has to be checked later than that. Dividing a distance by
    // it would give infinity or NaN.
    pointer->maxDeltaDistance = 0.0f;
    target->transform().set_position({0, 30, 0});
    pointer->StartUpdatePointer();
    Step(2);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "maxDeltaDistance"));
    // The target straight above would have turned the arrow to 90 degrees.
    EXPECT_FLOAT_EQ(holder->transform().eulerAngles().z, 0.0f);
    EXPECT_FALSE(std::isnan(Opacity()));
}

}  // namespace
