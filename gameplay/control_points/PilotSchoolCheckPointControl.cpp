/*
 * Decides whether a lesson's landing counts and, on the first one, carries it through to the game
 * end. Listeners hear of the landing first, then the speed is fixed and the count raised, and the
 * end panel is requested last.
 */
#include "gameplay/control_points/PilotSchoolCheckPointControl.h"

#include "aircraft/components/FuelTankComponent.h"
#include "aircraft/controllers/MainAirplaneController.h"
#include "engine/scene/FieldCodec.h"
#include "foundation/settings/GameSettings.h"
#include "gameplay/control_points/ControlPointSources.h"

namespace Game::ControlPoints {

bool PilotSchoolCheckPointControl::InternalSuccessLandConditions() {
    return GearNormal() && AirplaneIs(static_cast<int>(Airplane::Controls::Controllers::AliveStatus::Ok)) &&
           PilotAlive() && AnyPropellerFree();
}

void PilotSchoolCheckPointControl::SuccessLand(bool) {
    if (isUsed_) return;
    // Set before listeners run, so a repeated call from one of them returns at once.
    isUsed_ = true;
    onSuccessLanded(kPointNum);
    Airplane::Components::FuelTankComponent::EmptyLandAchievement();
    ControlPointSources::PilotSchoolFixDivingSpeed();
    auto& school = Progress().gameModeInfos.pilotSchoolModeInfo;
    school.SetSuccessfulLandings(static_cast<std::uint16_t>(school.SuccessfulLandings() + 1));
    // Raised after the count is updated, so its handlers see this landing included.
    RaiseGameEnd(ControlPointSources::EndType(true, false), true, {});
}

}  // namespace Game::ControlPoints

WL_DEFINE_FIELDS(Game::ControlPoints::PilotSchoolCheckPointControl, engine::Behaviour)
