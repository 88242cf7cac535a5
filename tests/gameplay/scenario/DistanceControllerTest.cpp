/*
 * Moves a bare airplane object along x and checks the distance that the controller derives from
 * it. The controller remembers a start position, taken when the airplane hook fires or when
 * SetUpPosition is called, and measures from there. No flight is simulated; the tests place the
 * airplane directly.
 */
#include "gameplay/scenario/DistanceController.h"

#include <gtest/gtest.h>

#include "aircraft/controllers/HubSources.h"
#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/core/Transform.h"
#include "foundation/launch/GameParams.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Airplane::Controls::Controllers::HubSources;
using Game::Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Game::Scenario::DistanceController;

class DistanceControllerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        distance = Make("Services")->AddComponent<DistanceController>();
    }
    // The position is set before the helper is initialized, so the airplane already stands at x
    // when it becomes known to the controller.
    void MakeAirplane(float x) {
        airplane = Make("Airplane");
        airplane->transform().set_position({x, 10.0f, 0.0f});
        airplane->AddComponent<MainAirplaneControlHelper>()->Initialize();
    }
    DistanceController* distance = nullptr;
    engine::GameObject* airplane = nullptr;
};

TEST_F(DistanceControllerTest, WithoutAnAirplaneThePositionIsZero) {
    EXPECT_FLOAT_EQ(DistanceController::CurrentPosition(), 0.0f);
    EXPECT_FLOAT_EQ(distance->GetDistance(), 0.0f);
}

TEST_F(DistanceControllerTest, TheDistanceRunsFromWhereTheLoadedAirplaneWasPlacedAndNeverGoesNegative) {
    MakeAirplane(500.0f);
    HubSources::StartPosition();  // what a loaded airplane calls
    EXPECT_FLOAT_EQ(distance->StartPosition(), 500.0f);
    struct Case {
        float x;
        float kilometres;
    };
    // With the start at 500, x = 1600 is 1100 units on and reads 1 km, and 2700 is 2200 units on
    // and reads 2 km. At -100 the airplane is 600 units behind the start, and the result is held
    // at 0.
    for (const Case c : {Case{500.0f, 0.0f}, Case{1600.0f, 1.0f}, Case{2700.0f, 2.0f}, Case{-100.0f, 0.0f}}) {
        airplane->transform().set_position({c.x, 10.0f, 0.0f});
        EXPECT_NEAR(distance->GetDistance(), c.kilometres, 1e-5f) << c.x;
    }
    // A mode starting its flight starts the distance again.
    airplane->transform().set_position({2700.0f, 10.0f, 0.0f});
    // The current x of 2700 becomes the new start, so the 2 km flown so far drop to 0.
    distance->SetUpPosition();
    EXPECT_FLOAT_EQ(distance->GetDistance(), 0.0f);
}

TEST_F(DistanceControllerTest, ADisabledControllerNoLongerTakesTheStartPosition) {
    MakeAirplane(500.0f);
    distance->set_enabled(false);
    // The hook reaches the controller only while it is enabled. The start therefore keeps its
    // initial 0, although the airplane stands at 500.
    HubSources::StartPosition();
    EXPECT_FLOAT_EQ(distance->StartPosition(), 0.0f);
}

}  // namespace
