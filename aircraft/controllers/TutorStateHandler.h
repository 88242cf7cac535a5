#pragma once
// A behaviour on the instructor animator's states: it tells the instructor which tutorial stage a state belongs to
// when the state is entered and when it is left.
#include <cstdint>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/base/Signal.h"
#include "engine/scene/Reflection.h"

namespace Game::Airplane::Controls::Controllers {

class TutorStateHandler : public engine::StateMachineBehaviour {
public:
    /// Raised with `currentStateIndex` when the state is entered.
    engine::Signal<std::int32_t> onStateStated;
    /// Raised with `currentStateIndex` when the state is left.
    engine::Signal<std::int32_t> onStateFinished;

    std::int32_t currentStateIndex = 0;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    WL_FIELDS(TutorStateHandler)
};

}  // namespace Game::Airplane::Controls::Controllers
