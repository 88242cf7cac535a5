/*
 * Runs a repair landing in two parts: SuccessLand marks the point and notifies listeners, then the
 * Restore coroutine does the rest across frames. Restore refills the airplane, relaunches it where
 * needed, waits for the arrow, and only then changes how a stop here is judged and saves tutorial
 * progress.
 */
#include "gameplay/control_points/RepairPointControl.h"

#include "aircraft/components/FuelTankComponent.h"
#include "aircraft/controllers/PlayerAirplane.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/launch/GameLoadParams.h"
#include "foundation/launch/GameSettings.h"
#include "foundation/settings/CompanyModeInfo.h"
#include "gameplay/control_points/ControlPointSources.h"
#include "gameplay/controls/InputControl.h"
#include "gameplay/levels/LevelLoadController.h"

namespace Game::ControlPoints {

void RepairPointBase::SuccessLand(bool) {
    if (isUsed_) return;
    // Marks the point before Restore can suspend, so a second landing during its waits cannot
    // start another restore.
    isUsed_ = true;
    onSuccessLanded(m_pointNum);
    StartCoroutine(Restore());
}

engine::Routine RepairPointBase::Restore() {
    auto loaded = engine::WaitUntil([] { return Airplane::Controls::Controllers::PlayerAirplane::IsLoaded(); });
    co_await loaded;

    Airplane::Components::FuelTankComponent::EmptyLandAchievement();
    const bool special = Special();
    if (!special) {
        AddSuccessfulLanding();
        m_completion.Invoke(true);
        if (auto* input = Controls::InputControl::Instance()) input->SetSliderModule(false);
        const auto initial = InitialPointNum();
        // With start point 3, point 4 relaunches but point 3 does not; without a start number
        // there is no relaunch.
        if (initial && m_pointNum > *initial) Relaunch(m_completion);
    } else {
        m_completion.Invoke(false);
        Relaunch(m_completion);
    }

    auto arrow = engine::WaitUntil([] { return ControlPointSources::AirdromePointerFindTarget(); });
    co_await arrow;
    if (special) AddSuccessfulLanding();

    // Until this step the point is already used but still reports false for the default loss
    // check, which covers the time spent in both waits.
    requireDefaultLoseCheck_ = true;

    const auto& launch = Menu::Settings::GameLoadParams::Settings();
    if (launch.GetStoryMode().GetCompanyMode() == ::Game::Params::CompanyMode::Tutorial) {
        // Progress only moves forward: a stored 2 is replaced by point 3, while a stored 3 or 4
        // stays.
        if (Menu::Settings::GameSettings::CompanyModeInfo().TutorialCheckpointNumber() < m_pointNum)
            Levels::LevelLoadController::SaveNewCheckPoint(m_pointNum);
        if (!special) ControlPointSources::TutorialRepairPanelActivate();
    }
}

// Accepts a damaged airplane as long as it is not crashed, since the alive status is not required
// to be Ok.
bool SpecialRepairPointControl::InternalSuccessLandConditions() {
    return GearNormal() && AirplaneNotCrashed() && PilotAlive() && AnyPropellerFree();
}

}  // namespace Game::ControlPoints

WL_DEFINE_FIELDS(Game::ControlPoints::RepairPointControl, engine::Behaviour, m_pointNum, airdromeFlag, m_completion)
WL_DEFINE_FIELDS(Game::ControlPoints::SpecialRepairPointControl, engine::Behaviour, m_pointNum,
                 ("AirdromeFlag", airdromeFlag), m_completion)
