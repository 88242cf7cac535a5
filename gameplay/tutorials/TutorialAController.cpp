/*
 * Polls the airplane's x position and turns newly passed triggers into panels, unlocked controls
 * and a pause. InitializeInternal starts a coroutine that waits for the airplane, stores its
 * transform and schedules the repeating check. RepairPanelActivate sets the flag which that check
 * consults when the level was started at checkpoint 0.
 */
#include "gameplay/tutorials/TutorialAController.h"

#include "aircraft/controllers/MainAirplaneControlHelper.h"
#include "engine/core/Transform.h"
#include "engine/scene/FieldCodec.h"
#include "gameplay/control_points/ControlPoint.h"
#include "gameplay/levels/LevelLoadController.h"

namespace Game::Tutorials {

using Airplane::Controls::Controllers::MainAirplaneControlHelper;

namespace {

// InvokeRepeating takes the method by name, so this text must match the method registered with
// WL_METHOD in the class.
constexpr const char* kPositionCheck = "OnAirplanePositionChanged";
/// Panels 2 to 4 unlock lock entries 0 to 2.
constexpr int kFirstUnlockingPanel = 2;
constexpr int kLastUnlockingPanel = 4;

// Without a level controller or a start checkpoint this is false, so panels are not held back for
// the repair panel.
bool StartsAtCheckpointZero() {
    auto* levels = Levels::LevelLoadController::Instance();
    auto* start = levels ? levels->InitialCheckPoint() : nullptr;
    return start && start->PointNum() == 0;
}

}  // namespace

void TutorialAController::InitializeInternal() {
    if (auto* container = uiContainer.Get()) container->SetActive(true);
    StartCoroutine(WaitForAirplane());
}

engine::Routine TutorialAController::WaitForAirplane() {
    co_await MainAirplaneControlHelper::LoadAwait();
    if (auto* hub = MainAirplaneControlHelper::Instance()) _airplaneTransform = engine::Ref<engine::Transform>(&hub->Transform());
    InvokeRepeating(kPositionCheck, 0.0f, kCheckPeriod);
}

void TutorialAController::OnAirplanePositionChanged() {
    auto* airplane = _airplaneTransform.Get();
    if (!airplane || triggerXPositions.empty()) return;
    const float x = airplane->position().x;

    // Index of the passed trigger with the largest x, whatever the list order: with triggers at
    // 100, 300 and 200 and x at 250, entries 0 and 2 are marked and 2 is chosen. On equal
    // positions the lower index stays.
    int farthest = -1;
    for (std::size_t i = 0; i < triggerXPositions.size(); ++i) {
        auto& trigger = triggerXPositions[i];
        if (trigger.shown || trigger.xPosition > x) continue;
        trigger.shown = true;
        if (farthest < 0 || trigger.xPosition > triggerXPositions[farthest].xPosition) farthest = static_cast<int>(i);
    }
    if (farthest < 0) return;
    // The triggers are already marked by now, so those passed before the repair panel are spent
    // without a panel, an unlock or a freeze.
    if (StartsAtCheckpointZero() && !tutorialRepairPanel.shown) return;

    if (farthest < static_cast<int>(tutorialPanels.size()))
        if (auto* panel = tutorialPanels[farthest].Get()) panel->SetActive(true);
    // Panel 3, for example, opens lock entry 3 - 2 = 1.
    if (farthest >= kFirstUnlockingPanel && farthest <= kLastUnlockingPanel) {
        const std::size_t locker = static_cast<std::size_t>(farthest - kFirstUnlockingPanel);
        if (locker < buttonLockers.size()) buttonLockers[locker].locked = false;
    }
    FreezeAirplane();
}

void TutorialAController::RepairPanelActivate() {
    if (auto* panel = tutorialRepairPanel.panel.Get()) panel->SetActive(true);
    tutorialRepairPanel.shown = true;
    FreezeAirplane();
}

// Searches by type, while unlocking goes by list position, so the order of buttonLockers decides
// which control each panel opens. The first entry of a type counts; a type without one is
// unlocked.
bool TutorialAController::GetButtonLockerState(ButtonLockerType type) const {
    for (const auto& locker : buttonLockers)
        if (locker.type == type) return locker.locked;
    return false;
}

// Both are needed: one ends the repeating check, the other a wait for the airplane that would
// still schedule it.
void TutorialAController::OnDisableInternal() {
    CancelInvoke();
    StopAllCoroutines();
}

void TutorialAController::FreezeAirplane() {
    if (auto* hub = MainAirplaneControlHelper::Instance()) hub->SetIsPaused(true);
}

}  // namespace Game::Tutorials

WL_DEFINE_RECORD(Game::Tutorials::TutorialAController::TriggerShowData, shown, xPosition)
WL_DEFINE_RECORD(Game::Tutorials::TutorialAController::RepairPanel, shown, panel)
WL_DEFINE_FIELDS(Game::Tutorials::TutorialAController, Core::SingletonBase, sortId, tutorialType, fuelAmountData,
                 bombUpgradeData, surfaceArmorUpgradeData, lightWeightMaterialsUpgradeData, buttonLockers,
                 triggerXPositions, tutorialPanels, uiContainer, tutorialRepairPanel)
