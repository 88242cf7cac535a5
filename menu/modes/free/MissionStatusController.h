#pragma once
// The free-flight panel's mission status: the all-done note, the countdown to the next mission, or the current
// mission's card. Exactly one of the three shows after `UpdateUiData`, chosen from the free-flight record once it
// was let advance to a mission that has become due.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "menu/modes/free/MissionAwaitController.h"
#include "menu/modes/free/MissionUiController.h"

namespace Menu::UI::Modes::Free {

class MissionStatusController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> allMissionCompleted;
    engine::Ref<Mission::MissionAwaitController> newMissionAwaitController;
    engine::Ref<Mission::MissionUiController> missionUiController;

    WL_FIELDS(MissionStatusController)

public:
    /// [`allMissionCompleted`, the countdown's object, the card's object] (null where unset).
    std::array<engine::GameObject*, 3> StatusMissionObjects() const;

    /// Lets the record advance, then shows the one status object that fits it.
    void UpdateUiData();
    /// Hides all three status objects.
    void Dispose();

private:
    void ShowOnly(std::size_t index);
};

}  // namespace Menu::UI::Modes::Free
