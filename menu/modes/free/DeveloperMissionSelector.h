#pragma once
// A developer's shortcut on the free-flight panel: a mission index typed in and set up as the current mission,
// available at once and with its wait already over, so that completing it makes the next one due immediately.
// Shown only to a player whose progress record carries the developer flag.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Menu::UI::Modes::Free {

class MissionStatusController;

class DeveloperMissionSelector : public engine::Behaviour {
public:
    engine::Ref<engine::InputField> levelInputField;
    engine::Ref<engine::Button> setUpButton;

    WL_FIELDS(DeveloperMissionSelector)

public:
    /// For a developer: remembers the status display, fills the input with the current mission index and shows
    /// the selector. For anyone else the selector stays hidden.
    void Activate(MissionStatusController* missionStatusController);
    /// The typed index as the current mission (input that is not a whole number does nothing), then the status
    /// display updated.
    void SetUpAvailableLevel();

protected:
    void Start() override;

private:
    engine::Ref<MissionStatusController> _missionStatusController;
};

}  // namespace Menu::UI::Modes::Free
