// Every airplane type flown by the test pilot from the range's runway: it takes off, climbs, flies level at a
// steady top speed within its kind's band, answers the stick, glides with the engine idle, lands and stops; and ten
// minutes of random stick and throttle never break the flight.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <random>

#include "aircraft/controllers/MainAirplaneController.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/gameplay/flight/FlightFixture.h"

namespace {

using namespace flight_test;
using Game::Airplane::Controls::Controllers::AliveStatus;
using Game::Airplane::Controls::Controllers::MainAirplaneController;

struct Kind {
    AirplaneType type;
    /// The band of the top level speed at height 100, displayed units.
    float minTopShown, maxTopShown;
};

// Fighters quick, bombers heavy and slower, the WWI biplane slowest, the jet above every other band.
const Kind kKinds[] = {
    {AirplaneType::SPAD_S7, 150, 260}, {AirplaneType::IL_2, 350, 480},     {AirplaneType::BF109, 520, 680},
    {AirplaneType::PE2, 380, 520},     {AirplaneType::JU88, 480, 620},     {AirplaneType::FW190, 580, 750},
    {AirplaneType::B29, 380, 520},     {AirplaneType::JetFight, 800, 960},
};

std::string Name(const testing::TestParamInfo<Kind>& info) { return Settings::EnumName(info.param.type); }

class FlightEnvelopeTest : public FlightFixture, public testing::WithParamInterface<Kind> {
public:
    void SetUp() override {
        FlightFixture::SetUp();
        LoadRange(GetParam().type);
    }
    /// Climbs on an 8-degree path to `height`; true when it got there within `seconds`.
    bool ClimbTo(float height, float seconds = 120.0f) {
        return pilot->FlyUntil([this] { pilot->FlyPath(8.0f); }, [&] { return pilot->Position().y >= height; },
                               seconds);
    }
    /// Holds `height` until the speed changed by less than 0.1 units/s over 10 s; the speed then, or -1.
    float SteadySpeedAt(float height, float seconds = 180.0f) {
        std::deque<float> window;
        const int frames = static_cast<int>(10.0f / TestPilot::kStep);
        for (float t = 0.0f; t < seconds; t += TestPilot::kStep) {
            pilot->HoldHeight(height);
            window.push_back(pilot->Speed());
            if (static_cast<int>(window.size()) > frames) window.pop_front();
            if (static_cast<int>(window.size()) == frames && std::abs(window.back() - window.front()) < 0.1f &&
                std::abs(pilot->Position().y - height) < 2.0f)
                return window.back();
        }
        return -1.0f;
    }
    AliveStatus Alive() const { return MainAirplaneController::Instance()->GetAliveStatus(); }
};

TEST_P(FlightEnvelopeTest, TakesOffClimbsAndFliesLevelAtATopSpeedOfItsKind) {
    const auto takeOff = pilot->TakeOffRun();
    ASSERT_TRUE(takeOff) << "no lift-off";
    EXPECT_LT(takeOff->run, 1500.0f);
    const float startClimb = pilot->Time();
    ASSERT_TRUE(ClimbTo(100.0f)) << "stuck at " << pilot->Position().y;
    const float climbTime = pilot->Time() - startClimb + takeOff->time;
    const float top = SteadySpeedAt(100.0f);
    ASSERT_GT(top, 0.0f) << "no steady level speed; last " << pilot->SpeedShown();
    EXPECT_GE(top * 9.72f, GetParam().minTopShown);
    EXPECT_LE(top * 9.72f, GetParam().maxTopShown);
    EXPECT_LT(top, kSpeedCap);
    EXPECT_EQ(Alive(), AliveStatus::Ok);

    // The ceiling: full throttle on a gentle climb until the height stops growing.
    float best = pilot->Position().y, bestAt = pilot->Time();
    while (pilot->Time() - bestAt < 20.0f && pilot->Time() < 900.0f) {
        pilot->FlyPath(3.0f);
        if (pilot->Position().y > best + 0.5f) best = pilot->Position().y, bestAt = pilot->Time();
    }
    std::printf(
        "envelope %s: take-off run %.0f, take-off speed %.0f, climb to 100 %.1f s, top level %.0f, "
        "ceiling %.0f\n",
        Settings::EnumName(GetParam().type).c_str(), takeOff->run, takeOff->speedShown, climbTime, top * 9.72f,
        best * 11.0f);
}

TEST_P(FlightEnvelopeTest, AnswersTheStickUpAndDownWithinTwoSeconds) {
    ASSERT_TRUE(pilot->TakeOffRun());
    ASSERT_TRUE(ClimbTo(60.0f));
    pilot->FlyUntil([this] { pilot->HoldHeight(60.0f); }, [] { return false; }, 10.0f);

    const struct {
        const char* move;
        float stick;  // degrees from the flight path
        float sign;   // which way the nose and the path must go
    } moves[] = {{"stick up", 20.0f, 1.0f}, {"stick down", -20.0f, -1.0f}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.move);
        const float pitch = pilot->Pitch(), path = pilot->PathAngle();
        const float stick = path + m.stick;
        bool pitched = false, turned = false;
        for (float t = 0.0f; t < 2.0f && !(pitched && turned); t += TestPilot::kStep) {
            pilot->Stick(stick);
            pilot->Frame();
            pitched = pitched || m.sign * (pilot->Pitch() - pitch) > 5.0f;
            turned = turned || m.sign * (pilot->PathAngle() - path) > 2.0f;
        }
        EXPECT_TRUE(pitched) << "nose moved " << pilot->Pitch() - pitch;
        EXPECT_TRUE(turned) << "path moved " << pilot->PathAngle() - path;
        // Back to level before the next move.
        pilot->FlyUntil([this] { pilot->HoldHeight(60.0f); }, [] { return false; }, 8.0f);
    }
}

TEST_P(FlightEnvelopeTest, GlidesWithTheThrottleAtZeroThenLandsAndStopsOnTheRunwayWithTheBrakes) {
    ASSERT_TRUE(pilot->TakeOffRun());
    ASSERT_TRUE(ClimbTo(40.0f));
    pilot->FlyUntil([this] { pilot->HoldHeight(40.0f); }, [] { return false; }, 5.0f);

    pilot->SetThrottle(0.0f);
    const float height = pilot->Position().y;
    pilot->FlyUntil([this] { pilot->FlyPath(-4.0f); }, [] { return false; }, 5.0f);
    EXPECT_LT(pilot->Position().y, height - 2.0f) << "no descent with the engine idle";
    EXPECT_LT(pilot->Velocity().y, 0.0f);
    const auto* controller = MainAirplaneController::Instance();
    EXPECT_EQ(glm::length(controller->LastThrust()), 0.0f);

    ASSERT_TRUE(pilot->Land(restY, restPitch))
        << "still moving at " << pilot->Speed() << " at x " << pilot->Position().x;
    EXPECT_GT(pilot->Position().x, kRunwayStart);
    EXPECT_LT(pilot->Position().x, kRunwayEnd);
    EXPECT_LT(pilot->Position().y, restY + 0.5f);
    EXPECT_EQ(Alive(), AliveStatus::Ok);
    // Seen at rest afterwards, not just passing through zero.
    float fastest = 0.0f;
    for (int i = 0; i < 50; ++i) {
        pilot->Frame();
        fastest = std::max(fastest, glm::dot(pilot->Velocity(), pilot->Velocity()));
    }
    EXPECT_LE(fastest, 0.001f);
}

TEST_P(FlightEnvelopeTest, TenMinutesOfRandomStickAndThrottleStayFiniteAndBelowTheSpeedCap) {
    std::mt19937 random(1000u + static_cast<unsigned>(GetParam().type));
    std::uniform_real_distribution<float> angle(-180.0f, 180.0f), throttle(0.0f, 1.0f), hold(0.2f, 3.0f);
    ASSERT_TRUE(pilot->TakeOffRun());
    float top = 0.0f;
    float stick = 0.0f, nextChange = 0.0f;
    const float end = pilot->Time() + 600.0f;
    while (pilot->Time() < end) {
        if (pilot->Time() >= nextChange) {
            stick = angle(random);
            nextChange = pilot->Time() + hold(random);
            if (throttle(random) < 0.3f) pilot->SetThrottle(throttle(random));
        }
        pilot->Stick(stick);
        pilot->Frame();
        const glm::vec2 p = pilot->Position(), v = pilot->Velocity();
        const float w = pilot->Body().angularVelocity(), a = pilot->Body().rotation();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(v.x) && std::isfinite(v.y) &&
                    std::isfinite(w) && std::isfinite(a))
            << "at " << pilot->Time() << " s";
        top = std::max(top, glm::length(v));
        ASSERT_LE(glm::length(v), kSpeedCap + 1e-3f) << "at " << pilot->Time() << " s";
    }
    EXPECT_GT(top, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryType, FlightEnvelopeTest, testing::ValuesIn(kKinds), Name);

}  // namespace
