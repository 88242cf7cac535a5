/*
 * Runs the stage cycle between the instructor airplane, the stage records and the listeners of
 * onPaused. InitializeInternal wires buttons, throttle callbacks and locks, then a coroutine waits
 * for the player's airplane, connects to the instructor's signals and starts it. Each stage change
 * comes in through OnStateSet, which swaps records, freezes the player and raises onPaused with
 * true; a close button leads to CloseStagePanel, which undoes the freeze, resumes the instructor's
 * animator and raises it with false.
 */
#include "gameplay/tutorials/TutorialBController.h"

#include <string>

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "aircraft/controllers/TutorAirplaneController.h"
#include "aircraft/controllers/TutorSources.h"
#include "engine/platform/Log.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/core/EventManager.h"
#include "foundation/launch/GameLoadParams.h"
#include "gameplay/control_points/ControlPoint.h"
#include "gameplay/control_points/ControlPointSources.h"
#include "gameplay/controls/InputControl.h"
#include "gameplay/levels/LevelLoadController.h"
#include "gameplay/modes/GameEnd.h"
#include "gameplay/tutorials/TutorPointerController.h"

namespace Game::Tutorials {

using Airplane::Controls::Controllers::MainAirplaneControlHelper;
using Airplane::Controls::Controllers::TutorAirplaneController;

// Has no effect while there is no input control.
void TutorialBController::SetActivateForce(bool value) {
    if (auto* input = Controls::InputControl::Instance()) input->SetSliderModule(value);
}

void TutorialBController::InitializeInternal() {
    if (auto* container = uiContainer.Get()) container->SetActive(true);
    // The close-button and stage callbacks hold this Ref and test it on each call, so they do
    // nothing once it no longer resolves.
    const engine::Ref<TutorialBController> self(this);
    for (std::size_t k = 0; k < stateInfo.size(); ++k) {
        auto& record = stateInfo[k];
        for (const auto& button : record.closeUiPanelButtons)
            if (auto* close = button.Get()) close->onClick.AddListener([self, k] {
                if (auto* tutorial = self.Get()) tutorial->CloseStagePanel(k);
            });
        // The state is copied into the callback, which runs each time the record is activated;
        // changing forceStateInfo afterwards does not alter it.
        if (record.forceStateInfo.enable) {
            const bool state = record.forceStateInfo.state;
            record.activateCallbacks.emplace_back([state] { SetActivateForce(state); });
        }
        // Must come before the first lock query, because Locked reads only the prepared map. A
        // duplicate type throws here, and the coroutine below is then not started.
        record.PrepareLockers();
    }
    ControlPoints::ControlPointSources::SetInstructorStage([self]() -> std::optional<int> {
        auto* tutorial = self.Get();
        auto* tutor = tutorial ? tutorial->TutorController() : nullptr;
        return tutor ? tutor->ActivateStateIndex() : std::nullopt;
    });
    Airplane::Controls::Controllers::TutorSources::SetPointer([](engine::GameObject& pointer, engine::GameObject&) {
        if (auto* arrow = pointer.GetComponentInChildren<TutorPointerController>(true)) arrow->FindTarget();
    });
    StartCoroutine(WaitForAirplane());
}

engine::Routine TutorialBController::WaitForAirplane() {
    co_await MainAirplaneControlHelper::LoadAwait();
    auto* tutor = tutorController.Get();
    if (!tutor) {
        engine::Log::Error("Tutorial B has no instructor airplane: " + Path());
        co_return;
    }
    // Drops earlier connections first, so running this again cannot leave two handlers on the same
    // signal.
    Unsubscribe();
    const engine::Ref<TutorialBController> self(this);
    stateHandler_ = tutor->onStateSet.Connect([self](std::optional<std::int32_t> previous,
                                                     std::optional<std::int32_t> next) {
        if (auto* tutorial = self.Get()) tutorial->OnStateSet(previous, next);
    });
    completedHandler_ = tutor->onStudyCompleted.Connect([self] {
        if (auto* tutorial = self.Get()) tutorial->OnStudyCompleted();
    });
    auto* levels = Levels::LevelLoadController::Instance();
    auto* start = levels ? levels->InitialCheckPoint() : nullptr;
    // The handlers are connected by now, so a stage set during Initialize reaches OnStateSet.
    // Without a start checkpoint the instructor begins at stage -4, which is record 0.
    tutor->Initialize(start ? start->PointNum() : TUTOR_STATE_INFO_OFFSET);
}

// An id of 0 means not connected. The ids are cleared even if the instructor is gone, so repeated
// calls do nothing more.
void TutorialBController::Unsubscribe() {
    if (auto* tutor = tutorController.Get()) {
        if (stateHandler_) tutor->onStateSet.Disconnect(stateHandler_);
        if (completedHandler_) tutor->onStudyCompleted.Disconnect(completedHandler_);
    }
    stateHandler_ = 0;
    completedHandler_ = 0;
}

void TutorialBController::OnDestroy() { Unsubscribe(); }

// Subtracting the negative offset gives the index: stage -4 becomes 0 and stage 0 becomes 4. A
// stage outside the list is logged and yields null.
TutorialBStateInfo* TutorialBController::Record(std::int32_t stage) {
    const std::int32_t index = stage - TUTOR_STATE_INFO_OFFSET;
    if (index < 0 || index >= static_cast<std::int32_t>(stateInfo.size())) {
        engine::Log::Error("Tutorial B has no record for stage " + std::to_string(stage) + ": " + Path());
        return nullptr;
    }
    return &stateInfo[static_cast<std::size_t>(index)];
}

// The same mapping without the log entry, used by lock queries, where a stage lacking a record
// simply counts as unlocked.
const TutorialBStateInfo* TutorialBController::Record(std::int32_t stage) const {
    const std::int32_t index = stage - TUTOR_STATE_INFO_OFFSET;
    if (index < 0 || index >= static_cast<std::int32_t>(stateInfo.size())) return nullptr;
    return &stateInfo[static_cast<std::size_t>(index)];
}

// The old record is switched off before the new one is switched on, so an object listed in both
// stages ends up active. With no next stage only the clean-up happens, and a stage without a
// record neither freezes the airplane nor raises onPaused.
void TutorialBController::OnStateSet(std::optional<std::int32_t> previous, std::optional<std::int32_t> next) {
    if (previous)
        if (const auto* record = Record(*previous)) record->Deactivate();
    if (!next) return;
    const auto* record = Record(*next);
    if (!record) return;
    record->Activate();
    if (auto* panel = record->tutorialUiPanel.Get()) panel->SetActive(true);
    FreezeAirplane(true);
    onPaused(*next, true);
}

void TutorialBController::CloseStagePanel(std::size_t k) {
    if (k >= stateInfo.size()) return;
    if (auto* panel = stateInfo[k].tutorialUiPanel.Get()) panel->SetActive(false);
    FreezeAirplane(false);
    // Turns the record index back into a stage number, the reverse of Record: k = 1 gives -3.
    const std::int32_t stage = static_cast<std::int32_t>(k) + TUTOR_STATE_INFO_OFFSET;
    if (auto* tutor = tutorController.Get()) tutor->ContinueAnimator(stage);
    onPaused(stage, false);
}

void TutorialBController::RepairPanelActivate() {
    if (auto* tutor = tutorController.Get()) tutor->SetAnimationState(TutorAirplaneController::TAKEOFF_STATE_INDEX);
}

// Answers for the instructor's current stage; a missing instructor, stage, record or lock entry
// each means unlocked.
bool TutorialBController::GetButtonLockerState(ButtonLockerType type) const {
    const auto* tutor = tutorController.Get();
    const auto stage = tutor ? tutor->ActivateStateIndex() : std::nullopt;
    if (!stage) return false;
    const auto* record = Record(*stage);
    return record && record->Locked(type);
}

// Freezes the airplane and tells the pause listeners before GameEnd is raised, so handlers of that
// event run after the flight is stopped. Stage 1 serves only the signal here; no record is looked
// up for it.
void TutorialBController::OnStudyCompleted() {
    FreezeAirplane(true);
    onPaused(kCompletedStage, true);
    const auto& launch = Menu::Settings::GameLoadParams::Settings();
    Core::EventManager::RaiseEvent(
        Core::EventType::GameEnd,
        Modes::GameEndArgs(Modes::GetGameEndType(launch, true), true, {},
                           Modes::GameEndSources::SaveRecord(::Game::Params::GameMode::Company)));
}

void TutorialBController::FreezeAirplane(bool value) {
    if (auto* hub = MainAirplaneControlHelper::Instance()) hub->SetIsPaused(value);
}

}  // namespace Game::Tutorials

WL_DEFINE_FIELDS(Game::Tutorials::TutorialBController, Core::SingletonBase, sortId, tutorialType, fuelAmountData,
                 bombUpgradeData, surfaceArmorUpgradeData, lightWeightMaterialsUpgradeData, uiContainer, stateInfo,
                 tutorController)
