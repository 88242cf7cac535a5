#pragma once
// The booster pick before a company flight (sub-modes `Base` and `LevelSelection`): its object starts hidden and
// only its initializer shows it, once boosters are offered (each eligible flight counts towards that). Continue
// without a choice just closes it. With a choice, the airplane gets the chosen boosters once it has loaded (then
// the panel closes), and the explanation card of each chosen booster not yet explained is shown, one at a time,
// in the order reactive force, rockets, time freeze; each tap marks its booster explained. The explanation cards
// go on by themselves after the panel closed.
//
// It can only sit in an unsorted start-up list: asking for its place throws std::logic_error ("Not used").
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "foundation/core/IInitializableController.h"
#include "gameplay/display/BoosterStartObject.h"
#include "gameplay/display/BoosterTutorialPanel.h"

namespace Game::Display {

class BoosterStartPanel : public engine::Behaviour, public Core::IInitializableController {
public:
    using BoosterTypes = ::Game::Boosters::Utils::BoosterTypes;

    engine::Ref<engine::Button> continueButton;
    /// Label objects of the continue button; index 1 is the one shown once a booster is chosen.
    std::vector<engine::Ref<engine::GameObject>> startButtonTexts;
    /// A hint shown when an offered booster has no stock.
    engine::Ref<engine::GameObject> adviceObject;
    engine::Ref<BoosterStartObject> reactiveBoosterStartObject;
    engine::Ref<BoosterStartObject> rocketsBoosterStartObject;
    engine::Ref<BoosterStartObject> timeFreezeStartObject;
    engine::Ref<BoosterTutorialPanel> reactiveForceTutorialPanel;
    engine::Ref<BoosterTutorialPanel> rocketsTutorialPanel;
    engine::Ref<BoosterTutorialPanel> freezeTimeTutorialPanel;

    /// Shows the panel when `CheckMode` and then `CheckEnable` hold.
    void Initialize() override;
    std::int16_t SortId() const override;
    bool WasDestroyed() const override { return _wasDestroyed; }

    /// A company launch in sub-mode `Base` or `LevelSelection`.
    static bool CheckMode();
    /// Counts this flight towards booster activation; true when boosters are offered.
    static bool CheckEnable();

    bool AnyBoosterChosen() const { return _anyBoosterChosen; }
    void OnContinue();

    WL_FIELDS(BoosterStartPanel)
    WL_METHODS(BoosterStartPanel, engine::Behaviour, WL_METHOD(BoosterStartPanel, OnContinue))

protected:
    void Start() override;
    void OnDestroy() override { _wasDestroyed = true; }

private:
    void OnAnySelected();
    engine::Routine SetUpAirplaneBoosters();
    void StartExplanations();

    bool _anyBoosterChosen = false;
    bool _wasDestroyed = false;
    std::vector<std::pair<BoosterTypes, engine::Ref<BoosterStartObject>>> _startObjectsMap;
    std::vector<std::pair<BoosterTypes, engine::Ref<BoosterTutorialPanel>>> _tutorialPanelsMap;
};

}  // namespace Game::Display
