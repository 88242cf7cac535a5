/*
 * Runs surfaces on a stepped airplane to check what WingController sets up and how it answers the
 * flaps button. During the first steps a surface receives the controller for its kind, rotatable
 * or fixed, and a player's elevator also receives the stick input. The flaps button is one shared
 * call that reaches the surfaces of the player and leaves those of a bot alone. Tests therefore
 * step the scene before they look at components or press anything.
 */
#include "aircraft/flight/WingController.h"

#include <gtest/gtest.h>

#include "aircraft/flight/AdvancedWingsController.h"
#include "aircraft/flight/FlightParams.h"
#include "aircraft/flight/StatickWingsController.h"
#include "aircraft/flight/UiWingInput.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/aircraft/AirplaneFixture.h"

namespace {

using namespace Game::Airplane::Flight;

class WingControllerTest : public aircraft_test::AirplaneFixture {
public:
    engine::GameObject* Surface(bool rotatable, glm::vec3 size) {
        auto* surface = Make("Surface", airplane);
        auto* data = surface->AddComponent<WingData>();
        data->b_rotatable = rotatable;
        WingData::Space space;
        space.size = size;
        data->spaces.push_back(space);
        surface->AddComponent<WingController>();
        return surface;
    }
};

TEST_F(WingControllerTest, ThePlayersElevatorGetsTheStickAndDeflectsTheNoseAboveTheTarget) {
    auto* body = airplane->AddComponent<engine::Rigidbody2D>();
    // A static body keeps the nose where it is, so the deflection comes from the regulator alone
    // and not from an airplane that has begun to turn.
    body->set_bodyType(engine::RigidbodyType2D::Static);
    auto* elevator = Surface(true, {1.0f, 1.0f, 1.0f});
    Step(5);
    EXPECT_NE(elevator->GetComponent<AdvancedWingsController>(), nullptr);
    EXPECT_NE(elevator->GetComponent<UiWingInput>(), nullptr);
    // Nose on the stick's direction: the error is +4 degrees, so the trailing edge goes up (negative angle).
    const float z = elevator->transform().localEulerAngles().z;
    const float deflection = z > 180.0f ? z - 360.0f : z;
    EXPECT_LT(deflection, -0.5f);
    // The regulator's output is capped at 40 degrees; the small margin absorbs the rounding of the
    // angle conversion.
    EXPECT_GE(deflection, -40.0f - 1e-3f);
}

TEST_F(WingControllerTest, AFixedSurfaceBrakesAMovingAirplaneMirroredOrNot) {
    for (float scaleX : {1.0f, -1.0f}) {
        SCOPED_TRACE(scaleX);
        // The density ratio is static, so it is put back to ground level before each pass.
        Game::Airplane::Params::Air::ResetAttenuateRatio();
        airplane->transform().set_localScale({scaleX, 1.0f, 1.0f});
        auto* body = airplane->GetComponent<engine::Rigidbody2D>();
        // The second pass finds the body and the surface of the first and only flips the scale;
        // adding another surface would double the force.
        if (!body) body = airplane->AddComponent<engine::Rigidbody2D>();
        // Without gravity a rise in y can come only from the surface.
        body->set_gravityScale(0.0f);
        if (!airplane->GetComponentInChildren<WingController>()) Surface(false, {2.0f, 0.1f, 3.0f});
        Step(2);
        // Set after the two steps that let the surface build its controller. It also wipes what
        // the previous pass left, so the checks below start from exactly 10 along the nose.
        body->set_velocity({10.0f * scaleX, 0.0f});
        body->set_angularVelocity(0.0f);
        Step(5);
        EXPECT_NE(airplane->GetComponentInChildren<StatickWingsController>(), nullptr);
        EXPECT_LT(std::abs(body->velocity().x), 10.0f);
        // Multiplying by the scale makes forward positive in both passes: the drag may slow the
        // airplane but must not push it backwards.
        EXPECT_GT(body->velocity().x * scaleX, 0.0f);
        // Profile lift toward the canopy in both cases.
        EXPECT_GT(body->velocity().y, 0.0f);
    }
}

}  // namespace

namespace {

using namespace Game::Airplane::Flight;
using Game::Airplane::Components::PartSources;

class FlapsTest : public WingControllerTest {};

TEST_F(FlapsTest, OnePressTogglesEveryFixedSurfaceAndConfirmsOnce) {
    airplane->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Static);
    auto* left = Surface(false, {1, 1, 1})->GetComponent<WingController>();
    auto* right = Surface(false, {1, 1, 1})->GetComponent<WingController>();
    auto* elevator = Surface(true, {1, 1, 1})->GetComponent<WingController>();
    Step(2);
    int confirmed = 0;
    // Counts the calls of the callback: two fixed surfaces hear the same press, yet a press may be
    // confirmed only once.
    const std::function<void()> confirm = [&confirmed] { ++confirmed; };
    using SpaceType = WingData::Space::SpaceType;

    // Another button's name must neither confirm nor switch a surface, so the next press starts
    // from Normal.
    PartSources::ButtonPressed()("breaks", confirm);
    EXPECT_EQ(confirmed, 0);
    PartSources::ButtonPressed()("flaps", confirm);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(left->WingSpaceType(), SpaceType::Flap);
    EXPECT_EQ(right->WingSpaceType(), SpaceType::Flap);
    // The rotatable surface hears the press too and keeps its type.
    EXPECT_EQ(elevator->WingSpaceType(), SpaceType::Normal);
    PartSources::ButtonPressed()("flaps", confirm);
    EXPECT_EQ(confirmed, 2);
    EXPECT_EQ(left->WingSpaceType(), SpaceType::Normal);
    EXPECT_EQ(right->WingSpaceType(), SpaceType::Normal);
}

TEST_F(FlapsTest, ABotsWingTakesNoStickAndIgnoresThePlayersFlaps) {
    airplane->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Static);
    auto* players = Surface(false, {1, 1, 1})->GetComponent<WingController>();
    auto* bot = Make("Bot");
    bot->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Static);
    bot->AddComponent<aircraft_test::BotHub>();
    // Built by hand because Surface always attaches to the player's airplane.
    auto* botWing = Make("Wing", bot);
    botWing->AddComponent<WingData>()->spaces.push_back({});
    auto* bots = botWing->AddComponent<WingController>();
    Step(2);
    EXPECT_EQ(botWing->GetComponent<UiWingInput>(), nullptr);

    int confirmed = 0;
    PartSources::ButtonPressed()("flaps", [&confirmed] { ++confirmed; });
    // The single confirmation belongs to the player's wing; the bot's wing stays Normal.
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(players->WingSpaceType(), WingData::Space::SpaceType::Flap);
    EXPECT_EQ(bots->WingSpaceType(), WingData::Space::SpaceType::Normal);
}

TEST_F(FlapsTest, AnAirplaneWithoutFixedSurfacesIsNeverConfirmed) {
    airplane->AddComponent<engine::Rigidbody2D>()->set_bodyType(engine::RigidbodyType2D::Static);
    Surface(true, {1, 1, 1});
    Step(2);
    int confirmed = 0;
    // Confirmation comes from a surface that switches. With only an elevator nothing switches, so
    // the caller is never told that the press was used.
    PartSources::ButtonPressed()("flaps", [&confirmed] { ++confirmed; });
    EXPECT_EQ(confirmed, 0);
}

}  // namespace
