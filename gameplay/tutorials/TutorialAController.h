#pragma once
// Company tutorial A: it stops the airplane at fixed x positions of the level and shows an explanation panel each
// time, unlocking the bomb, fire and engine-boost controls step by step (lock entries 0, 1, 2 with panels 2, 3, 4).
// Once a second of game time it looks at the airplane's x: of the triggers passed since, all are used up and only
// the farthest shows its panel. Started at checkpoint 0, no panel shows until the repair panel was shown.
//
// The panels' own buttons hide them and release the airplane (`TutorialPanel`); nothing here releases it.
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "gameplay/tutorials/BaseTutorialController.h"

namespace engine {
class Transform;
}

namespace Game::Tutorials {

class TutorialAController : public BaseTutorialController<TutorialAController> {
public:
    static constexpr float kCheckPeriod = 1.0f;

    struct TriggerShowData {
        bool shown = false;
        /// World x.
        float xPosition = 0.0f;
        WL_FIELDS(TriggerShowData)
    };
    struct RepairPanel {
        bool shown = false;
        engine::Ref<engine::GameObject> panel;
        WL_FIELDS(RepairPanel)
    };

    std::vector<ButtonLocker> buttonLockers;
    std::vector<TriggerShowData> triggerXPositions;
    /// One panel per trigger, same index.
    std::vector<engine::Ref<engine::GameObject>> tutorialPanels;
    engine::Ref<engine::GameObject> uiContainer;
    RepairPanel tutorialRepairPanel;

    /// Replaces the trigger list (scene tooling).
    void SetTriggerPositions(std::vector<TriggerShowData> triggers) { triggerXPositions = std::move(triggers); }

    void RepairPanelActivate() override;
    bool GetButtonLockerState(ButtonLockerType type) const override;

    /// The periodic check of the airplane's position.
    void OnAirplanePositionChanged();

    WL_FIELDS(TutorialAController)
    WL_METHODS(TutorialAController, engine::Behaviour, WL_METHOD(TutorialAController, OnAirplanePositionChanged))

protected:
    void InitializeInternal() override;
    void OnDisableInternal() override;

private:
    engine::Routine WaitForAirplane();
    static void FreezeAirplane();

    engine::Ref<engine::Transform> _airplaneTransform;
};

}  // namespace Game::Tutorials
