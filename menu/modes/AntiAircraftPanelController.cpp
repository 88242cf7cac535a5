/*
 * Assigns the saved record time to the panel's text on each enable, with no conversion here; with
 * a text set, a loaded progress record is required.
 */
#include "menu/modes/AntiAircraftPanelController.h"

#include "engine/scene/FieldCodec.h"
#include "foundation/settings/GameSettings.h"
#include "menu/modes/ModeLaunchWrites.h"

namespace Menu::UI::Modes {

void AntiAircraftPanelController::OnEnable() {
    if (auto* text = antiAircraftRecordText.Get())
        text->text = ProgressRecord().gameModeInfos.antiAircraftModeInfo.RecordTime();
}

}  // namespace Menu::UI::Modes

WL_DEFINE_FIELDS(Menu::UI::Modes::AntiAircraftPanelController, engine::Behaviour, antiAircraftRecordText)
