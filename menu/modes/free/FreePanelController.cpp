/*
 * Writes the two mission counts, then passes control to the status display and the developer
 * selector, which read the same progress record themselves. Closing the panel only hides the
 * status objects; the next enable rebuilds everything.
 */
#include "menu/modes/free/FreePanelController.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"

namespace Menu::UI::Modes::Free {

using Settings::Game::Models::FreeModeInfo;

void FreePanelController::OnEnable() { UpdateUiData(); }

void FreePanelController::OnDisable() {
    if (auto* status = missionStatusController.Get()) status->Dispose();
}

void FreePanelController::UpdateUiData() {
    const auto& progress = ::Settings::CurrentRecords::Progress();
    // Without a record the panel keeps its previous texts, and neither the status display nor the
    // selector is updated.
    if (!progress) {
        engine::Log::Error("FreePanelController " + gameObject().Path() + ": no progress record");
        return;
    }
    const auto& info = progress->gameModeInfos.freeModeInfo;
    if (auto* text = completedMissionCountText.Get()) text->text = std::to_string(info.MissionsCompletedCount());
    if (auto* text = maxMissionCountText.Get()) text->text = "/" + std::to_string(FreeModeInfo::MISSIONS_COUNT);
    auto* status = missionStatusController.Get();
    if (status) status->UpdateUiData();
    // Runs after the status update, which may advance the record, so the selector is filled with
    // the index that is then current. A null status is passed on and is checked before use there.
    if (auto* selector = developerMissionSelector.Get()) selector->Activate(status);
}

}  // namespace Menu::UI::Modes::Free

WL_DEFINE_FIELDS(Menu::UI::Modes::Free::FreePanelController, engine::Behaviour, completedMissionCountText,
                 maxMissionCountText, missionStatusController, developerMissionSelector)
