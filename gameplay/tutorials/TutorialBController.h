#pragma once
// Company tutorial B: the player follows the instructor airplane through its stages (-4 to 0). Each stage starts
// with the airplane frozen and the stage's panel shown, switches the stage's objects and locks, and may force the
// throttle; closing the panel lets both airplanes fly on. The instructor's completed study ends the flight as a
// win. A landing at the repair point moves the instructor from landing to take-off.
//
// Stage s uses `stateInfo`[s + 4]; a stage record listing a locker type twice is an error at start.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "gameplay/tutorials/BaseTutorialController.h"
#include "gameplay/tutorials/TutorialBStateInfo.h"

namespace Game::Airplane::Controls::Controllers {
class TutorAirplaneController;
}

namespace Game::Tutorials {

class TutorialBController : public BaseTutorialController<TutorialBController> {
public:
    static constexpr std::int32_t TUTOR_STATE_INFO_OFFSET = -4;
    /// The stage raised with the completed study.
    static constexpr std::int32_t kCompletedStage = 1;

    engine::Ref<engine::GameObject> uiContainer;
    std::vector<TutorialBStateInfo> stateInfo;
    engine::Ref<Airplane::Controls::Controllers::TutorAirplaneController> tutorController;

    /// Raised with the stage and whether the airplane is frozen for it.
    engine::Signal<std::int32_t, bool> onPaused;

    /// The instructor airplane, or nullptr (for use within the caller's call).
    Airplane::Controls::Controllers::TutorAirplaneController* TutorController() const { return tutorController.Get(); }

    /// Full throttle (true) or idle.
    static void SetActivateForce(bool value);

    void RepairPanelActivate() override;
    bool GetButtonLockerState(ButtonLockerType type) const override;

    /// The instructor's stage change.
    void OnStateSet(std::optional<std::int32_t> previous, std::optional<std::int32_t> next);
    /// A stage panel's close button (`k` a record index).
    void CloseStagePanel(std::size_t k);
    void OnStudyCompleted();

    WL_FIELDS(TutorialBController)

protected:
    void InitializeInternal() override;
    void OnDisableInternal() override {}
    void OnDestroy() override;

private:
    engine::Routine WaitForAirplane();
    TutorialBStateInfo* Record(std::int32_t stage);
    const TutorialBStateInfo* Record(std::int32_t stage) const;
    static void FreezeAirplane(bool value);
    void Unsubscribe();

    engine::Signal<std::optional<std::int32_t>, std::optional<std::int32_t>>::Id stateHandler_ = 0;
    engine::Signal<>::Id completedHandler_ = 0;
};

}  // namespace Game::Tutorials
