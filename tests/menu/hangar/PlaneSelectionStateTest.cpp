/*
 * Checks that an animator state can switch off the controls below its object. The Wrong and
 * Correct states each carry a PlaneSelectionState with its own values, which are applied to the
 * CanvasGroup beside the animator when the state is entered. The button has no link to the
 * animator; it follows the group of its parent.
 */
#include "menu/hangar/PlaneSelectionState.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineFixture.h"

namespace {

class PlaneSelectionStateTest : public testing_support::EngineFixture {};

TEST_F(PlaneSelectionStateTest, TheWrongStateMakesTheControlsUnderTheAnimatorUnusable) {
    auto* selection = Make("Selection");
    selection->AddComponent<engine::CanvasGroup>();
    auto* forward = Make("Forward", selection)->AddComponent<engine::Button>();
    auto* animator = selection->AddComponent<engine::Animator>();
    // Correct is the default state, so the first Step enters it without a trigger. Both
    // transitions start from any state and may not re-enter the state they lead to.
    const auto data = engine::Json::parse(R"({
      "parameters": [{"name": "Wrong", "type": "Trigger"}, {"name": "Correct", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Correct", "states": [
        {"name": "Correct", "loop": true, "behaviours": [
          {"type": "Menu::UI::Hangar::PlaneSelectionState", "interactable": true, "alpha": 1}]},
        {"name": "Wrong", "loop": true, "behaviours": [
          {"type": "Menu::UI::Hangar::PlaneSelectionState", "interactable": false, "alpha": 0.5}]}],
       "anyStateTransitions": [
        {"destinationState": "Wrong", "canTransitionToSelf": false, "conditions": [{"mode": "If", "parameter": "Wrong"}]},
        {"destinationState": "Correct", "canTransitionToSelf": false,
         "conditions": [{"mode": "If", "parameter": "Correct"}]}]}]})");
    animator->controller = engine::AssetRef<engine::AnimatorController>(
        "Selection", std::make_shared<engine::AnimatorController>(engine::FromJson<engine::AnimatorController>(data)));
    Step();
    EXPECT_TRUE(forward->IsInteractable());
    animator->SetTrigger("Wrong");
    // A trigger takes effect when the animator is next updated, so a Step comes between setting it
    // and checking.
    Step();
    EXPECT_FALSE(forward->IsInteractable());
    // The value comes from the Wrong state's behaviour, which shows that the transition applied
    // both of its fields to the group.
    EXPECT_FLOAT_EQ(selection->GetComponent<engine::CanvasGroup>()->alpha, 0.5f);
    animator->SetTrigger("Correct");
    Step();
    EXPECT_TRUE(forward->IsInteractable());
}

}  // namespace
