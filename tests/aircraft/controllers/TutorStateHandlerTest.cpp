/*
 * Checks that a handler attached to an animator state reports its stage index when that state is
 * entered and again when it is left.
 */
#include "aircraft/controllers/TutorStateHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/FieldCodec.h"
#include "tests/support/EngineFixture.h"

namespace {

using Game::Airplane::Controls::Controllers::TutorStateHandler;

class TutorStateHandlerTest : public testing_support::EngineFixture {};

TEST_F(TutorStateHandlerTest, EnteringAndLeavingItsStateReportItsStage) {
    // A two-state machine: the trigger leads from Idle to Stage, and Stage returns by itself. An
    // exit time of 1 means one full length, here 2 s. The handler's index of -2 comes from this
    // data, so the test also covers reading that field.
    const char* data = R"({"parameters": [{"name": "Go", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "loop": true,
         "transitions": [{"destinationState": "Stage", "conditions": [{"mode": "If", "parameter": "Go"}]}]},
        {"name": "Stage", "length": 2,
         "behaviours": [{"type": "Game::Airplane::Controls::Controllers::TutorStateHandler", "currentStateIndex": -2}],
         "transitions": [{"destinationState": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]})";
    auto controller =
        std::make_shared<engine::AnimatorController>(engine::FromJson<engine::AnimatorController>(engine::Json::parse(data)));
    auto* animator = Make("Tutor")->AddComponent<engine::Animator>();
    animator->controller = engine::AssetRef<engine::AnimatorController>("Tutor", controller);
    Step();
    auto* handler = animator->GetBehaviour<TutorStateHandler>();
    ASSERT_NE(handler, nullptr);
    std::vector<std::string> events;
    // Both signals write to one list, so the order of start and finish is checked as well.
    handler->onStateStated.Connect([&events](int index) { events.push_back("started " + std::to_string(index)); });
    handler->onStateFinished.Connect([&events](int index) { events.push_back("finished " + std::to_string(index)); });
    animator->SetTrigger("Go");
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"started -2"});
    // Slightly more than the 2 s of the state, so it has ended and its exit has been reported
    // once.
    Advance(2.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"started -2", "finished -2"}));
}

}  // namespace
