/*
 * Forwards the animator's enter and exit callbacks as signals carrying the stage index set on the
 * behaviour, so listeners need neither the animator nor the state info that the callbacks receive.
 */
#include "aircraft/controllers/TutorStateHandler.h"

#include "engine/scene/FieldCodec.h"

namespace Game::Airplane::Controls::Controllers {

void TutorStateHandler::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    onStateStated(currentStateIndex);
}

void TutorStateHandler::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    onStateFinished(currentStateIndex);
}

}  // namespace Game::Airplane::Controls::Controllers

WL_DEFINE_FIELDS(Game::Airplane::Controls::Controllers::TutorStateHandler, engine::StateMachineBehaviour,
                 currentStateIndex)
