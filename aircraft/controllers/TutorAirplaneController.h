#pragma once
// The instructor airplane of the second tutorial. It is not simulated: its animator moves it through the tutorial's
// stages, one trigger per stage (-4 "ForsageStage", -3 "JoystickStage", -2 "AttackStage", -1 "LandingStage",
// 0 "TakeOffStage"). A stage that finishes moves on to the next one, -4 up to -1; the tutorial moves from landing to
// take-off itself, and the end of take-off completes the study. While the player airplane is paused a stage that
// starts holds the animator (speed 0) until the tutorial continues it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "foundation/common/PrefabInfo.h"

namespace engine {
class Animator;
}

namespace Game::Airplane::Controls::Controllers {

class TutorAirplaneController : public engine::Behaviour {
public:
    static constexpr std::int32_t LANDING_STATE_INDEX = -1;
    static constexpr std::int32_t TAKEOFF_STATE_INDEX = 0;
    /// Stage index to animation trigger.
    static const std::map<std::int32_t, std::string>& StateTriggers();

    /// Raised with the previous and the new stage whenever the stage is set.
    engine::Signal<std::optional<std::int32_t>, std::optional<std::int32_t>> onStateSet;
    /// Raised when the take-off stage finishes.
    engine::Signal<> onStudyCompleted;

    /// Starts at the stage of `initialCheckPoint`, follows the animator's stage behaviours, and once the player
    /// airplane is loaded shows the pointer arrow to the instructor.
    void Initialize(std::int32_t initialCheckPoint);

    /// Sets the stage's trigger. An index without a trigger is a std::out_of_range error and changes nothing.
    void SetAnimationState(std::int32_t index);
    /// As `SetAnimationState` for a mapped index; any other index is ignored. True when the stage was set.
    bool TrySetAnimationState(std::int32_t index);
    /// Restores the animator speed that a stage start saved while the player was paused.
    void ContinueAnimator(std::int32_t index);

    std::optional<std::int32_t> ActivateStateIndex() const { return _activateStateIndex; }
    /// Stores the stage and raises `onStateSet`.
    void SetActivateStateIndex(std::optional<std::int32_t> index);
    /// The animator speeds saved by stage, while the player was paused.
    const std::map<std::int32_t, float>& SavedSpeeds() const { return _animatorSpeedMap; }
    engine::GameObject* Pointer() const { return pointer_.Get(); }

    /// A stage's animation state was entered / left.
    void OnStartStateHandle(std::int32_t index);
    void OnFinishStateHandle(std::int32_t index);

    WL_FIELDS(TutorAirplaneController)

protected:
    void OnDestroy() override;

private:
    engine::Routine ShowPointerWhenLoaded();
    void Unsubscribe();

    // Designer fields.
    engine::Ref<engine::Animator> animator;
    Common::PrefabInfo pointerPrefab;

    std::optional<std::int32_t> _activateStateIndex;
    std::map<std::int32_t, float> _animatorSpeedMap;
    /// One (start, finish) subscription pair per stage behaviour, in the animator's behaviour order.
    std::vector<std::pair<engine::Signal<std::int32_t>::Id, engine::Signal<std::int32_t>::Id>> _stateHandlers;
    engine::Ref<engine::GameObject> pointer_;
};

}  // namespace Game::Airplane::Controls::Controllers
