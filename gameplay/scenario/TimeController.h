#pragma once
// The only writer of the global time scale: pause, a 3-second slow motion ("freeze") and normal speed.
//
// A pause taken during slow motion remembers it (a stack of states) and returns to it on release; a second pause
// while paused remembers nothing. Slow motion lasts 3 s of game time, so a pause inside it lengthens it in real
// time. Destroying the controller restores time scale 1. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "foundation/core/Singleton.h"

namespace Game::Scenario {

class TimeController : public Core::Singleton<TimeController> {
public:
    enum class TimeState : std::int32_t { Pause = 0, Freeze = 1, Normal = 2 };
    WL_NESTED_ENUM(TimeState, Pause, Freeze, Normal)

    /// Length of a slow motion, seconds of game time.
    static constexpr float kFreezeDuration = 3.0f;

    /// Switched on while slow motion runs (designer-set; may be empty).
    engine::Ref<engine::GameObject> slowMotionSoundObject;

    /// The current time scale times 2, rounded half to even, as a state.
    static TimeState GetTimeState();
    /// `state` x 0.5.
    static float GetTimeScale(TimeState state);

    /// True: remembers a running slow motion, then time scale 0. False: back to the remembered state, else 1.
    void PauseGame(bool pause);
    /// True: time scale 0.5 and the 3-s routine, unless one runs already; std::runtime_error while paused.
    /// False: time scale 1 and the routine stopped.
    void Freeze(bool freeze);
    /// Forgets the remembered states, then `Freeze(false)`.
    void ResetState();

    /// The remembered states, oldest first.
    const std::vector<TimeState>& StackedStates() const { return _stackedStates; }
    bool IsSlowMotionRunning() const { return static_cast<bool>(_slowMotion); }

    WL_FIELDS(TimeController)

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine SlowMotion();

    // Cleared when the routine ends, is stopped, or ends with the component's activity.
    engine::Coroutine _slowMotion;
    std::vector<TimeState> _stackedStates;
};

}  // namespace Game::Scenario
