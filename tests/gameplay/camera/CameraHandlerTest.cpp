/*
 * Drives a camera rig that follows a flying airplane and reads where the rig stands after each
 * frame. CameraHandlerTest loads the airplane, puts the rig right over it and measures the gap
 * between them while the airplane rests, jumps, flies fast or is paused. The rig moves by limited
 * steps, so the loop counts here depend on those limits and must change with them. CameraStartTest
 * needs no airplane: it checks that bad tuning values stop the components on their first step.
 */
#include "gameplay/camera/CameraHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/core/Transform.h"
#include "gameplay/camera/CameraYMover.h"
#include "tests/gameplay/flight/FlightFixture.h"

namespace {

using namespace flight_test;
using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Game::Camera::CameraHandler;
using Game::Camera::CameraYMover;

class CameraHandlerTest : public FlightFixture {
public:
    void SetUp() override {
        FlightFixture::SetUp();
        LoadRange(AirplaneType::BF109);
        // A fatal failure inside LoadRange returns from that function but not from this one, so it
        // has to be passed on before pilot is used.
        if (HasFatalFailure()) return;
        rig = Make("TestCameraRig");
        // Starting over the airplane at depth -13 makes the offset zero, so a gap seen later comes
        // from movement during the test.
        rig->transform().set_position({pilot->Position().x, pilot->Position().y, -13.0f});
        handler = rig->AddComponent<CameraHandler>();
        handler->moveVector.maxDistanceDelta = {2.0f, 2.0f, 0.1f};
        pilot->Frame();
        pilot->Frame();
        ASSERT_TRUE(handler->IsInitialized());
    }
    glm::vec3 Camera() const { return rig->transform().position(); }
    glm::vec2 Offset() const { return glm::vec2(Camera()) - pilot->Position(); }

    engine::GameObject* rig = nullptr;
    CameraHandler* handler = nullptr;
};

TEST_F(CameraHandlerTest, AtRestItKeepsItsPlaceAndDepth) {
    for (int i = 0; i < 100; ++i) pilot->Frame();
    EXPECT_NEAR(Camera().z, -13.0f, 1e-4f);
    EXPECT_NEAR(Offset().x, 0.0f, 0.05f);
    EXPECT_NEAR(Offset().y, 0.0f, 0.05f);
}

TEST_F(CameraHandlerTest, AJumpOfTheAirplaneIsCaughtUpAtTheLimitPerStep) {
    auto* hub = MainAirplaneControlHelper::Instance();
    const glm::vec2 from = pilot->Position();
    hub->SetUpTransform(from + glm::vec2(30.0f, 12.0f), 0.0f);
    int steps = 0;
    glm::vec3 last = Camera();
    // 30 units at 2 a frame take 15 frames and 12 units take 6, so x arrives last. The cap of 40
    // ends the loop if the rig never catches up.
    do {
        pilot->Frame();
        const glm::vec3 now = Camera();
        EXPECT_LE(std::abs(now.x - last.x), 2.0f + 1e-4f);
        EXPECT_LE(std::abs(now.y - last.y), 2.0f + 1e-4f);
        last = now;
        ++steps;
    } while (steps < 40 && std::abs(Offset().x) > 0.05f);
    EXPECT_GE(steps, 15) << "30 units at 2 a step";
    EXPECT_LE(steps, 17);
    for (int i = 0; i < 20; ++i) pilot->Frame();
    EXPECT_NEAR(Offset().y, 0.0f, 0.1f);
}

TEST_F(CameraHandlerTest, InFastFlightItPullsBackAndLooksAhead) {
    ASSERT_TRUE(pilot->TakeOffRun());
    pilot->FlyUntil([this] { pilot->HoldHeight(restY + 40.0f); }, [this] { return pilot->Speed() > 40.0f; }, 60.0f);
    // Pulling back from -13 to -20 at 0.1 a frame takes 70 frames, so 150 leave room to settle.
    for (int i = 0; i < 150; ++i) {
        pilot->HoldHeight(restY + 40.0f);
        pilot->Frame();
    }
    ASSERT_GT(pilot->Speed(), 32.0f);
    EXPECT_NEAR(Camera().z, -20.0f, 0.15f);
    // The ratio keeps growing past full zoom: speed 40 gives 40 / 32 = 1.25 while the depth stays
    // at -20.
    EXPECT_NEAR(handler->scaler.RatioSpeed, pilot->Speed() / 32.0f, 0.01f);
    EXPECT_GT(Offset().x, 3.0f) << "ahead of the airplane flying to the right";
}

TEST_F(CameraHandlerTest, TheRigGoesDownWithSpeedByAtMostItsStep) {
    auto* mover = Make("TestYMover", rig)->AddComponent<CameraYMover>();
    pilot->Frame();
    EXPECT_FLOAT_EQ(mover->WorkMaxSpeed(), 35.0f);
    for (int i = 0; i < 20; ++i) pilot->Frame();
    EXPECT_NEAR(mover->transform().localPosition().y, 0.0f, 1e-4f) << "at rest";

    ASSERT_TRUE(pilot->TakeOffRun());
    float last = mover->transform().localPosition().y;
    for (int i = 0; i < 400; ++i) {
        pilot->HoldHeight(restY + 40.0f);
        pilot->Frame();
        const float now = mover->transform().localPosition().y;
        ASSERT_LE(std::abs(now - last), 0.1f + 1e-5f);
        last = now;
    }
    // The target height follows the averaged speed: an average of 17.5 gives -18 * 17.5 / 35 = -9.
    EXPECT_NEAR(mover->RealValueY(), -18.0f * mover->avrSpeed.average / 35.0f, 1e-4f);
    EXPECT_LT(last, -5.0f);

    // A force of 5 multiplies the limit by half its value, 35 * 2.5 = 87.5, while a force of 1
    // brings back 35 and does not halve it.
    mover->OnReactiveForceChanged(5.0f);
    EXPECT_FLOAT_EQ(mover->WorkMaxSpeed(), 87.5f);
    mover->OnReactiveForceChanged(1.0f);
    EXPECT_FLOAT_EQ(mover->WorkMaxSpeed(), 35.0f);
}

TEST_F(CameraHandlerTest, APausedAirplaneHoldsTheCamera) {
    ASSERT_TRUE(pilot->TakeOffRun());
    auto* hub = MainAirplaneControlHelper::Instance();
    hub->SetIsPaused(true);
    const glm::vec3 held = Camera();
    for (int i = 0; i < 30; ++i) pilot->Frame();
    EXPECT_EQ(Camera(), held);
    hub->SetIsPaused(false);
}

class CameraStartTest : public testing_support::EngineFixture {};

TEST_F(CameraStartTest, DesignerValuesThatWouldDivideByZeroAreRefusedAtStart) {
    struct Case {
        float deltaSpeed, a, b, maxSpeed;
    };
    // Each case spoils one value and keeps the others valid, so the throw can be traced to it. The
    // values go in between AddComponent and the first Step, because that step is where they are
    // checked.
    for (const Case c : {Case{0.0f, 6, 3, 35}, Case{-4.0f, 6, 3, 35}, Case{32, 0, 3, 35}, Case{32, 6, 0, 35},
                         Case{32, 6, 3, 0}, Case{32, 6, 3, -1}}) {
        auto* object = Make("Rig");
        auto* handler = object->AddComponent<CameraHandler>();
        handler->scaler.deltaSpeed = c.deltaSpeed;
        handler->elipseMoveVector.m_a = c.a;
        handler->elipseMoveVector.m_b = c.b;
        auto* mover = object->AddComponent<CameraYMover>();
        mover->maxSpeed = c.maxSpeed;
        EXPECT_THROW(Step(), std::invalid_argument)
            << c.deltaSpeed << " " << c.a << " " << c.b << " " << c.maxSpeed;
        // The refused rig has to be gone before the next case, or its bad values could make that
        // case throw.
        runtime->Destroy(object);
        Step();
    }
}

}  // namespace
