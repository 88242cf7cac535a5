#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/modes/MoveAimSlow.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Modes::MoveAimSlow;

/// An 800 x 600 screen seen by an orthographic camera of size 5 at the origin (x -6.67 to 6.67, y -5 to 5), and a
/// sight at (1, 1) whose limits are 100 pixels in from each edge: x -5 to 5, y -3.33 to 3.33.
class MoveAimSlowTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(800, 600);
        auto* cameraObject = Make("Camera");
        cameraObject->set_tag("MainCamera");
        cameraObject->transform().set_position({0.0f, 0.0f, -10.0f});
        cameraObject->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
        knob = engine::RectTransform::Of(*engine::RectTransform::CreateObject("Knob"));
        sight = Make("Sight");
        sight->transform().set_position({1.0f, 1.0f, 0.0f});
        aim = sight->AddComponent<MoveAimSlow>();
        aim->minClamp = {100.0f, 100.0f};
        aim->maxClamp = {100.0f, 100.0f};
        aim->Joystick = engine::Ref<engine::RectTransform>(knob);
        Step();
    }
    glm::vec3 At() const { return sight->transform().position(); }

    engine::RectTransform* knob = nullptr;
    engine::GameObject* sight = nullptr;
    MoveAimSlow* aim = nullptr;
};

TEST_F(MoveAimSlowTest, TheSightMovesByTheKnobOver110PerTickWithinTheScreenLessItsMargins) {
    EXPECT_NEAR(aim->minClamp.x, -5.0f, 1e-3f);
    EXPECT_NEAR(aim->minClamp.y, -10.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(aim->maxClamp.x, 5.0f, 1e-3f);
    EXPECT_NEAR(aim->maxClamp.y, 10.0f / 3.0f, 1e-3f);
    EXPECT_EQ(At(), glm::vec3(1.0f, 1.0f, 0.0f));

    knob->set_anchoredPosition({55.0f, -22.0f});
    aim->Tick();
    aim->Tick();
    EXPECT_NEAR(At().x, 2.0f, 1e-4f);
    EXPECT_NEAR(At().y, 0.6f, 1e-4f);

    // Sixty ticks a second: one second at full travel reaches the limits and stays there.
    knob->set_anchoredPosition({90.0f, -90.0f});
    Advance(1.0f);
    EXPECT_NEAR(At().x, 5.0f, 1e-3f);
    EXPECT_NEAR(At().y, -10.0f / 3.0f, 1e-3f);
    EXPECT_EQ(At().z, 0.0f);

    // The knob back at the centre: the sight stops where it is.
    knob->set_anchoredPosition({-11.0f, 0.0f});
    Advance(0.5f);
    const float x = At().x;
    EXPECT_NEAR(x, 5.0f - 0.1f * 30.0f, 0.15f);
    knob->set_anchoredPosition({0.0f, 0.0f});
    Advance(0.5f);
    EXPECT_EQ(At().x, x);
}

}  // namespace
