/*
 * Fills the map from the progress and launch records on each enable and undoes the back button's
 * wiring on each disable. The two must stay paired, because SetUpNavigations enables one back
 * target and does not turn off one left from an earlier visit.
 */
#include "menu/modes/MapPanelController.h"

#include <string>

#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/GameSettings.h"
#include "menu/modes/MapNavigationButton.h"
#include "menu/modes/ModeLaunchWrites.h"
// After the launch headers: its `Extensions::detail` would hide `Common::detail` from the enum helpers they include.
#include "foundation/common/ObjectExtensions.h"

namespace Menu::UI::Modes {

void MapPanelController::OnEnable() {
    SetUpFirstRun();
    SetUpMissionInfo();
    SetUpNavigations();
}

void MapPanelController::OnDisable() {
    auto* button = backButton.Get();
    if (!button) return;
    // This clears listeners added by other code too, so such a listener would have to be added
    // again after each disable.
    button->onClick.RemoveAllListeners();
    for (auto* target : button->gameObject().GetComponents<MapNavigationButton>()) target->set_enabled(false);
}

void MapPanelController::SetUpNavigations() {
    auto* button = backButton.Get();
    if (!button) return;
    const auto mode = ::Menu::Settings::GameLoadParams::Settings().GetStoryMode().GetCompanyMode();
    for (auto* target : button->gameObject().GetComponents<MapNavigationButton>()) {
        if (target->CompanyMode != mode) continue;
        target->Initialize();
        target->set_enabled(true);
        return;
    }
}

void MapPanelController::SetUpFirstRun() {
    auto& firstRun = ProgressRecord().firstRunInfo;
    if (!firstRun.IsFirstMapLoad()) return;
    // Cleared before the panel is looked up, so the first visit counts as used even when no panel
    // is assigned.
    firstRun.SetIsFirstMapLoad(false);
    if (auto* panel = firstRunPanel.Get()) panel->SetActive(true);
}

void MapPanelController::SetUpMissionInfo() {
    // The clamp keeps the index inside 0 to 20: level 0 or below shows index 0 and week 1, level
    // 30 shows index 20 and week 21.
    const int index = MapLevelIndex(::Menu::Settings::GameLoadParams::Settings().GetStoryMode().LevelNum());
    Common::Extensions::SetActive(mapObjects, index);
    Common::Extensions::SetActive(newsObjects, index);
    if (auto* text = weekText.Get()) text->text = std::to_string(index + 1);
}

}  // namespace Menu::UI::Modes

WL_DEFINE_FIELDS(Menu::UI::Modes::MapPanelController, engine::Behaviour, mapObjects, newsObjects, weekText,
                 firstRunPanel, backButton)
