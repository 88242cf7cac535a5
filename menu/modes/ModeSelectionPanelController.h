#pragma once
// The mode-selection panel: each time it is enabled it opens the sub-panel of the launch record's game mode (so the
// menu re-opens on the mode flown last) and rewrites the progress texts of every mode. When it first starts it wires
// the one company entry button on `companyStartObject` whose variant matches the player's first-company-load flag;
// the scene holds both variants, and a start that finds none logs an error naming the object and wires nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"

namespace Menu::UI::Modes {

class ModeSelectionPanelController : public engine::Behaviour {
public:
    /// The company's progress in percent (the hard company's in hard mode), "12.5%".
    engine::Ref<engine::Text> companyProgressText;
    engine::Ref<engine::Text> companyProgressPanelText;
    /// The pilot school's successful landings.
    engine::Ref<engine::Text> pilotSchoolProgressText;
    /// The free-flight missions done, "11/25".
    engine::Ref<engine::Text> completedMissionsText;
    engine::Ref<engine::Text> completedMissionsPanelText;
    engine::Ref<engine::Text> airFightRecordText;
    /// The air-defence survival record, "mm:ss".
    engine::Ref<engine::Text> antiAircraftRecordText;
    /// Carries the two `CompanyModeNavigationButton` variants.
    engine::Ref<engine::GameObject> companyStartObject;
    engine::Ref<engine::GameObject> companyPanel;
    engine::Ref<engine::GameObject> pilotSchoolPanel;
    engine::Ref<engine::GameObject> freeModePanel;
    engine::Ref<engine::GameObject> airFightPanel;
    engine::Ref<engine::GameObject> antiAircraftPanel;
    engine::Ref<engine::GameObject> constructorPanel;

    WL_FIELDS(ModeSelectionPanelController)

public:
    /// Switches on the sub-panel of the launch record's game mode (none for `Save`).
    void OpenPanel();
    void UpdateProgressTexts();
    /// Wires the company entry variant of the first-company-load flag.
    void SetCorrectCompanyButtonController();

protected:
    void Start() override;
    void OnEnable() override;
};

}  // namespace Menu::UI::Modes
