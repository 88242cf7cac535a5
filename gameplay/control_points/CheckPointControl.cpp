/*
 * Decides how a stop at a company checkpoint is judged and turns a landing into a `GameEnd` event.
 * `SuccessLand` guards against repeats and notifies listeners, then `LandAtCheckpoint` compares
 * the point with the saved progress. Work on the statistics and the save is handed over as
 * callbacks, to run around the opening of the end panel.
 */
#include "gameplay/control_points/CheckPointControl.h"

#include <stdexcept>

#include "aircraft/components/FuelTankComponent.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "gameplay/control_points/ControlPointAggregator.h"
#include "gameplay/control_points/ControlPointSources.h"
#include "gameplay/levels/LevelLoadController.h"

namespace Game::ControlPoints {

using ::Game::Params::CompanyMode;

std::optional<bool> CheckPointControl::RequireDefaultLoseCheck() {
    if (_requireLoseCheck) return _requireLoseCheck;
    const auto initial = InitialPointNum();
    // The unknown answer is not cached, so a later call asks again. With start point 3, point 2
    // gives true and point 4 gives false.
    if (!initial) return std::nullopt;
    _requireLoseCheck = *initial >= m_pointNum;
    return _requireLoseCheck;
}

::Settings::Game::Models::BaseCompanyModeInfo& CheckPointControl::CompanyRecord() {
    auto* record = Menu::Settings::GameSettings::CompanyRecordOf(
        Menu::Settings::GameLoadParams::Settings().GetStoryMode().GetCompanyMode());
    if (!record) throw std::runtime_error("Company mode is not set!");
    return *record;
}

int CheckPointControl::SavedCheckpoint() {
    // Fetched before the tutorial branch so that a missing company mode throws on either path.
    auto& record = CompanyRecord();
    if (Menu::Settings::GameLoadParams::Settings().GetStoryMode().GetCompanyMode() == CompanyMode::Tutorial)
        return Menu::Settings::GameSettings::CompanyModeInfo().TutorialCheckpointNumber();
    return record.CheckpointNumber();
}

void CheckPointControl::SuccessLand(bool wasDestroyedOnLanding) {
    if (isUsed_) return;
    // Set before anything is raised, so a repeated or nested call returns at the check above.
    isUsed_ = true;
    onSuccessLanded(m_pointNum);
    Airplane::Components::FuelTankComponent::EmptyLandAchievement();
    LandAtCheckpoint(m_pointNum, &WasDestroyedOnLanding, wasDestroyedOnLanding);
}

void CheckPointControl::LandAtCheckpoint(int pointNum, bool* wasDestroyedSlot, bool wasDestroyedOnLanding) {
    auto& record = CompanyRecord();
    const int saved = SavedCheckpoint();
    auto addLanding = [] { AddSuccessfulLanding(); };
    // With saved progress 3, landings at 2 and 3 end here: they count as landings and record the
    // duration, but leave the checkpoint alone.
    if (saved >= pointNum) {
        RaiseGameEnd(ControlPointSources::EndType(true, false), true, addLanding,
                     [] { ControlPointSources::LevelDurationSaveRecord(); });
        return;
    }
    if (wasDestroyedSlot) *wasDestroyedSlot = wasDestroyedOnLanding;
    ControlPointAggregator::SetNewCheckPointAchieved(true);
    bool firstTime = false;
    // Asked before the event is raised, while the record does not yet hold this landing's
    // checkpoint.
    const bool last = record.IsLastPoint(pointNum, firstTime);
    // `pointNum` is captured by value because the callback may run after this function has
    // returned.
    RaiseGameEnd(ControlPointSources::EndType(true, last), true, addLanding, [pointNum] {
        ControlPointSources::LevelDurationSaveRecord();
        Levels::LevelLoadController::SaveNewCheckPoint(pointNum);
    });
}

}  // namespace Game::ControlPoints

WL_DEFINE_FIELDS(Game::ControlPoints::CheckPointControl, engine::Behaviour, m_pointNum, airdromeFlag, m_completion)
