/*
 * Runs the instructor as a loop with its animator: setting a stage fires a trigger, the animator's
 * TutorStateHandler behaviours signal when a state is entered or left, and the finish signal sets
 * the next stage. Initialize has to come first, since it makes those subscriptions, and OnDestroy
 * drops them. The current stage, the saved animator speeds and the subscription ids are shared by
 * the methods. A separate coroutine creates the pointer once the player airplane has loaded.
 */
#include "aircraft/controllers/TutorAirplaneController.h"

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/TutorSources.h"
#include "aircraft/controllers/TutorStateHandler.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace Game::Airplane::Controls::Controllers {

// SetAnimationState and TrySetAnimationState accept just the keys of this table.
// OnFinishStateHandle advances by adding 1, so the keys have to stay consecutive.
const std::map<std::int32_t, std::string>& TutorAirplaneController::StateTriggers() {
    static const std::map<std::int32_t, std::string> triggers{{-4, "ForsageStage"},
                                                              {-3, "JoystickStage"},
                                                              {-2, "AttackStage"},
                                                              {LANDING_STATE_INDEX, "LandingStage"},
                                                              {TAKEOFF_STATE_INDEX, "TakeOffStage"}};
    return triggers;
}

// The stage is set first, so an unknown checkpoint throws before the old subscriptions are
// touched. Unsubscribe then keeps a second call from connecting the same handlers twice.
void TutorAirplaneController::Initialize(std::int32_t initialCheckPoint) {
    SetAnimationState(initialCheckPoint);
    Unsubscribe();
    if (auto* anim = animator.Get()) {
        // The callbacks capture a Ref and test it on each signal, so one that finds the controller
        // gone does nothing.
        engine::Ref<TutorAirplaneController> self(this);
        for (auto* handler : anim->GetBehaviours<TutorStateHandler>()) {
            const auto started = handler->onStateStated.Connect([self](std::int32_t index) {
                if (auto* tutor = self.Get()) tutor->OnStartStateHandle(index);
            });
            const auto finished = handler->onStateFinished.Connect([self](std::int32_t index) {
                if (auto* tutor = self.Get()) tutor->OnFinishStateHandle(index);
            });
            _stateHandlers.emplace_back(started, finished);
        }
    }
    StartCoroutine(ShowPointerWhenLoaded());
}

void TutorAirplaneController::Unsubscribe() {
    auto* anim = animator.Get();
    if (anim) {
        // Ids are matched to handlers by position, which relies on the same behaviour order as in
        // Initialize; the double bound covers lists of different length.
        const auto handlers = anim->GetBehaviours<TutorStateHandler>();
        for (std::size_t i = 0; i < handlers.size() && i < _stateHandlers.size(); ++i) {
            handlers[i]->onStateStated.Disconnect(_stateHandlers[i].first);
            handlers[i]->onStateFinished.Disconnect(_stateHandlers[i].second);
        }
    }
    _stateHandlers.clear();
}

void TutorAirplaneController::OnDestroy() { Unsubscribe(); }

void TutorAirplaneController::SetAnimationState(std::int32_t index) {
    const auto& triggers = StateTriggers();
    const auto found = triggers.find(index);
    if (found == triggers.end())
        throw std::out_of_range("The instructor has no stage " + std::to_string(index) + " (" + Path() + ")");
    if (auto* anim = animator.Get()) anim->SetTrigger(found->second);
    SetActivateStateIndex(index);
}

bool TutorAirplaneController::TrySetAnimationState(std::int32_t index) {
    if (!StateTriggers().contains(index)) return false;
    SetAnimationState(index);
    return true;
}

// The field is written before the signal, so a listener that reads ActivateStateIndex already sees
// the new stage. Setting the same stage again still raises it.
void TutorAirplaneController::SetActivateStateIndex(std::optional<std::int32_t> index) {
    const auto previous = _activateStateIndex;
    _activateStateIndex = index;
    onStateSet(previous, index);
}

void TutorAirplaneController::OnStartStateHandle(std::int32_t index) {
    auto* player = MainAirplaneControlHelper::Instance();
    auto* anim = animator.Get();
    if (!player || !anim || !player->IsPaused()) return;
    // Saved under the stage index for ContinueAnimator: a speed of 1.5 when stage -3 starts is
    // kept under -3 while the animator stands at 0.
    _animatorSpeedMap[index] = anim->speed;
    anim->speed = 0.0f;
}

void TutorAirplaneController::ContinueAnimator(std::int32_t index) {
    const auto saved = _animatorSpeedMap.find(index);
    if (saved == _animatorSpeedMap.end()) return;
    const float speed = saved->second;
    // Erasing the entry makes a second call for the same stage return early, so it can't overwrite
    // a speed set since.
    _animatorSpeedMap.erase(saved);
    if (auto* anim = animator.Get()) anim->speed = speed;
}

// Finishing -4 sets -3, and finishing -2 sets -1. Landing returns before the manual check is
// asked; a false check blocks both the next stage and the completion signal.
void TutorAirplaneController::OnFinishStateHandle(std::int32_t index) {
    if (index == LANDING_STATE_INDEX) return;
    if (!TutorSources::ManualCheck()) return;
    if (index == TAKEOFF_STATE_INDEX) {
        onStudyCompleted();
        return;
    }
    // The Try variant ignores a next index without a trigger, where SetAnimationState would throw
    // inside the signal.
    TrySetAnimationState(index + 1);
}

engine::Routine TutorAirplaneController::ShowPointerWhenLoaded() {
    co_await MainAirplaneControlHelper::LoadAwait();
    auto* player = MainAirplaneControlHelper::Instance();
    if (!player || pointerPrefab.obj.empty()) co_return;
    auto prefab = engine::Resources::Load(pointerPrefab.obj.path());
    if (!prefab) co_return;  // the load logs a missing template
    glm::vec3 at = player->transform().position();
    // The body's position takes precedence over the transform's when there is a body, with z set
    // to 0.
    if (auto* body = player->RigidBody()) at = glm::vec3(body->position(), 0.0f);
    engine::GameObject* pointer =
        engine::Instantiate(prefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &player->gameObject());
    if (!pointer) co_return;
    pointer_ = pointer;
    TutorSources::ShowPointer(*pointer, gameObject());
    pointer->SetActive(true);
}

}  // namespace Game::Airplane::Controls::Controllers

WL_DEFINE_FIELDS(Game::Airplane::Controls::Controllers::TutorAirplaneController, engine::Behaviour, animator,
                 pointerPrefab)
