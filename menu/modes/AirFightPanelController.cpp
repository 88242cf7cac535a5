/*
 * Copies the saved air fight record into the panel's text as a decimal number on each enable;
 * without a text, the progress record is never looked up.
 */
#include "menu/modes/AirFightPanelController.h"

#include <string>

#include "engine/scene/FieldCodec.h"
#include "foundation/settings/GameSettings.h"
#include "menu/modes/ModeLaunchWrites.h"

namespace Menu::UI::Modes {

void AirFightPanelController::OnEnable() {
    if (auto* text = airFightRecordText.Get())
        text->text = std::to_string(ProgressRecord().gameModeInfos.airFightModeInfo.Record());
}

}  // namespace Menu::UI::Modes

WL_DEFINE_FIELDS(Menu::UI::Modes::AirFightPanelController, engine::Behaviour, airFightRecordText)
