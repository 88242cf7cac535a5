#pragma once
// The company map: on each enable the picture and the news of the level to come (one of 21 each) and its week
// number, and the back target of the launch's sub-mode; on the player's first visit the first-run panel too.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Menu::UI::Modes {

class MapPanelController : public engine::Behaviour {
public:
    /// One map picture per level index 0 to 20.
    std::vector<engine::Ref<engine::GameObject>> mapObjects;
    /// One news picture per level index 0 to 20.
    std::vector<engine::Ref<engine::GameObject>> newsObjects;
    /// Shows the level index + 1.
    engine::Ref<engine::Text> weekText;
    /// Shown on the first visit.
    engine::Ref<engine::GameObject> firstRunPanel;
    /// Its object carries one `MapNavigationButton` per company sub-mode.
    engine::Ref<engine::Button> backButton;

    WL_FIELDS(MapPanelController)

public:
    /// Clears the first-map-load flag and shows `firstRunPanel` when the flag is set.
    void SetUpFirstRun();
    /// Only the map and news entries of the launch level's index on; the week text.
    void SetUpMissionInfo();
    /// Wires and enables the first back target of the launch's company sub-mode; none matching leaves the back
    /// button without action.
    void SetUpNavigations();

protected:
    void OnEnable() override;
    /// Every click listener of the back button removed and its back targets disabled, so the next visit wires
    /// afresh.
    void OnDisable() override;
};

}  // namespace Menu::UI::Modes
