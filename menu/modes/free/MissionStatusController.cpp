/*
 * Maps the free-flight record to an index into a fixed list of three objects and shows the one at
 * that index. The record may advance first, so the choice rests on the state after any new mission
 * was taken up.
 */
#include "menu/modes/free/MissionStatusController.h"

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"

namespace Menu::UI::Modes::Free {

using Settings::Game::Models::FreeModeInfo;
using Settings::Game::Models::MissionStatusTypes;

std::array<engine::GameObject*, 3> MissionStatusController::StatusMissionObjects() const {
    // The countdown and the card are components, so their game objects are what gets switched. The
    // order is fixed, since ShowOnly is called with positions in this list.
    auto* countdown = newMissionAwaitController.Get();
    auto* card = missionUiController.Get();
    return {allMissionCompleted.Get(), countdown ? &countdown->gameObject() : nullptr,
            card ? &card->gameObject() : nullptr};
}

void MissionStatusController::UpdateUiData() {
    const auto& progress = ::Settings::CurrentRecords::Progress();
    if (!progress) {
        engine::Log::Error("MissionStatusController " + gameObject().Path() + ": no progress record");
        return;
    }
    auto& info = progress->gameModeInfos.freeModeInfo;
    info.TryGetNewAvailableMission();
    // Tested before the mission status: with all missions done, a last mission still marked
    // completed would otherwise start a countdown to a mission that does not exist.
    if (info.MissionsCompletedCount() == FreeModeInfo::MISSIONS_COUNT) {
        ShowOnly(0);
    } else if (info.MissionStatus() == MissionStatusTypes::Completed) {
        ShowOnly(1);
    } else {
        // The card is filled before it is shown, so it does not appear with an earlier mission's
        // content.
        if (auto* card = missionUiController.Get()) card->SetUp(info.MissionIndex());
        ShowOnly(2);
    }
}

void MissionStatusController::Dispose() {
    for (auto* object : StatusMissionObjects())
        if (object) object->SetActive(false);
}

void MissionStatusController::ShowOnly(std::size_t index) {
    const auto objects = StatusMissionObjects();
    // The chosen object is left out of the hiding pass, so a refresh does not switch it off and on
    // again.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i] && i != index) objects[i]->SetActive(false);
    if (objects[index]) objects[index]->SetActive(true);
}

}  // namespace Menu::UI::Modes::Free

WL_DEFINE_FIELDS(Menu::UI::Modes::Free::MissionStatusController, engine::Behaviour, allMissionCompleted,
                 newMissionAwaitController, missionUiController)
