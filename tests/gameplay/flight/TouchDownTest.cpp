// Every airplane type standing on the range's runway, its gear touched down softly, hard and very hard: a whole
// gear lets a landing count, a damaged or broken one does not. The gear's crash stages weigh the speed lost in the
// contact (over 1.05, the rolling material's friction) against 120 and 200 squared units per second. A sink of
// 7 units per second weighs 45 at most for every type and one of 25 about 600; how much of a sink between them the
// contact sees depends on where in its step the wheel meets the runway, so the hard case is a contact of known
// weight on the standing airplane.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "aircraft/armor/AE_OnCollideWithObjects.h"
#include "aircraft/components/GearComponent.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/control_points/PilotSchoolCheckPointControl.h"
#include "gameplay/control_points/RepairPointControl.h"
#include "tests/gameplay/flight/FlightFixture.h"

namespace {

using namespace flight_test;
using Game::Airplane::Components::GearComponent;
using Game::Airplane::Controls::Controllers::AliveStatus;
using Game::Airplane::Controls::Controllers::MainAirplaneController;
using GearStatus = GearComponent::GearAliveStatus;

struct TouchDown {
    const char* name;
    float sinkRate;   // units per second, downwards, from half a unit above the standing height; 0: none
    float intensity;  // a contact of this weight on the standing gear instead; 0: none
    GearStatus gear;
    AliveStatus airplane;
    bool landingCounts;  // at a repair airdrome of a special level, and at the pilot school's target
};

const TouchDown kTouchDowns[] = {
    {"Soft", 7.0f, 0.0f, GearStatus::Normal, AliveStatus::Ok, true},
    {"Hard", 0.0f, 150.0f, GearStatus::Damaged, AliveStatus::Damaged, false},
    {"VeryHard", 25.0f, 0.0f, GearStatus::Killed, AliveStatus::Crashed, false},
};

const AirplaneType kTypes[] = {AirplaneType::SPAD_S7, AirplaneType::IL_2,  AirplaneType::BF109, AirplaneType::PE2,
                               AirplaneType::JU88,    AirplaneType::FW190, AirplaneType::B29,   AirplaneType::JetFight};

using Case = std::tuple<AirplaneType, TouchDown>;

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return Settings::EnumName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
}

class TouchDownTest : public FlightFixture, public testing::WithParamInterface<Case> {
public:
    void SetUp() override {
        FlightFixture::SetUp();
        LoadRange(std::get<0>(GetParam()));
    }
    /// A point of kind T; its landing conditions read only the airplane's state.
    template <typename T>
    T* Point() {
        auto* object = Make("Point");
        object->SetActive(false);
        auto* point = object->AddComponent<T>();
        object->SetActive(true);
        return point;
    }
};

TEST_P(TouchDownTest, TheGearTakesTheTouchDownAndALandingCountsOnlyOnAWholeGear) {
    const TouchDown& touch = std::get<1>(GetParam());
    auto* gear = GearComponent::Instance();
    ASSERT_NE(gear, nullptr);
    ASSERT_EQ(GearComponent::AliveStatus(), GearStatus::Normal);
    engine::Rigidbody2D& body = pilot->Body();
    if (touch.sinkRate > 0.0f) {
        body.set_position({pilot->Position().x, restY + 0.5f});
        body.set_angularVelocity(0.0f);
        body.set_velocity({0.0f, -touch.sinkRate});
    } else {
        auto* sensor = gear->gameObject().GetComponent<Game::Fight::Armor::AE_OnCollideWithObjects>();
        ASSERT_NE(sensor, nullptr);
        engine::Collision2D collision;
        const float sqrNow = glm::dot(body.velocity(), body.velocity());
        collision.relativeVelocity = {0.0f, std::sqrt(touch.intensity * 1.05f + sqrNow)};
        sensor->OnCollisionEnter2D(collision);
    }
    for (int i = 0; i < 150; ++i) pilot->Frame();  // 3 s: down, settled, and the stage's template shown

    EXPECT_EQ(GearComponent::AliveStatus(), touch.gear);
    ASSERT_NE(MainAirplaneController::Instance(), nullptr);
    EXPECT_EQ(MainAirplaneController::Instance()->GetAliveStatus(), touch.airplane);
    EXPECT_EQ(Point<Game::ControlPoints::SpecialRepairPointControl>()->InternalSuccessLandConditions(),
              touch.landingCounts);
    EXPECT_EQ(Point<Game::ControlPoints::PilotSchoolCheckPointControl>()->InternalSuccessLandConditions(),
              touch.landingCounts);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TouchDownTest,
                         testing::Combine(testing::ValuesIn(kTypes), testing::ValuesIn(kTouchDowns)), CaseName);

}  // namespace
