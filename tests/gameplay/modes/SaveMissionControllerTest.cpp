/*
 * Checks how the escort mission brings in its friendly airplane. MakeController stores a template
 * path and a position, Initialize starts the loading, and after a short wait the tests look
 * through the runtime for the flight controller that should, or should not, have appeared.
 */
#include <gtest/gtest.h>


#include "aircraft/controllers/SimpleAirplaneController.h"
#include "engine/core/Runtime.h"
#include "gameplay/modes/SaveMissionController.h"
#include "tests/gameplay/levels/LevelsFixture.h"

namespace modes_test {
namespace {

using Game::Airplane::Controls::Controllers::SimpleAirplaneController;
using Game::Airplane::Controls::Controllers::SimpleAirplaneTypes;
using Game::Modes::SaveMissionController;

/// The player airplane standing at (0, 10) and the real friendly fighter as the escorted airplane.
class SaveMissionControllerTest : public levels_test::LevelsFixture {
public:
    void SetUp() override {
        LevelsFixture::SetUp();
        // Has to come before LoadAirplane and the escort's loading, so that both find the shipped
        // templates.
        UseShippedTemplates();
        LaunchCompany(levels_test::CompanyMode::Base, 1);
        LoadAirplane();
    }
    SaveMissionController* MakeController(const char* path, glm::vec3 at) {
        auto* controller = Make("Escort")->AddComponent<SaveMissionController>();
        controller->loadAirplane.PathName = "Bots";
        controller->loadAirplane.obj = engine::TemplateRef(path);
        controller->loadAirplane.TransformInfo.position = at;
        return controller;
    }
};

TEST_F(SaveMissionControllerTest, TheFriendStartsUnderTheControllerAtItsStoredPositionAsAFriend) {
    auto* controller = MakeController("Bots/FriendFighter", {250.0f, 40.0f, 0.0f});
    controller->Initialize();
    // Time for the loading and the friend's own start before it is looked up.
    Advance(0.2f);

    const auto friends = runtime->FindObjectsOfType<SimpleAirplaneController>();
    // Exactly one also shows that the player's airplane is not counted by this search.
    ASSERT_EQ(friends.size(), 1u);
    const SimpleAirplaneController* flight = friends[0];
    EXPECT_TRUE(flight->IsInitialized());
    EXPECT_EQ(flight->Settings().type, SimpleAirplaneTypes::Friend);
    EXPECT_FLOAT_EQ(flight->Settings().loadPosition.x, 250.0f);
    EXPECT_FLOAT_EQ(flight->Settings().loadPosition.y, 40.0f);
    EXPECT_TRUE(flight->transform().IsChildOf(controller->transform()));
}

TEST_F(SaveMissionControllerTest, ANotLoadingTemplateCreatesNothing) {
    // The failed load may be reported as an exception, which here must not end the test; what
    // counts is that no airplane appears.
    fatalExceptions = false;
    runtime->SetExceptionsFatal(false);
    MakeController("Bots/NoSuchFriend", {0.0f, 40.0f, 0.0f})->Initialize();
    Advance(0.2f);
    EXPECT_TRUE(runtime->FindObjectsOfType<SimpleAirplaneController>().empty());
}

}  // namespace
}  // namespace modes_test
