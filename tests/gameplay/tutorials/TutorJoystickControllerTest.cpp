/*
 * Checks the demonstration stick that steers the airplane during tutorial B. Activating it hides
 * the player's stick and takes control of the direction input; from then on its knob is read on
 * each frame that is not paused. The tutorial's onPaused signal switches both the reading and the
 * animator's speed. Deactivating it gives the control back and ends the subscription, so the
 * tutorial has to exist before the stick is activated.
 */
#include "gameplay/tutorials/TutorJoystickController.h"

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/FieldCodec.h"
#include "gameplay/scenario/SceneController.h"
#include "gameplay/tutorials/TutorialBController.h"
#include "tests/gameplay/tutorials/TutorialFixture.h"

namespace {

using namespace tutorial_test;
using Game::Tutorials::TutorialBController;
using Game::Tutorials::TutorJoystickController;

class TutorJoystickTest : public TutorialFixture {
public:
    void SetUp() override {
        TutorialFixture::SetUp();
        StartTutorial(CompanyTutorialType::TutorialB, -4);
        // A fatal assertion inside StartTutorial returns only from that function, so SetUp has to
        // stop by itself instead of building on a tutorial that did not start.
        if (HasFatalFailure()) return;
        Make("Scene")->AddComponent<Game::Scenario::SceneController>();
        auto* tutorialObject = Make("TutorialB");
        tutorial = tutorialObject->AddComponent<TutorialBController>();
        tutorial->tutorialType = CompanyTutorialType::TutorialB;

        playerStick = Make("StickArea");
        input = Make("Controls")->AddComponent<Game::Controls::AirplaneDirectionInput>();
        stickObject = Make("DemoStick");
        // Kept inactive while the components and references are added; the takeover begins when a
        // test activates it.
        stickObject->SetActive(false);
        auto* animator = stickObject->AddComponent<engine::Animator>();
        // Built in memory, so that no asset file is needed. The Play trigger leads from Idle to
        // Demonstrate, and both states loop.
        animator->controller = engine::AssetRef<engine::AnimatorController>(
            "Demo", std::make_shared<engine::AnimatorController>(engine::FromJson<engine::AnimatorController>(
                        nlohmann::json::parse(R"({"parameters": [{"name": "Play", "type": "Trigger"}],
                            "layers": [{"name": "Base", "defaultState": "Idle", "states": [
                              {"name": "Idle", "loop": true, "transitions": [
                                {"destinationState": "Demonstrate", "conditions": [{"mode": "If", "parameter": "Play"}]}]},
                              {"name": "Demonstrate", "length": 4, "loop": true}]}]})"))));
        // Needs a RectTransform, because the test moves the knob by its anchoredPosition.
        knob = Make("Knob", stickObject)->UseTransform<engine::RectTransform>();
        stick = stickObject->AddComponent<TutorJoystickController>();
        stick->defaultJoystick = engine::Ref<engine::GameObject>(playerStick);
        stick->directionInput = engine::Ref<Game::Controls::AirplaneDirectionInput>(input);
        stick->animator = engine::Ref<engine::Animator>(animator);
        stick->rectTransform = engine::Ref<engine::RectTransform>(knob);
    }

    TutorialBController* tutorial = nullptr;
    engine::GameObject* playerStick = nullptr;
    Game::Controls::AirplaneDirectionInput* input = nullptr;
    engine::GameObject* stickObject = nullptr;
    engine::RectTransform* knob = nullptr;
    TutorJoystickController* stick = nullptr;
};

TEST_F(TutorJoystickTest, FliesTheAirplaneWithTheKnobWhileTheStageRuns) {
    stickObject->SetActive(true);
    EXPECT_FALSE(playerStick->activeSelf());
    EXPECT_TRUE(input->IsControlSet());
    EXPECT_TRUE(stick->Paused());
    // The stick starts paused with its animation stopped, and waits for the tutorial to release
    // it.
    EXPECT_FLOAT_EQ(stick->animator->speed, 0.0f);

    // Once the pause ends, this same offset gives a y near 1. Until then the direction has to stay
    // at (1, 0).
    knob->set_anchoredPosition({0.0f, 40.0f});
    pilot->Frame();
    EXPECT_EQ(input->Direction(), glm::vec2(1.0f, 0.0f)) << "paused: the knob is not read";

    // False means running: the animator goes to speed 1 and the next frame reads the knob.
    tutorial->onPaused(-3, false);
    EXPECT_TRUE(log->Contains(engine::LogType::Info, "State '-3' has state 'False' and speed '1'"));
    EXPECT_FLOAT_EQ(stick->animator->speed, 1.0f);
    pilot->Frame();
    EXPECT_NEAR(input->Direction().y, 1.0f, 1e-5f);

    tutorial->onPaused(-3, true);
    EXPECT_TRUE(log->Contains(engine::LogType::Info, "State '-3' has state 'True' and speed '0'"));
    // Moved to the right during the second pause. If it were read, y would drop towards 0; the
    // direction holds its last value instead.
    knob->set_anchoredPosition({40.0f, 0.0f});
    pilot->Frame();
    EXPECT_NEAR(input->Direction().y, 1.0f, 1e-5f);

    stickObject->SetActive(false);
    EXPECT_TRUE(playerStick->activeSelf());
    EXPECT_FALSE(input->IsControlSet());
    EXPECT_NEAR(input->Direction().y, 1.0f, 1e-5f) << "a centred stick keeps the last direction";
    // Uses a state number that has not been signalled before, because the log still holds the
    // lines for -3 and could not show whether a new one was added.
    tutorial->onPaused(-2, false);
    EXPECT_FALSE(log->Contains(engine::LogType::Info, "State '-2'")) << "unsubscribed";
}

}  // namespace
