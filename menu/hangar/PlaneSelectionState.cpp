/*
 * Applies the entered state's alpha and interactivity to the canvas group beside the animator,
 * doing nothing if there is none.
 */
#include "menu/hangar/PlaneSelectionState.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/CanvasGroup.h"

namespace Menu::UI::Hangar {

void PlaneSelectionState::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    auto* group = animator.gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) return;
    group->alpha = alpha;
    group->interactable = interactable;
    // Raycasts follow interactivity, so unusable controls do not catch pointer input either.
    group->blocksRaycasts = interactable;
}

}  // namespace Menu::UI::Hangar

WL_DEFINE_FIELDS(Menu::UI::Hangar::PlaneSelectionState, engine::StateMachineBehaviour, interactable, alpha)
