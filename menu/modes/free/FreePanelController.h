#pragma once
// The free-flight panel of the mode selection: the player's progress through the missions ("3" of "/25"), the
// mission status and, for developers, the mission selector; all read afresh each time the panel opens. A closed
// panel hides the three status objects.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"
#include "menu/modes/free/DeveloperMissionSelector.h"
#include "menu/modes/free/MissionStatusController.h"

namespace Menu::UI::Modes::Free {

class FreePanelController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> completedMissionCountText;
    engine::Ref<engine::Text> maxMissionCountText;
    engine::Ref<MissionStatusController> missionStatusController;
    engine::Ref<DeveloperMissionSelector> developerMissionSelector;

    WL_FIELDS(FreePanelController)

public:
    void UpdateUiData();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Menu::UI::Modes::Free
