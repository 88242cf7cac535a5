#pragma once
// A state of the hangar's selection animator ("Correct" or "Wrong"): entering it sets the canvas group on the
// animator's object, so the controls under it (the forward buttons) are usable only for an airplane the launch
// allows. The forward button does not test availability itself; this state is what keeps it from being pressed.
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/scene/Reflection.h"

namespace Menu::UI::Hangar {

class PlaneSelectionState : public engine::StateMachineBehaviour {
public:
    bool interactable = true;
    /// Alpha of the controls in this state.
    float alpha = 1.0f;

    WL_FIELDS(PlaneSelectionState)

public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace Menu::UI::Hangar
