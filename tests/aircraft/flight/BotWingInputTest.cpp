/*
 * Checks what a bot feeds its control surface. The bot's controller owns a height keeper, and the
 * input on a child surface answers with that keeper's direction at the surface's own height. The
 * wing controller on the same surface takes its sign from the type of airplane, so the test
 * initializes the bot's controller before the surface is added and stepped.
 */
#include "aircraft/flight/BotWingInput.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "aircraft/controllers/SimpleAirplaneController.h"
#include "aircraft/flight/AdvancedWingsController.h"
#include "engine/core/Transform.h"
#include "tests/aircraft/controllers/BotFixture.h"

namespace {

using namespace Game::Airplane::Flight;
using namespace Game::Airplane::Controls::Controllers;

class BotWingInputTest : public bots_test::BotFixture {};

TEST_F(BotWingInputTest, ControlIsAlwaysSetAndTheDirectionIsTheKeepersAtTheSurfacesHeight) {
    struct Case {
        SimpleAirplaneTypes type;
        int multiplier;
    };
    for (const Case c : {Case{SimpleAirplaneTypes::Friend, 1}, Case{SimpleAirplaneTypes::Enemy, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* bot = Spawn("Bots/Friend");
        auto* controller = bot->GetComponent<SimpleAirplaneController>();
        controller->Initialize({c.type, {0.0f, 150.0f}});
        auto* surface = Make("Elevator", bot);
        surface->transform().set_localPosition({-1.0f, 0.5f, 0.0f});
        auto* wings = surface->AddComponent<AdvancedWingsController>();
        auto* input = surface->AddComponent<BotWingInput>();
        Step();
        EXPECT_TRUE(input->ControlSet());
        const float height = surface->transform().position().y;
        // A copy taken before the input is read: both Direction calls then start from the same
        // keeper state, and the controller's own keeper can be checked afterwards for the
        // direction it stored.
        SimpleAirplaneController::HeightSaver expected = controller->heightSaver;
        const glm::vec2 direction = input->Direction();
        EXPECT_EQ(direction, expected.Direction(height));
        EXPECT_EQ(controller->heightSaver.LastDirection, direction);
        EXPECT_EQ(wings->DirectionMultiplier(), c.multiplier);
        runtime->Destroy(bot);
        Step();
    }
}

TEST_F(BotWingInputTest, WithoutAnAirplaneControllerReadingFails) {
    auto* input = Make("Surface")->AddComponent<BotWingInput>();
    EXPECT_THROW(input->Direction(), std::logic_error);
    EXPECT_TRUE(input->ControlSet());
}

}  // namespace
