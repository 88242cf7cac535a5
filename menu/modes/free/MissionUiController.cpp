/*
 * Adds acceptance to the base mission card. SetUp lets the base show the mission and then matches
 * the button and the marker to the record's status; a click changes the record first and runs the
 * same matching again. The display is thus derived from the record and holds no status of its own.
 */
#include "menu/modes/free/MissionUiController.h"

#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/CurrentRecords.h"
#include "foundation/settings/GameSettings.h"

namespace Menu::UI::Modes::Free::Mission {

using Settings::Game::Models::MissionStatusTypes;

void MissionUiController::Start() {
    auto* button = acceptButton.Get();
    if (!button) {
        engine::Log::Error("MissionUiController " + gameObject().Path() + ": no acceptButton");
        return;
    }
    // The card is looked up at the click, so a listener that outlives it does nothing.
    button->onClick.AddListener([self = engine::Ref<MissionUiController>(this)] {
        if (auto* card = self.Get()) card->AcceptMission();
    });
}

void MissionUiController::SetUp(int index) {
    ::Game::Modes::Free::UI::MissionUiController::SetUp(index);
    UpdateStatus();
}

void MissionUiController::UpdateStatus() {
    const auto& progress = ::Settings::CurrentRecords::Progress();
    // Without a record the status is taken as completed, which matches neither test below and
    // hides both objects.
    const auto status = progress ? progress->gameModeInfos.freeModeInfo.MissionStatus() : MissionStatusTypes::Completed;
    const auto objects = StatusObjects();
    // Each object gets its own comparison, so moving from available to active hides the button and
    // shows the marker in one pass.
    if (objects[0]) objects[0]->SetActive(status == MissionStatusTypes::Available);
    if (objects[1]) objects[1]->SetActive(status == MissionStatusTypes::Active);
}

void MissionUiController::Dispose() {
    ::Game::Modes::Free::UI::MissionUiController::Dispose();
    for (auto* object : StatusObjects())
        if (object) object->SetActive(false);
}

std::array<engine::GameObject*, 2> MissionUiController::StatusObjects() const {
    auto* button = acceptButton.Get();
    // The button's whole game object is switched, not just the button component.
    return {button ? &button->gameObject() : nullptr, activeStatusObject.Get()};
}

void MissionUiController::AcceptMission() {
    const auto& progress = ::Settings::CurrentRecords::Progress();
    if (!progress) {
        engine::Log::Error("MissionUiController " + gameObject().Path() + ": no progress record to accept a mission in");
        return;
    }
    // The record must change before UpdateStatus, which reads the status back from it; the other
    // way round the button would stay visible.
    progress->gameModeInfos.freeModeInfo.ActivateMission();
    UpdateStatus();
}

}  // namespace Menu::UI::Modes::Free::Mission

WL_DEFINE_FIELDS(Menu::UI::Modes::Free::Mission::MissionUiController, Game::Modes::Free::UI::MissionUiController,
                 acceptButton, activeStatusObject)
