/*
 * Switches mission description objects so that one is shown at a time, with `_activeMission`
 * remembering which to hide next.
 */
#include "gameplay/modes/free/MissionUiController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/FieldCodec.h"

namespace Game::Modes::Free::UI {

void MissionUiController::SetUp(int index) {
    if (auto* shown = _activeMission.Get()) shown->SetActive(false);
    _activeMission = {};
    if (missionObjectsList.empty()) return;
    // The empty list has already returned, so `last` is at least 0: with 3 entries, -1 shows the
    // first and 7 the third.
    const int last = static_cast<int>(missionObjectsList.size()) - 1;
    _activeMission = missionObjectsList[static_cast<std::size_t>(std::clamp(index, 0, last))];
    if (auto* shown = _activeMission.Get()) shown->SetActive(true);
}

void MissionUiController::Dispose() {
    if (auto* shown = _activeMission.Get()) shown->SetActive(false);
    _activeMission = {};
}

void MissionUiController::OnDisable() {
    if (b_Clear) Dispose();
}

}  // namespace Game::Modes::Free::UI

WL_DEFINE_FIELDS(Game::Modes::Free::UI::MissionUiController, engine::Behaviour, missionObjectsList, b_Clear)
