/*
 * Maps three states onto the time scales 0, 0.5 and 1 and moves between them. No current state is
 * stored: it is derived from the engine's time scale whenever needed, while the stack holds only
 * what a pause interrupted. Slow motion runs as a coroutine that ends by calling Freeze(false),
 * and the booster source triggers it through a callback set in Awake.
 */
#include "gameplay/scenario/TimeController.h"

#include <cmath>
#include <stdexcept>

#include "aircraft/boosters/BoosterSources.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Scenario {

TimeController::TimeState TimeController::GetTimeState() {
    // nearbyint rounds half to even under the default rounding mode.
    return static_cast<TimeState>(static_cast<std::int32_t>(std::nearbyint(engine::Time::timeScale() * 2.0f)));
}

float TimeController::GetTimeScale(TimeState state) { return static_cast<float>(state) * 0.5f; }

void TimeController::PauseGame(bool pause) {
    if (pause) {
        // Has to be read before the scale becomes 0, after which the state is Pause. Slow motion,
        // pause, pause, release: the first pause pushes Freeze, the second pushes nothing, and the
        // release pops it and returns to 0.5.
        if (GetTimeState() == TimeState::Freeze) _stackedStates.push_back(TimeState::Freeze);
        engine::Time::set_timeScale(GetTimeScale(TimeState::Pause));
        return;
    }
    if (!_stackedStates.empty()) {
        const TimeState state = _stackedStates.back();
        _stackedStates.pop_back();
        engine::Time::set_timeScale(GetTimeScale(state));
    } else {
        engine::Time::set_timeScale(GetTimeScale(TimeState::Normal));
    }
}

void TimeController::Freeze(bool freeze) {
    if (freeze) {
        if (GetTimeState() == TimeState::Pause) throw std::runtime_error("Can't set freeze in pause state!");
        engine::Time::set_timeScale(GetTimeScale(TimeState::Freeze));
        // A second freeze during slow motion keeps the running routine, so it does not extend the
        // 3 seconds.
        if (!_slowMotion) _slowMotion = StartCoroutine(SlowMotion());
        return;
    }
    engine::Time::set_timeScale(GetTimeScale(TimeState::Normal));
    if (_slowMotion) {
        // The handle is copied and the member emptied before the stop, so IsSlowMotionRunning is
        // already false while the routine is being stopped.
        const engine::Coroutine running = _slowMotion;
        _slowMotion = {};
        StopCoroutine(running);
    }
}

// Works from a pause as well, since only Freeze(true) throws there.
void TimeController::ResetState() {
    _stackedStates.clear();
    Freeze(false);
}

engine::Routine TimeController::SlowMotion() {
    const engine::Ref<TimeController> self(this);
    // Measured on the game clock: started at 10, the loop ends at the first fixed step at or after
    // 13. At scale 0.5 that is about 6 real seconds.
    const float start = engine::Time::time();
    if (auto* sound = slowMotionSoundObject.Get()) sound->SetActive(true);
    while (engine::Time::time() - start < kFreezeDuration) co_await engine::WaitForFixedUpdate();
    // The component may have been destroyed during the wait, so members are reached only through
    // the checked reference from here on.
    auto* live = self.Get();
    if (!live) co_return;
    if (auto* sound = live->slowMotionSoundObject.Get()) sound->SetActive(false);
    // The routine is ending on its own: forget it before Freeze(false) would stop it.
    live->_slowMotion = {};
    live->Freeze(false);
}

void TimeController::Awake() {
    Singleton<TimeController>::Awake();
    if (!IsRegisteredInstance()) return;
    const engine::Ref<TimeController> self(this);
    Boosters::BoosterSources::SetTimeFreeze([self] {
        if (auto* controller = self.Get()) controller->Freeze(true);
    });
}

void TimeController::OnDisable() {
    // The engine ends the routine with the component's activity.
    _slowMotion = {};
}

void TimeController::OnDestroy() {
    // A duplicate must neither reset the time scale nor remove the registered controller's booster
    // callback.
    if (!IsRegisteredInstance()) return;
    ResetState();
    Boosters::BoosterSources::SetTimeFreeze(nullptr);
}

}  // namespace Game::Scenario

WL_DEFINE_FIELDS(Game::Scenario::TimeController, Core::Singleton<Game::Scenario::TimeController>, slowMotionSoundObject)
